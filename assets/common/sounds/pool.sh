# The dolphin pool: its dolphins, its water, its rings and balls, and the crowd around it.

# --- The dolphin. It speaks in whistles and click trains, pitched low enough for a small speaker.

# whistle SECONDS SPEED...: a sine that moves through the speeds around 2.2 kHz, with a little warble.
whistle() {
  synth "$1" sine 2200 tremolo 23 20 | glide "${@:2}" | swell 0.02 0.06
}

# clicks SECONDS PER_SECOND: a train of sharp clicks that ring in the dolphin's head.
clicks() { crackle "$1" "$2" 0.2 bandpass 3800 3q highpass 1500 | fx gain 4; }

# The dolphin's laugh: a fast train of clicks that rises and falls, over a whistle.
chatter_back() {
  together <(clicks 0.9 55 | fx tremolo 9 90) <(whistle 0.9 1.0 1.3 0.9 1.25 | fx gain -6) | swell 0.01 0.2
}

squeal() {
  together <(whistle 0.7 1.0 1.7 1.3 1.9) <(clicks 0.7 30 | fx gain -5) <(whistle 0.7 0.6 0.8 0.7 | fx gain -10)
}

# It pokes its head out of the water with a puff from its blowhole.
blow() {
  slosh 2 0.3 0.45 | fx speed 0.9 | lasting 0.35
  together <(noise 0.22 bandpass 900 0.8q | swell 0.01 0.18 | fx gain -10) <(drip | fx speed 0.8 gain -2) \
    <(clicks 0.2 60 | fx gain -6 pad 0.08)
}

# --- Water. Leaps and the splash at the end of them.

leap() {
  together <(slosh 1 0.5 0.4 | fx speed 1.2) <(whoosh | fx speed 0.8 gain -12) | lasting 0.4
  splash
}

ring_leap() {
  together <(whistle 0.5 1.0 1.5 | fx gain -3) <(whoosh | fx speed 0.75 gain -12 pad 0.2)
  splash | fx speed 1.08
}

# A few quick splashes, as a dolphin shakes its head at the edge.
shake_splash() {
  slosh 1 0.55 0.3 | fx speed 1.3 | lasting 0.22
  slosh 3 0.65 0.3 | fx speed 1.4 gain -2 | lasting 0.2
  slosh 2 0.6 0.3 | fx speed 1.25 gain -1 | lasting 0.22
  drip | fx speed 1.3 gain -4 | lasting 0.4
}

# A dolphin swimming with a rider: a bow wave and slaps of water, the seam at the first slap.
ride_wake() {
  together <(ripples | fx trim 0.1 speed 0.8 | seamless | lasting 1.8) <(
    slosh 1 0.5 0.6 | fx speed 0.9 | lasting 0.6
    slosh 3 0.6 0.5 | fx gain -4 | lasting 0.6
    slosh 2 0.5 0.6 | fx speed 0.85 gain -2 | lasting 0.6
  )
}

# Round and round, the water swirling.
swirl() {
  together <(slosh 2 0.5 0.5 | fx speed 1.1) <(drip | fx speed 0.9 gain -4 pad 0.3) <(whoosh | fx speed 0.7 gain -14) |
    lasting 0.7
  together <(slosh 1 0.5 0.5 | fx speed 1.2 gain -1) <(drip | fx speed 1.1 gain -5 pad 0.3) \
    <(whoosh | fx speed 0.75 gain -15) | lasting 0.7
}

# Nosing a ring about at the surface: splashes, a squeak of pleasure, and a pause.
ring_play() {
  dabble | lasting 0.45
  clicks 0.3 45 | fx gain -4 | lasting 0.35
  slosh 1 0.55 0.4 | fx speed 1.2 gain -2 | lasting 0.4
  whistle 0.35 1.0 1.4 | fx gain -3 | lasting 0.5
  rest 0.4
}

# --- Things of the show.

# A hard plastic ring: a whirr through the air, then a clack.
ring_clack() { together <(crackle 0.05 20 0 bandpass 1300 4q | firm) <(synth 0.25 sine 620 fade l 0.002 0.25 0.24 | fx gain -3); }
ring_throw() {
  whoosh | fx speed 1.4 tremolo 18 60 gain -9 | lasting 0.3
  ring_clack | lasting 0.12
  ring_clack | fx speed 1.15 gain -3 | lasting 0.1
  ring_clack | fx speed 1.3 gain -6
}

# A rubber ball on a dolphin's nose: a bonk that rings.
nose_bonk() { together <(synth 0.22 sine 420-180 fade l 0.002 0.22 0.2) <(crackle 0.05 20 0 bandpass 900 3q | fx gain 4); }

knuckle() { take minetest-data/default/sounds/default_glass_footstep.ogg highpass 400 speed "$1" lowpass 6000 | firm; }
glass_knock() {
  knuckle 1.0 | lasting 0.2
  knuckle 0.95 | fx gain -2 | lasting 0.2
  knuckle 1.05 | fx gain -1 | lasting 0.35
}
wood_knock() {
  one_step 1 1.6 | lasting 0.18
  one_step 2 1.55 | fx gain -2 | lasting 0.18
  one_step 1 1.65 | fx gain -1
}

# A plastic slide: down the whistle and the whoosh together, landing on the seat.
slide_down() {
  together <(notes 0:79 "c'4" | lasting 0.7 | glide 1.6 1.2 0.7 | swell 0.01 0.1 | fx gain -3) \
    <(whoosh | fx speed 0.6 | lasting 0.7)
  bump
}

# A seat folding down in the stand.
seat() { together <(creak | fx speed 1.4) <(one_step 2 0.9 | fx pad 0.35 gain -2); }

# Letters typed onto a board, a short run and a pause.
typing() { take scratch/Effects/Typing.mp3 trim 0.05 0.9 highpass 300 lowpass 6000; rest 0.35; }

# --- The crowd of the stands.

crowd() { take scratch/Human/PartyNoise.wav lowpass 3500 | seamless; }
applause() { notes 0:126 "c16" | lasting 2.2 | swell 0.05 0.8; }

# Many hands, not together: four runs of claps, each a little off the last.
# A big hand from the stands: the applause and claps that stand out of it.
crowd_clap() { together <(applause | fx gain -6) <(many_claps) <(many_claps | fx speed 0.97 pad 0.7 gain -3); }

many_claps() {
  together <(clap) <(clap | fx speed 1.07 pad 0.11 gain -2) <(clap | fx speed 0.94 pad 0.05 gain -3) \
    <(clap | fx speed 1.12 pad 0.17 gain -4) | lasting 1.5
}

# An outdoor square: birds and far-off people.
park_air() {
  together <(birdsong | lasting 4) <(take scratch/Human/PartyNoise.wav lowpass 1500 | fx gain -8 | lasting 4) | seamless
}

# Through the glass of a pool: a low hum and slow bubbles.
under_glass() {
  together <(bubbles | fx speed 0.7 lowpass 1800 | lasting 3.4) <(noise 3.4 lowpass 220 tremolo 0.3 40 | fx gain -4) |
    seamless
}

# The open pool: lapping water and a breeze.
pool_water() {
  together <(take minetest-data/env_sounds/sounds/env_sounds_water.2.ogg trim 0.5 3.5 lowpass 5000) \
    <(ripples | fx speed 0.85 gain -3 | lasting 3.0) | seamless
}

dad_laugh() { take scratch/Human/Laugh-male2.wav lowpass 5000 | swell 0.02 0.2; rest 0.6; }
