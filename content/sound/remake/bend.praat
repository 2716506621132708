# Gives speech the timing of a duration tier and the melody of a pitch tier.
form Bend
    sentence Folder
    positive Formant_ratio
endform
random_initializeWithSeedUnsafelyButPredictably (1)

# Playing the speech faster raises its formants; the tiers are adjusted to make up for the speed.
Read from file: folder$ + "/plain.wav"
rate = Get sampling frequency
Override sampling frequency: rate * formant_ratio
manipulation = To Manipulation: 0.005, 75, 350
Read from file: folder$ + "/bend.DurationTier"
Scale times by: 1 / formant_ratio
Formula: "self * formant_ratio"
plusObject: manipulation
Replace duration tier
Read from file: folder$ + "/bend.PitchTier"
Scale times by: 1 / formant_ratio
plusObject: manipulation
Replace pitch tier

selectObject: manipulation
Get resynthesis (overlap-add)
Scale peak: 0.5
Save as WAV file: folder$ + "/bent.wav"
