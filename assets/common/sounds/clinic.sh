# The animal clinic: its instruments, the germs, and the park outside.

# --- Instruments of the ward.

# One beat of a heart through a stethoscope: a low thump and its softer echo, muffled by the chest.
heart_thump() { together <(synth 0.12 sine 70-45 fade l 0.004 0.12 0.1) <(noise 0.06 lowpass 300 | swell 0.003 0.05 | fx gain -6); }
heartbeat() {
  local beat
  for beat in 1 2 3; do
    heart_thump | lasting 0.2
    heart_thump | fx gain -4 | lasting 0.55
  done | fx lowpass 900 | finish
}

# A scanner passes over: a soft rising hum under a steady pip, then a breath before it goes round again.
scanning() {
  together <(synth 1.2 sine 600-900 tremolo 6 30 | swell 0.05 0.1 | fx gain -12) \
    <(notes 0:80 "c'' z3 c'' z3 c'' z3 c'' z3" lowpass 4000 | fx gain -6 | lasting 1.2)
  rest 0.25
}
scan_done() { notes 0:11 "c'/e'/g'/c''4" | lasting 1.1 | swell 0.002 0.5; }
# A small device says it is ready: two short pips.
ready_pips() { notes 0:80 "g'' z e''2" lowpass 5000 | lasting 0.45 | swell 0.002 0.15 | fx gain -4; }

# Nail clippers: a snip, and a second one.
clip_nails() { snip | lasting 0.3; snip | fx speed 1.1 | lasting 0.3; }

# A drop of cream leaves the tube with a soft squelch.
cream_drop() {
  together <(take scratch/Human/Slurp.mp3 trim 1.2 0.2 lowpass 1800 | glide 0.7 0.5 | swell 0.02 0.08) \
    <(drip | fx speed 0.8 gain -4 pad 0.08)
}

# Tweezers pull something small out: a tug, and it comes free with a pop.
pluck() {
  crackle 0.15 60 1 bandpass 2200 2q | swell 0.05 0.02 | fx gain -6
  together <(take scratch/Effects/Pop.wav speed 1.3) <(notes 0:45 "c''" | lasting 0.3 | fx gain -6)
}

# The spray bottle: the trigger clicks and a short mist follows; then the hand lifts.
spray_puff() {
  take scratch/Effects/Pop.wav speed 1.8 highpass 1500 | lasting 0.05 | fx gain -6
  crackle 0.35 900 1 highpass 2500 lowpass 9000 | swell 0.01 0.2
  rest 0.3
}

# A wound dabbed clean: cotton pressed on, wet, three times, and a pause.
dabbing() {
  local speed
  for speed in 1.5 1.6 1.45; do
    together <(take scratch/Human/Slurp.mp3 trim 1.2 0.15 lowpass 2500 | fx speed "$speed" | swell 0.01 0.08) \
      <(crackle 0.1 300 1 bandpass 900 2q | swell 0.01 0.08 | fx gain -8) | lasting 0.3
  done
  rest 0.4
}

# A swab of cotton dipped into the bottle.
dip() { dabble | fx speed 1.2; }

# A quick brush through fur: bristles that catch, stroke after stroke.
brush_stroke() { crackle 0.3 250 1 bandpass 2500 1.5q highpass 900 | glide "$@" | swell 0.04 0.1; }
brushing() {
  brush_stroke 0.9 1.2 | lasting 0.36
  brush_stroke 0.85 1.1 | fx gain -2 | lasting 0.36
  brush_stroke 0.95 1.25 | fx gain -1 | lasting 0.4
}

# --- The germs.

# The germs' little dance: a bouncing tuba figure with a squeak on top, then a hop of rest.
germ_dance() {
  together <(notes 0:58 "C, z G, z C, z G, z" | fx gain -2) <(notes 0:78 "z2 g' z e' z g' z" | fx gain -8) | lasting 1.0
  rest 0.15
}

# The germs charge: a gnashing low run that keeps coming.
germ_attack() {
  notes 0:71 "C,^C,D,^D, E,^D,D,^C," | fx overdrive 8 0 tremolo 18 60 | lasting 1.0
  rest 0.12
}

# --- The park.

merry_go_round() {
  together <(notes 0:10 "c2e2g2 e2g2c'2 g2e2c2 d2f2b2" | lasting 3.0) <(creak | fx gain -12 pad 1.2) | lasting 3.0
  rest 0.15
}

# pivot_squeal SECONDS FROM_HZ TO_HZ: a dry pivot that squeals as it turns, its metal ticking under it.
pivot_squeal() {
  together <(synth "$1" sawtooth "$2-$3" bandpass "$3" 3q tremolo 31 55 | swell 0.04 0.1) \
    <(crackle "$1" 45 0.4 bandpass 2600 5q | fx gain -6)
}

