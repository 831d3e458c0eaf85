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
# Snow falling: a hush, with soft high bells that twinkle now and then as flakes catch the light.
snowfall() {
  together <(noise 4 lowpass 1200 tremolo 0.3 40 | fx gain -10) <(
    rest 0.3
    notes 0:8 "e''4 z4 b'4 z6 g''4 z3 d''4 z8" | lasting 3.7 | fx reverb 60 50 80 gain -3
  ) | seamless
}
# A winter night outdoors: a low wind, and an owl that hoots far off.
night_air() {
  together <(noise 4 bandpass 400 0.7q tremolo 0.4 50 | fx gain -18) <(
    rest 0.6
    take scratch/Animal/Owl.wav lowpass 3000 | fx reverb 50 50 70 | lasting 1.5
    take scratch/Animal/Owl.wav lowpass 3000 | fx speed 0.97 reverb 50 50 70 gain -3 | lasting 1.9
  ) | seamless
}

# A little jig that the elf dances: a tin whistle over tapping feet and the bells on its shoes.
elf_dance() {
  local beat
  together <(notes 0:72 "g2a2b2g2 a2b2c'2a2 b2d'2c'2a2 g4z4" | fx gain -4) \
    <(for beat in 1 2 3 4 5 6 7 8; do one_step "$((beat % 2 + 1))" 1.8 | fx gain -6 | lasting 0.25; done) \
    <(notes 0:9 "c''4z4e''4z4c''4z4e''4z4" | fx gain -14) | lasting 2.0
}

# A child asleep: a soft snore as the breath goes in, the palate fluttering, and a quiet breath out.
snore() {
  crackle 1.0 34 0.15 bandpass 320 1.2q lowpass 900 | swell 0.45 0.35 | fx gain -2
  noise 1.2 bandpass 500 1q | swell 0.3 0.8 | fx gain -14
  rest 0.7
}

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
# Two light steps forward on tiptoe, the bells of the elf's hat jingling once.
tiptoe() {
  one_step 1 1.8 | fx gain -3 | lasting 0.16
  together <(one_step 2 1.9) <(notes 0:9 "e''" | lasting 0.3 | swell 0.002 0.25 | fx gain -10) | lasting 0.4
}
relief() { utter "Ahh." | glide 1.05 0.9 0.85 | fx tempo -s 0.8; }
slurp() { take scratch/Human/Slurp.mp3 trim 0.15 0.8 lowpass 4000 | swell 0.04 0.2; }

# A small fanfare of the held notes, up or down.
chime() { together <(notes 0:8 "$1") <(notes 0:10 "$1" | fx gain -5) | lasting 1.4 | swell 0.002 0.7; }
tv_jingle() { notes 0:11 "g/c'/e'/g'2 e'/g'4" | lasting 1.5 | swell 0.002 0.5; }
creak() { noise 0.5 bandpass 280 4q tremolo 23 80 | glide 0.9 1.2 0.8 | swell 0.05 0.15; }
curtain() { together <(crackle 0.8 500 1 sinc 700-6000 | glide 0.8 1.1 | swell 0.25 0.3) <(noise 0.8 bandpass 1200 0.8q | swell 0.3 0.3 | fx gain -10); }
