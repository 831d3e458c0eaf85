# People. One voice speaks for all (studio.sh); each speaker gives it a throat and a pitch of their own.

# --- Speakers, written before a recipe: `liam giggle`. Each sets how the plain voice (an adult woman at about
# 170 Hz) and the children's recordings become theirs: THROAT SEMITONES TEMPO, as in `voice`. The children (the
# elf too) lie 3 semitones or 10% of throat apart, pair by pair, so that two of them are never heard as one; each
# laughs, sobs and cries in takes of their own.

# a small girl, at about 320 Hz
lumi() { adult_voice="1.25 6.9 0.93" child_voice="" "$@"; }
# a girl of Lumi's age, a little lower, with a smaller throat, at about 290 Hz
ashley() { adult_voice="1.11 7.5 0.96" child_voice="0.89 0.3 1.02" laughs=laugh_bright sobs=sob_short "$@"; }
# a boy a little older, at about 260 Hz
liam() { adult_voice="1.24 3.8 0.94" child_voice="0.99 -3.2 1" laughs=laugh_ha sobs=sob_heaving "$@"; }
# a boy of Liam's age, deeper and larger, at about 240 Hz
jake() { adult_voice="1.1 4.35 0.97" child_voice="0.88 -2.7 1" laughs=laugh_chuckle sobs=sob_low "$@"; }
# a small, quick elf, the smallest throat of all, at about 290 Hz
elf() {
  adult_voice="1.4 3.5 1.08" child_voice="1.12 -3.6 1.06" laughs=giggle_quick sobs=sob_quick cries=cry_short "$@"
}
man() { adult_voice="0.85 -4.2 0.89" "$@"; } # a grown man, at about 115 Hz
# the plain voice; she laughs at about 270 Hz
mom() { adult_voice="" child_voice="0.84 -3.5 0.95" "$@"; }
# the vet, a calm grown man, at about 130 Hz
doctor() { adult_voice="0.9 -2.6 0.9" child_voice="0.74 -7.5 0.88" "$@"; }
# a big, round old man, at about 95 Hz
santa() { adult_voice="0.78 -6.8 0.84" child_voice="0.7 -9 0.9" "$@"; }
guard() { adult_voice="0.78 -7.6 0.88" "$@"; } # a big grown man at a gate, at about 85 Hz
# the trainer of the show, a young woman, at about 190 Hz
instructor() { adult_voice="1.06 1.8 0.97" child_voice="0.88 -2.5 0.97" "$@"; }

# The speakers that are children, whose voices must stay apart.
readonly children=(lumi ashley liam jake elf)

# --- Moods, from waiting to joy.

wonder() { utter "Hmm?" | glide 0.95 0.95 1.2; }

fret() {
  utter "Uh?" | glide 1.0 1.08 0.95
  rest 0.1
  utter "Oh." | fx tempo -s 0.7 | glide 1.0 1.02 0.86 | fx tremolo 9 35
}

# Too frightened to move: "Oh no!" in a trembling voice, and a whimper.
afraid() {
  say "Oh no!" | glide 1.05 1.12 0.95 | fx tremolo 8 40
  rest 0.25
  utter "Mm." | glide 1.05 0.9 | fx tempo -s 0.7 tremolo 10 55 gain -3
  rest 0.9
}

sniff() { noise 0.13 sinc 1500-4500 | swell 0.08 0.03 | fx gain -15; }
crying() { take scratch/Human/BabyCry.mp3 "$@" | as_speaker child; }
catch_breath() { crying trim 0.85 0.3 lowpass 4000 | swell 0.05 0.2; }

# A sob: breaths caught in the throat, a cry, and two sniffs. Each child's takes are cut from other parts of
# the recording, in another rhythm.
sob() { "${sobs:-sob_gulping}"; }

sob_gulping() {
  catch_breath | lasting 0.36
  catch_breath | fx speed 0.97 gain -2 | lasting 0.34
  crying trim 1.85 0.6 lowpass 4000 speed 0.95 | swell 0.06 0.4 | fx gain -2
  sobbed_out
}

sob_short() {
  crying trim 0.1 0.22 lowpass 4000 | swell 0.03 0.12 | lasting 0.28
  crying trim 0.3 0.2 lowpass 4000 speed 1.04 | swell 0.03 0.12 | fx gain -2 | lasting 0.26
  crying trim 0.12 0.2 lowpass 4000 speed 0.98 | swell 0.03 0.12 | fx gain -3 | lasting 0.3
  crying trim 1.1 0.45 lowpass 4000 | swell 0.05 0.3 | fx gain -1
  sobbed_out
}

sob_heaving() {
  crying trim 0.9 0.55 lowpass 3500 | fx tempo -s 0.8 | swell 0.08 0.35
  rest 0.15
  crying trim 1.9 0.25 lowpass 3500 | swell 0.04 0.15 | fx gain -3 | lasting 0.32
  crying trim 2.0 0.25 lowpass 3500 speed 0.96 | swell 0.04 0.15 | fx gain -4 | lasting 0.3
  sobbed_out
}

sob_low() {
  crying trim 0.05 0.5 lowpass 3000 speed 0.95 | swell 0.1 0.3
  rest 0.2
  crying trim 2.1 0.3 lowpass 3000 | swell 0.05 0.2 | fx gain -3
  sobbed_out
}

sob_quick() {
  crying trim 1.0 0.2 lowpass 4500 | swell 0.02 0.1 | lasting 0.22
  crying trim 1.9 0.2 lowpass 4500 | swell 0.02 0.1 | fx gain -1 | lasting 0.22
  crying trim 0.2 0.2 lowpass 4500 | swell 0.02 0.1 | fx gain -2 | lasting 0.22
  crying trim 2.2 0.25 lowpass 4500 | swell 0.03 0.15 | fx gain -2
  sobbed_out
}

sobbed_out() {
  rest 0.3
  sniff
  rest 0.09
  sniff
  rest 1.3
}

cry() {
  "${cries:-cry_whole}"
  rest 0.4
  sniff
  rest 1.3
}
cry_whole() { crying trim 0.05 lowpass 5000 | swell 0.12 0.35; }
# The last two wails alone, quicker.
cry_short() { crying trim 0.85 lowpass 5000 | fx tempo -s 1.1 | swell 0.1 0.3; }

# A laugh, and a laugh on and on: the first, a pause and the last part of it again, softer. Lumi and the grown
# ups laugh in the giggle as recorded; each other child in their own.
giggling() { take tuxpaint-data/giggle.wav "$@" | as_speaker child; }
giggle() { "${laughs:-giggle_as_recorded}"; }
giggle_as_recorded() { giggling trim 0.04; }

giggle_on() {
  local laugh
  laugh=$(mktemp -p "$work")
  giggle >"$laugh"
  cat "$laugh"
  rest 0.5
  fx reverse trim 0 0.7 reverse speed 1.06 <"$laugh" | swell 0.02 0.05 | fx gain -3
  rest 1.1
}

# Laughs from other recordings, brought to a child's throat and pitch.
laugh_bright() { take scratch/Human/Laugh-female.wav lowpass 6000 | voice 1.12 -4 1.05 | finish; }
laugh_ha() { take scratch/Human/Laugh-male3.mp3 trim 0.2 lowpass 5000 | voice 1.3 -0.6 1 | finish; }
laugh_chuckle() { take scratch/Human/Laugh-male1.wav lowpass 5000 | voice 1.25 -4.7 0.95 | finish; }
giggle_quick() {
  giggling trim 0.63 | fx tempo -s 1.15
  giggling trim 0.7 speed 1.08 | fx tempo -s 1.2 gain -2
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