# Up with a squeal, a soft bump at the bottom; then the other end.
seesaw() {
  pivot_squeal 0.45 520 640 | lasting 0.5
  one_bounce -2 | fx speed 0.7 | lasting 0.35
  pivot_squeal 0.45 600 500 | lasting 0.5
  one_bounce -4 | fx speed 0.65 | lasting 0.4
}

# Down the slide: a slide whistle falling, and the landing.
slide() {
  together <(notes 0:79 "c'6" | lasting 0.9 | glide 1.8 1.2 0.6 | swell 0.02 0.2) <(whoosh | fx gain -8)
  one_bounce -4
}

# The swing's chain creaks out and back.
swing_creak() { pivot_squeal 0.4 900 1150 | lasting 0.55; pivot_squeal 0.45 1050 850 | fx gain -3 | lasting 0.6; }

# A rope slaps the ground under hopping feet.
skipping() {
  local hop
  for hop in 1 2 3 4; do
    together <(whoosh | fx speed 2 gain -10) <(take scratch/Effects/Pop.wav speed 0.7 lowpass 3000 | fx gain -4 pad 0.18) |
      lasting 0.4
  done
}

# A kick of the ball outdoors: the thump of the foot, the ball's ring, and the air around it.
kick() {
  together <(synth 0.3 sine 180-70 fade l 0.002 0.3 0.28) <(one_step 2 1.3 | fx gain -4) \
    <(notes 0:47 "C," | lasting 0.4 | swell 0.002 0.3 | fx gain -8) | fx pad 0 0.3 reverb 40 50 60 | finish
}
# The ball lands on the grass and bounces off.
ball_hit() { one_bounce 0 | fx speed 1.2 pad 0 0.3 reverb 40 50 60 | finish; }

car_horn() { toot; rest 0.07; toot | lasting 0.35; }

# An engine that slows as the car pulls in, and the hand brake.
car_arrive() {
  engine 1.8 24 | glide 1.2 0.8 0.6 | swell 0.3 0.3
  take scratch/Effects/Rattle.wav trim 0 0.2 speed 0.6 lowpass 3000 | fx gain -6
}
car_idle() { engine 4.24 12 | seamless; }

# The hair dryer: its air, the hum of the little motor that drives it and the whine of its fan.
hair_dryer() {
  together <(noise 3 highpass 200 lowpass 1500 equalizer 400 10q 12 equalizer 800 14q 8 | fx gain -4) \
    <(synth 3 sawtooth 230 lowpass 2400 tremolo 5 10) <(synth 3 sine 1840 tremolo 5 10 | fx gain -12) | seamless
}

# A summer park: a breeze in the leaves, and birds now and then.
summer_park() {
  together <(noise 5.2 bandpass 500 0.6q tremolo 0.4 40 | fx gain -16) <(
    rest 0.6
    birdsong | lasting 4.6
  ) | seamless
}

# --- The pets at the clinic.

# The dog's bounce: a spring in four paws, with a pause at the top.
dog_jump() { one_bounce 0 | fx speed 0.8 | lasting 0.3; hop | fx speed 1.3 gain -4; rest 0.2; }
# A dog's whine: a thin tone through the nose that rises, wavers and falls, twice.
whine_once() { synth "$1" sawtooth 620 lowpass 2600 bandpass 1100 1q | glide "${@:2}" | swell 0.06 0.2; }
whine() {
  whine_once 0.7 1.0 1.35 1.25 1.4 1.0 | lasting 0.8
  whine_once 0.9 1.1 1.45 1.3 0.85 | fx gain -2
}
yip() { bark | fx speed 1.35; }

# The bird drops and lands on the table.
bird_fall() { notes 0:79 "c''4" | lasting 0.6 | glide 1.3 0.6 | swell 0.01 0.15; one_bounce -3 | fx speed 1.6; }
bird_arrives() { wings | fx speed 1.3 | lasting 0.5; parrot_happy; }
# Pecking at seeds: little taps and a pleased chirp, then a pause.
pecking() {
  local speed
  for speed in 2.2 2.4 2.1; do crunch 2 | fx speed "$speed" | lasting 0.12; done
  chirp 1.1 1.3 | fx gain -4
  rest 0.3
}
# Wing beats, one after the other.
flapping() {
  local beat
  for beat in 1 2 3 4 5 6; do
    together <(noise 0.09 bandpass 600 1q | swell 0.005 0.08) <(crackle 0.09 200 1 bandpass 1800 2q | fx gain -8) |
      lasting 0.14
  done
  rest 0.08
}

# A pet's pitch of tones for the star row.
star_ping() { together <(notes 0:11 "$1") <(notes 0:9 "$1" | fx gain -6) | lasting 1.3 | swell 0.002 0.8; }
