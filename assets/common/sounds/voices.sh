# People. One voice speaks for all (studio.sh); each speaker gives it a throat and a pitch of their own.

# --- Speakers, written before a recipe: `liam giggle`. Each sets how the plain voice (an adult woman at about
# 170 Hz) and the children's recordings become theirs: THROAT SEMITONES TEMPO, as in `voice`.

lumi() { adult_voice="1.25 6.9 0.93" child_voice="" "$@"; }          # a small girl, at about 320 Hz
liam() { adult_voice="1.18 4.9 0.94" child_voice="0.94 -2 1" "$@"; } # a boy a little older, at about 270 Hz
man() { adult_voice="0.85 -4.2 0.89" "$@"; }                         # a grown man, at about 115 Hz
mom() { adult_voice="" child_voice="0.84 -3.5 0.95" "$@"; }          # the plain voice; she laughs at about 270 Hz
jake() { adult_voice="1.16 3.6 0.97" child_voice="0.9 -3 1" "$@"; }    # a boy of Liam's age, deeper, at about 250 Hz
elf() { adult_voice="1.34 4.2 1.08" child_voice="1.12 -1 1.06" "$@"; } # a small, quick elf, at about 260 Hz
doctor() { adult_voice="0.9 -2.6 0.9" child_voice="0.74 -7.5 0.88" "$@"; } # the vet, a calm grown man, at about 130 Hz
santa() { adult_voice="0.78 -6.8 0.84" child_voice="0.7 -9 0.9" "$@"; } # a big, round old man, at about 95 Hz
ashley() { adult_voice="1.22 6.3 0.96" child_voice="0.96 -1.2 1.02" "$@"; } # a girl of Lumi's age, a little lower, at about 275 Hz
guard() { adult_voice="0.78 -7.6 0.88" "$@"; }                        # a big grown man at a gate, at about 85 Hz
instructor() { adult_voice="1.06 1.8 0.97" child_voice="0.88 -2.5 0.97" "$@"; } # the trainer of the show, a young woman, at about 190 Hz

# --- Moods, from waiting to joy.

wonder() { utter "Hmm?" | glide 0.95 0.95 1.2; }

fret() {
  utter "Uh?" | glide 1.0 1.08 0.95
  rest 0.1
  utter "Oh." | fx tempo -s 0.7 | glide 1.0 1.02 0.86 | fx tremolo 9 35
}

sniff() { noise 0.13 sinc 1500-4500 | swell 0.08 0.03 | fx gain -15; }
crying() { take scratch/Human/BabyCry.mp3 "$@" | as_speaker child; }
catch_breath() { crying trim 0.85 0.3 lowpass 4000 | swell 0.05 0.2; }

sob() {
  catch_breath | lasting 0.36
  catch_breath | fx speed 0.97 gain -2 | lasting 0.34
  crying trim 1.85 0.6 lowpass 4000 speed 0.95 | swell 0.06 0.4 | fx gain -2
  rest 0.3
  sniff
  rest 0.09
  sniff
  rest 1.3
}

cry() {
  crying trim 0.05 lowpass 5000 | swell 0.12 0.35
  rest 0.4
  sniff
  rest 1.3
}

giggling() { take tuxpaint-data/giggle.wav "$@" | as_speaker child; }
giggle() { giggling trim 0.04; }

giggle_on() {
  giggle
  rest 0.5
  giggling trim 0.63 speed 1.06 | swell 0.02 0.05 | fx gain -3
  rest 1.1
}

# --- Sayings.

gasp() {
  noise 0.14 bandpass 1300 1.5q | swell 0.09 0.02 | fx gain -13
  utter "Oh!" | glide 1.1 1.3 1.05
}

uh_oh() { utter "Uh oh!" | glide 1.08 1.08 0.88; }
no_no() { say "No, no!"; }

huff() {
  utter "Hmph!" | glide 1.0 0.8
  noise 0.2 bandpass 1100 1q | swell 0.02 0.17 | fx gain -12
}

thank_you() { say "Thank you!"; }

# Talk without words, so that it is heard the same in every language.
chatter() {
  utter "Ooh!" | glide 1.0 1.15
  rest 0.12
  utter "Mm hm." | glide 1.05 0.95
  rest 0.2
  utter "Ah ha!" | glide 0.95 1.1 1.0
  rest 0.35
  utter "Mm?" | glide 0.95 1.2
  rest 0.6
}

# --- Hands, mouths and feet.

one_clap() { take scratch/Percussion/HandClap.wav speed "$1" lowpass 3800 | swell 0.002 0.05 | fx gain "$2"; }

clap() {
  one_clap 1.15 0 | lasting 0.3
  one_clap 1.22 -3 | lasting 0.28
  one_clap 1.1 -1 | lasting 0.31
  one_clap 1.19 -4 | lasting 0.29
}

crunch() { take "minetest-data/default/sounds/default_snow_footstep.$1.ogg" highpass 500 speed 1.4 lowpass 5000; }

munch() {
  crunch 1 | lasting 0.27
  crunch 3 | fx lowpass 2500 gain -2 | lasting 0.25
  crunch 2 | fx lowpass 2000 gain -3 | lasting 0.27
  crunch 4 | fx lowpass 1800 gain -4 | lasting 0.4
}

lick() {
  take scratch/Human/Slurp.mp3 trim 0.15 0.4 lowpass 4000 | glide 1.0 1.6 | swell 0.06 0.1 | lasting 0.55
  take scratch/Human/Slurp.mp3 trim 1.1 0.4 lowpass 4000 | glide 1.1 1.7 | swell 0.06 0.1 | lasting 0.65
}

# A heel on a wooden floor: the board's knock and the thud of the foot, in a small room.
one_step() {
  together <(take "minetest-data/default/sounds/default_wood_footstep.$1.ogg" speed "$2" highpass 180 lowpass 3500) \
    <(synth 0.18 sine 150-70 fade l 0.003 0.18 0.15 | fx gain -2) | fx reverb 25 50 40 | finish
}

footsteps() {
  one_step 1 1.35 | lasting 0.32
  one_step 2 1.25 | fx gain -2 | lasting 0.32
  one_step 1 1.28 | fx gain -1 | lasting 0.32
  one_step 2 1.33 | fx gain -3 | lasting 0.32
}
