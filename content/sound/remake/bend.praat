# Gives speech, already timed as it is to be sung, the melody of a pitch tier.
form Bend
    sentence Folder
    positive Formant_ratio
endform
random_initializeWithSeedUnsafelyButPredictably (1)

# Playing the speech faster raises its formants; a duration tier and the pitch tier's times make up for the speed.
Read from file: folder$ + "/plain.wav"
rate = Get sampling frequency
Override sampling frequency: rate * formant_ratio
manipulation = To Manipulation: 0.005, 75, 350
Create DurationTier: "speed", 0, 1000
Add point: 0, formant_ratio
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
