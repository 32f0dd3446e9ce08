[Main]
MeterMode=1
CarrierMode=1
Band=0
RefLevel=70

[Audio]
CarrierIndex=1

[Supply]
RfVoltage=0

[Spectrum]
Span=1
Filter=3

[Terrestrial]
Standard=0
Frequency=666000

[COFDM]
SpectrumInv=0
GuardInterval=4
Bandwidth=1
Priority=0
Offset=0

[PIDs]
Video=480
Audio=481
PCR=480

