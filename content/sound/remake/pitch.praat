# Prints the time and the pitch in hertz of each voiced moment.
form Pitch
    sentence Source
    positive Lowest
    positive Highest
endform
Read from file: source$
# A steady note also repeats at twice its period, so the band can tip the choice to the octave below. This outweighs it.
octave_cost = 0.2
# Tunes leap more than speech does.
leap_cost = 0.1
To Pitch (ac): 0.01, lowest, 15, "no", 0.03, 0.45, octave_cost, leap_cost, 0.14, highest
frames = Get number of frames
for frame to frames
    hertz = Get value in frame: frame, "Hertz"
    if hertz <> undefined
        time = Get time from frame number: frame
        appendInfoLine: time, " ", hertz
    endif
endfor
