[Main]
MeterMode=1
CarrierMode=1
Band=1
RefLevel=70

[Audio]
CarrierIndex=1

[Supply]
RfVoltage=2
22kHzTone=129
Switches=0

[Spectrum]
Span=3
Filter=3

[Satellite]
LocalOsc=2
Frequency=1951000

[QPSK]
Mode=0
SymbolRate=22000
SpectrumInv=0

[PIDs]
Video=184
Audio=188
PCR=184

