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

# A page rustles as it lifts, faster as it turns, and lands with a soft slap.
page_turn() {
  crackle 0.5 600 1 sinc 1200-7000 | glide 0.7 1.3 | fx lowpass 9000 | swell 0.15 0.06
  crackle 0.12 1500 1 sinc 300-3500 | swell 0.002 0.11 | fx pad 0 0.15 reverb 20 50 30

}

# shutter_click HERTZ HERTZ: a small metal part that snaps into place and rings at two frequencies.
shutter_click() {
  together <(crackle 0.06 20 0 bandpass "$1" 8q) <(crackle 0.06 20 0 bandpass "$2" 5q | fx gain -4) \
    <(crackle 0.06 20 0 lowpass 900 | fx gain -8)
}

# The mirror flips up, the blades close with a sharper click, and the film winds on.
camera() {
  shutter_click 2600 5400 | lasting 0.07
  shutter_click 3300 6800 | lasting 0.12
  synth 0.4 sawtooth 210:260 gain -6 bandpass 1400 1q tremolo 45 60 | swell 0.03 0.08 | fx gain -5
}

# --- Grooming.

# The teeth of a comb tick through fur, over the hair's rustle.
comb_stroke() {
  together <(crackle 0.35 80 0.2 bandpass 3800 3q highpass 1500) <(crackle 0.35 400 1 sinc 2500-8000 | fx gain -10) |
    glide "$@" | swell 0.05 0.1
}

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

# pencil SECONDS CENTRE_HZ: a lead that catches on the grain of the paper.
pencil() { crackle "$1" 900 1 bandpass "$2" 1.2q highpass 900 lowpass 6000 | swell 0.03 0.03; }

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

# --- Prizes and things of the room.

# A metal cup set down: the knock of its foot, and the bowl that rings on over it.
trophy() {
  together <(metal 1 1.6 | fx gain -3) <(notes 0:14 "g'12" | lasting 1.6 | swell 0.002 1.0 | fx gain -2) \
    <(notes 0:9 "d''8" | lasting 1.2 | swell 0.002 0.8 | fx gain -8 pad 0.02)
}

# A present unwrapped: the paper crinkles, tears open, and what is inside sparkles.
gift_open() {
  crackle 0.35 500 1 sinc 1500-8000 | glide 0.8 1.1 | swell 0.05 0.08 | fx gain -3
  crackle 0.3 1800 1 sinc 900-6000 | glide 1.3 0.8 | swell 0.01 0.1
  notes 0:8 "c'/e'/g'/c''3" | lasting 0.8 | swell 0.002 0.4 | fx gain -4
}

# A picture frame set down on a shelf: the wood knocks, and its glass gives a small rattle.
frame_set_down() { together <(one_step 2 1.5) <(knuckle 1.3 | fx highpass 1500 gain -9 pad 0.02); }

# A card pops up: a soft pop, and a little run up the celesta.
pop_up() {
  together <(take scratch/Effects/Pop.wav speed 0.85) \
    <(notes 0:8 "g/c'/e'/g'2" | lasting 0.6 | swell 0.002 0.3 | fx gain -5 pad 0.05)
}

# A candle knocked out: it tips on its holder, and the flame flutters and dies with a puff.
candle_out() {
  together <(knuckle 0.9 | fx gain -2) <(one_step 1 1.7 | fx gain -6 pad 0.07)
  together <(crackle 0.4 40 1 bandpass 1200 1.5q | swell 0.01 0.35) \
    <(take scratch/Human/Slurp.mp3 trim 0.15 0.12 lowpass 1500 | swell 0.01 0.08 | fx gain -10)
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
# metal STEP SPEED: a knock on sheet metal.
metal() { take "minetest-data/default/sounds/default_metal_footstep.$1.ogg" speed "$2" lowpass 4500; }

# The lid drops, bounces once and wobbles to rest.
bin_lid() {
  {
    metal 2 1.2 | lasting 0.14
    metal 3 1.4 | fx gain -4 | lasting 0.1
    for speed in 1.7 1.8 1.7; do metal 1 "$speed" | fx gain -9 | lasting 0.06; done
  } | fx pad 0 0.3 reverb 30 50 40 | finish
}
window_shut() { door_close | fx speed 1.4; }
wind() { noise 3 bandpass 500 0.6q tremolo 0.7 60 | seamless; }
# A rocker switch: the lever gives with a small click and snaps over with a louder one, ringing in the plastic
# of its box.
switch_click() {
  together <(crackle 0.05 20 0 bandpass "$1" 6q) <(crackle 0.05 20 0 bandpass "$2" 4q | fx gain -3) \
    <(crackle 0.05 20 0 lowpass 700 | fx gain -6)
}
light_switch() {
  switch_click 2200 4600 | fx gain -8 | lasting 0.035
  together <(switch_click 1700 3900 | fx gain -9) <(notes 0:115 "g'" lowpass 3000 | lasting 0.12) \
    <(take scratch/Effects/Pop.wav speed 0.6 lowpass 1500 | fx gain -3) |
    fx pad 0 0.1 reverb 15 50 20 | finish | lasting 0.14
}

# A spray bottle, pumped twice: each pull of the trigger clicks, and a burst of mist follows it and thins.
spray() { spray_puff | lasting 0.6; spray_puff | fx speed 1.05 gain -1; }

# A kiss: the lips press and part with a wet smack, in a small room.
kiss() {
  together <(take scratch/Human/Slurp.mp3 trim 1.2 0.08 highpass 900 lowpass 5000 | swell 0.02 0.03 | fx gain -8) \
    <(crackle 0.03 40 0 bandpass 1800 0.7q | fx pad 0.06) <(take scratch/Effects/Pop.wav speed 1.4 highpass 500 | fx gain -9 pad 0.062) |
    fx pad 0 0.15 reverb 15 50 25 | finish
}
# Two snaps of the fingers, in a room.
snap() {
  { take scratch/Human/FingerSnap.wav trim 0.02 | firm | lasting 0.2; take scratch/Human/FingerSnap.wav trim 0.02 | firm; } |
    fx pad 0 0.2 reverb 20 50 30 | finish
}
bump() { one_step 1 1.0 | lasting 0.4; }
hover() { notes 0:12 "c'" | lasting 0.12 | swell 0.002 0.08 | fx gain -6; }
choose() { notes 0:12 "c'/g'/" | lasting 0.3 | swell 0.002 0.15; }

# Music that someone plays in the room: a run on the piano, a beat on a small drum kit.
piano_play() { notes 0:0 "c e g e f a c' a g b d' b c'4" | lasting 2.3 | swell 0.002 0.4; rest 0.4; }
drum_play() { notes drums "C,, ^F,, D,, ^F,, C,, C,, D,, ^F,," | lasting 1.1 | swell 0.002 0.05; rest 0.2; }
