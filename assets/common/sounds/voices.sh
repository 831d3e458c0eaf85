# People. They have no words, only the tune of what they say, so they speak every language.
# The words that recipes are made of are in tools/sounds/studio.sh.

# --- Speakers, written before a recipe: `liam giggle`.

lumi() { "$@" | fx speed 1.04; }
liam() { "$@" | fx speed 0.86 treble -2; }
man() { "$@" | fx speed 0.58 tempo -s 1.5; }
mom() { "$@" | fx speed 0.9 treble -1; }

# --- Syllables.

syllable_short() { take tuxpaint-data/tuxok.wav trim 0.18 0.12; }
syllable_level() { take tuxpaint-data/tuxok.wav trim 0.31 0.27; }
syllable_low() { take tuxpaint-data/areyousure.wav trim 0.24 0.27; }
syllable_wavy() { take tuxpaint-data/youcannot.wav trim 0.34 0.23; }
syllable_rising() { take tuxpaint-data/areyousure.wav trim 0.77 0.52; }
syllable_falling() { take tuxpaint-data/youcannot.wav trim 0.67 0.3; }
lips_closed() { fx lowpass 750 lowpass 1100 | swell 0.03 0.06 | finish; }

# --- Moods, from waiting to joy.

wonder() { syllable_rising | glide 0.95 0.95 1.2 | lips_closed; }

fret() {
  syllable_wavy | glide 1.0 1.08 0.95 | lips_closed
  rest 0.1
  syllable_falling | fx tempo -s 0.6 | glide 1.0 1.02 0.88 | fx tremolo 9 35 | lips_closed
}

sniff() { noise 0.13 sinc 1500-4500 | swell 0.08 0.03 | fx gain -15; }
catch_breath() { take scratch/Human/BabyCry.mp3 trim 0.85 0.3 lowpass 1200 | swell 0.05 0.2; }

sob() {
  catch_breath | lasting 0.36
  catch_breath | fx speed 0.97 gain -2 | lasting 0.34
  take scratch/Human/BabyCry.mp3 trim 1.85 0.6 lowpass 1200 speed 0.95 | swell 0.06 0.4 | fx gain -2
  rest 0.3
  sniff
  rest 0.09
  sniff
  rest 1.3
}

cry() {
  take scratch/Human/BabyCry.mp3 trim 0.05 lowpass 2200 | swell 0.12 0.35
  rest 0.4
  sniff
  rest 1.3
}

giggle() { take tuxpaint-data/giggle.wav trim 0.04; }

giggle_on() {
  giggle
  rest 0.5
  take tuxpaint-data/giggle.wav trim 0.63 speed 1.06 | swell 0.02 0.05 | fx gain -3
  rest 1.1
}

# --- Sayings.

gasp() {
  noise 0.14 bandpass 1300 1.5q | swell 0.09 0.02 | fx gain -13
  syllable_falling | glide 1.1 1.3 1.05 | finish lowpass 1800
}

uh_oh() {
  syllable_short | finish speed 1.15 lowpass 2200
  rest 0.09
  syllable_level | glide 0.97 0.95 0.85 | finish lowpass 1500
}

no_no() {
  syllable_low | finish speed 1.1 lowpass 1600
  rest 0.05
  syllable_falling | finish speed 0.9 lowpass 1600
}

huff() {
  syllable_falling | glide 1.0 0.72 | lips_closed
  noise 0.2 bandpass 1100 1q | swell 0.02 0.17 | fx gain -12
}

thank_you() {
  syllable_level | finish speed 1.18
  syllable_falling | finish speed 0.98 lowpass 1500
}

chatter() {
  syllable_short
  syllable_low | fx speed 1.12
  syllable_short | fx speed 0.95 gain -3
  syllable_wavy
  rest 0.16
  syllable_short | fx speed 1.1
  syllable_short | fx gain -2
  syllable_rising | fx tempo -s 1.3
  rest 0.35
  syllable_wavy | fx speed 1.08
  syllable_short | fx speed 0.94 gain -3
  syllable_level | fx gain -1
  syllable_falling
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

one_step() { take "minetest-data/default/sounds/default_wood_footstep.$1.ogg" speed "$2" highpass 180 lowpass 3500 | firm; }

footsteps() {
  one_step 1 1.35 | lasting 0.32
  one_step 2 1.25 | fx gain -2 | lasting 0.32
  one_step 1 1.28 | fx gain -1 | lasting 0.32
  one_step 2 1.33 | fx gain -3 | lasting 0.32
}
