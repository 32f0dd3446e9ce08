[Main]
MeterMode=1
CarrierMode=1
Band=2
RefLevel=70

[Audio]
CarrierIndex=1

[Supply]
RfVoltage=0

[Spectrum]
Span=1
Filter=3

[Cable]
Standard=0
Frequency=386000

[QAM]
SymbolRate=6875
SpectrumInv=0
Constellation=2

[PIDs]
Video=1101
Audio=1102
PCR=1111

