# Winter: bells, snow and the fire, and the sounds of a night before a holiday.

# Sleigh bells: a handful of small bells shaken, each ring a little apart from the last.
bells_shaken() {
  together <(notes 0:9 "c''/e''/g''/c''/e''/g''" | lasting 0.9) \
    <(notes 0:8 "e'/g'/c''/e'/g'/c''" | fx gain -4 pad 0.04 | lasting 0.9) \
    <(noise 0.9 highpass 6000 tremolo 12 90 | swell 0.01 0.4 | fx gain -16) | swell 0.002 0.4
}
bells_on() { bells_shaken; bells_shaken | fx speed 1.03; rest 0.4; }
bell() { notes 0:14 "$1" | lasting 1.6 | swell 0.002 0.9; }

fire() { together <(crackle 4 14 0.6 lowpass 2500) <(noise 4 lowpass 260 tremolo 0.8 40 | fx gain -4) | seamless; }
snowfall() { noise 4 lowpass 1200 tremolo 0.3 40 | fx gain -6 | seamless; }
night_air() { together <(noise 4 bandpass 400 0.7q tremolo 0.4 50) <(crackle 4 2 0.9 highpass 2000 | fx gain -12) | seamless; }

ho_ho() { utter "Ho ho ho!" | glide 1.0 0.95 0.9 | fx reverb 20 50 30; }
ho_ho_on() { ho_ho; rest 0.9; }
sneeze() {
  utter "Ah." | glide 1.0 1.2 1.35 | lasting 0.45
  utter "Choo!" | glide 1.3 1.0 | fx overdrive 6 0 | lasting 0.5
}
# A long, sleepy breath in and out.
sleep_breath() {
  noise 1.2 bandpass 600 1q | swell 0.7 0.4 | fx gain -10
  noise 1.6 bandpass 450 1q | swell 0.3 1.1 | fx gain -12
  rest 0.6
}
relief() { utter "Ahh." | glide 1.05 0.9 0.85 | fx tempo -s 0.8; }
slurp() { take scratch/Human/Slurp.mp3 trim 0.15 0.8 lowpass 4000 | swell 0.04 0.2; }

# A small fanfare of the held notes, up or down.
chime() { together <(notes 0:8 "$1") <(notes 0:10 "$1" | fx gain -5) | lasting 1.4 | swell 0.002 0.7; }
tv_jingle() { notes 0:11 "g/c'/e'/g'2 e'/g'4" | lasting 1.5 | swell 0.002 0.5; }
creak() { noise 0.5 bandpass 280 4q tremolo 23 80 | glide 0.9 1.2 0.8 | swell 0.05 0.15; }
curtain() { together <(crackle 0.8 500 1 sinc 700-6000 | glide 0.8 1.1 | swell 0.25 0.3) <(noise 0.8 bandpass 1200 0.8q | swell 0.3 0.3 | fx gain -10); }
