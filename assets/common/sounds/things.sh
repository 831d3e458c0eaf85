# Things, and the little figures that answer a touch.

# --- Answers.

click() { together <(take scratch/Effects/Pop.wav) <(notes 0:12 "g" | lasting 0.22 | swell 0.002 0.15 | fx gain -3); }
# "Not there": a shrug, never a buzzer.
slip_back() { notes 0:12 "G C2" | lasting 0.7 | swell 0.002 0.3; }
sparkle() { together <(notes 0:8 "c/e/g/c'/e'/g'/c''3") <(notes 0:46 "C/E/G/c/e/g/c'3" | fx gain -3) | lasting 1.3 | swell 0.002 0.5; }

# --- Play.

# A slide whistle.
hop() { notes 0:79 "c3" | lasting 0.36 | glide 0.7 0.9 1.7 | swell 0.01 0.08; }
scamper() { notes 0:45 "c/d/e/f/g/a/b/c'" | lasting 0.9 | swell 0.002 0.3; }

one_bounce() {
  together <(synth 0.16 sine 330-150 fade l 0.002 0.16 0.15) <(one_step 1 1.1 | fx gain -3) | fx gain "$1"
}

bounce() {
  one_bounce 0 | lasting 0.26
  one_bounce -6 | lasting 0.18
  one_bounce -12
}

squeaky_toy() {
  squeak 1.3 2.0 1.9 | lasting 0.2
  squeak 1.9 1.3 | fx gain -3 | lasting 0.4
  take scratch/Effects/Rattle.wav speed 0.7 lowpass 4000 | fx gain -7 | lasting 1.3
}

whoosh() { noise 0.4 bandpass 700 1.5q | glide 0.7 1.8 0.9 | swell 0.15 0.15; }

pillow_throw() {
  whoosh | fx gain -3
  together <(noise 0.2 lowpass 600 fade l 0.005 0.2 0.19) <(synth 0.2 sine 190-110 fade l 0.005 0.2 0.19 | fx gain -4)
}

sand() { take "minetest-data/default/sounds/default_sand_footstep.$1.ogg" highpass 250 speed "$2"; }

dig() {
  sand 1 0.9 | lasting 0.36
  take minetest-data/default/sounds/default_dig_crumbly.ogg highpass 600 lowpass 5000 | fx gain -6 | lasting 0.42
  sand 2 1.0 | lasting 0.34
  sand 3 1.2 | fx gain -4 | lasting 0.5
}

# --- The house.

door_open() { take minetest-data/doors/sounds/doors_door_open.ogg lowpass 5000; }
door_close() { take minetest-data/doors/sounds/doors_door_close.ogg lowpass 4000; }
doorbell() { notes 0:11 "e4 c10" | lasting 2.6 | swell 0.002 0.8; }

cage_rattle() {
  local step
  for step in 1 2 3 2; do
    take "minetest-data/default/sounds/default_metal_footstep.$step.ogg" speed 1.7 highpass 700 lowpass 5000 |
      lasting 0.12
  done
  notes 0:9 "e'/f'/e'/" | lasting 0.35 | swell 0.002 0.2 | fx gain -9
}

page_turn() {
  take minetest-data/default/sounds/default_grass_footstep.1.ogg trim 0 0.4 sinc 900-6000 | swell 0.2 0.1 | fx gain -3
  noise 0.07 sinc 500-3000 fade l 0.003 0.07 0.06
}

camera() {
  take tuxpaint-data/click.wav trim 0.02 speed 1.3 | lasting 0.11
  take tuxpaint-data/click.wav trim 0.02 | lasting 0.15
  synth 0.2 sawtooth 210:260 gain -6 bandpass 1400 1q tremolo 45 60 | swell 0.02 0.06 | fx gain -12
}

# --- Grooming.

comb_stroke() { noise 0.3 sinc 1200-5000 tremolo 55 70 | glide "$@" | swell 0.08 0.12; }

comb() {
  comb_stroke 0.85 1.2 | lasting 0.45
  comb_stroke 0.8 1.1 | fx gain -2 | lasting 0.45
}

dryer() { noise 3 highpass 200 lowpass 1500 equalizer 400 10q 12 equalizer 800 14q 8 | seamless; }

snip() {
  noise 0.05 sinc 2500-6500 | swell 0.03 0.005 | fx gain -9
  take scratch/Human/FingerSnap.wav trim 0.025 speed 1.4 | firm
}

# --- The shop.

# pencil SECONDS CENTRE_HZ
pencil() { noise "$1" bandpass "$2" 1.2q highpass 900 lowpass 6000 | swell 0.03 0.03; }

scribble() {
  pencil 0.11 2600
  pencil 0.08 3400 | fx gain -3
  pencil 0.13 2300
  rest 0.05
  pencil 0.07 3200 | fx gain -2
  pencil 0.2 2700
}

card_swipe() { together <(noise 0.2 bandpass 1800 1.5q | glide 0.8 1.6 | swell 0.05 0.04) <(notes 0:8 "c'" | lasting 0.25 | swell 0.002 0.15 | fx gain -4 pad 0.16); }

till() {
  take scratch/Effects/Rattle.wav trim 0 0.22 speed 0.8 lowpass 5000 | fx gain -5
  notes 0:9 "g/ c'4" | lasting 0.9 | swell 0.002 0.6
}

# --- Travel.

# engine SECONDS FIRINGS_HZ
engine() {
  together <(synth "$1" sawtooth $(($2 * 6)) lowpass 600 highpass 120 | fx gain -3) <(noise "$1" bandpass 350 0.8q) |
    fx tremolo "$2" 75
}

toot() { notes 0:61 "[FA]" lowpass 1800 | lasting 0.17; }

car_waiting() {
  together <(engine 4.24 12 | seamless) <({ rest 0.25 && toot && rest 0.05 && toot; } | fx gain 2)
}

car_driving() { together <(engine 3.24 22) <(noise 3.24 bandpass 700 0.5q | fx gain -7) | seamless; }
plane() { together <(engine 3.24 34) <(noise 3.24 bandpass 1200 0.7q | fx gain -8) | seamless; }

# --- The house.

drawer() { noise 0.45 bandpass 300 1.2q tremolo 40 60 | glide 1.0 1.3 | swell 0.03 0.12; }
bin_lid() { together <(take "minetest-data/default/sounds/default_metal_footstep.2.ogg" speed 1.2 lowpass 4500) <(noise 0.25 bandpass 2500 2q | swell 0.002 0.2 | fx gain -6) | lasting 0.3; }
window_shut() { door_close | fx speed 1.4; }
wind() { noise 3 bandpass 500 0.6q tremolo 0.7 60 | seamless; }
light_switch() { click | fx speed 1.5 highpass 600; }
spray() { noise 1.2 highpass 2500 lowpass 9000 | seamless; }
kiss() { notes 0:79 "c'" | lasting 0.12 | glide 1.4 2.0 | swell 0.004 0.06; }
snap() { noise 0.06 highpass 1500 | swell 0.001 0.05; }
bump() { together <(noise 0.2 lowpass 500 fade l 0.003 0.2 0.19) <(synth 0.4 sine 160-80 fade l 0.003 0.4 0.36); }
hover() { notes 0:12 "c'" | lasting 0.12 | swell 0.002 0.08 | fx gain -6; }
choose() { notes 0:12 "c'/g'/" | lasting 0.3 | swell 0.002 0.15; }
