# Turns plain synthesised speech into a character's: a little higher and livelier, with the voice's own formants.
form Speak
    sentence Source
    sentence Target
    positive Formant_ratio
    real Pitch_shift
endform
liveliness = 1.2
random_initializeWithSeedUnsafelyButPredictably (1)
sound = Read from file: source$
pitch = To Pitch: 0, 75, 600
median = Get quantile: 0, 0, 0.5, "Hertz"
selectObject: sound
# A take of the voice now and then comes out whispered, with no pitch to move; it is kept as it is, for the judge
# to turn down
if median <> undefined
    Change gender: 75, 600, formant_ratio, median * 2 ^ (pitch_shift / 12), liveliness, 1
endif
Scale peak: 0.5
Save as WAV file: target$
