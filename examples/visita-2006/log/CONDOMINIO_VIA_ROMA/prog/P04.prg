[Main]
MeterMode=1
CarrierMode=0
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
Frequency=182250

