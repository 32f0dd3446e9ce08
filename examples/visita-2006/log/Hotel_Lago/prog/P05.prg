[Main]
MeterMode=1
CarrierMode=0
Band=0
RefLevel=70

[Audio]
CarrierIndex=0

[Supply]
RfVoltage=0

[Spectrum]
Span=0
Filter=0

[Terrestrial]
Standard=0
Frequency=94500

