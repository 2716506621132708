# Turns plain synthesised speech into a character's: higher and livelier.
form Speak
    sentence Source
    sentence Target
    positive Formant_ratio
    positive Pitch
endform
liveliness = 1.4
random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: source$
Change gender: 70, 400, formant_ratio, pitch, liveliness, 1
Scale peak: 0.5
Save as WAV file: target$
