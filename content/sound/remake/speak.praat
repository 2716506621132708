# Turns plain synthesised speech into a character's: higher, livelier and a little slower.
form Speak
    sentence Source
    sentence Target
    positive Formant_ratio
    positive Pitch
endform
liveliness = 1.4
slowness = 1.11
random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: source$
Change gender: 70, 400, formant_ratio, pitch, liveliness, slowness
Scale peak: 0.5
Save as WAV file: target$
