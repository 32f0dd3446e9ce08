[Main]
MeterMode=1
CarrierMode=0
Band=0
RefLevel=70

[Audio]
CarrierIndex=1

[Supply]
RfVoltage=1
22kHzTone=0
Switches=0

[Spectrum]
Span=1
Filter=3

[Terrestrial]
Standard=0
Frequency=189250

