[Main]
MeterMode=1
CarrierMode=0
Band=1
RefLevel=70

[Audio]
CarrierIndex=2

[Supply]
RfVoltage=3
22kHzTone=0
Switches=0

[Spectrum]
Span=3
Filter=3

[Satellite]
LocalOsc=2
Frequency=1303000

