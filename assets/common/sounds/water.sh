# Water and what is done with it.

# slosh 1|2|3 START SECONDS
slosh() {
  take "minetest-data/default/sounds/default_water_footstep.$1.ogg" trim "$2" "$3" lowpass 7000 | swell 0.03 0.25
}

drip() { take scratch/Effects/WaterDrop.mp3 trim 0.05 lowpass 5000; }
ripples() { take scratch/Effects/Ripples.wav highpass 300; }

splash() { together <(take scratch/Effects/Plunge.wav trim 0.33 0.9 highpass 150 | swell 0.005 0.5) <(slosh 3 0.6 0.9); }

splashing() {
  slosh 1 0.55 0.6 | lasting 0.7
  slosh 3 0.65 0.5 | fx speed 1.15 gain -2 | lasting 0.6
  slosh 2 0.6 0.7 | fx gain -1 | lasting 0.95
}

dabble() { together <(slosh 2 0.6 0.55 | fx speed 1.3) <(drip | fx speed 1.2 gain -5 pad 0.12); }
# Two strokes over a bed of ripples, the seam at the first stroke, so that it wraps as the strokes follow.
paddling() {
  together <(ripples | fx trim 0.1 | seamless | lasting 1.6) <(
    slosh 2 0.35 0.75 | fx gain -3 | lasting 0.8
    slosh 1 0.55 0.6 | fx gain -5 | lasting 0.8
  )
}

fish_leap() {
  together <(drip) <(slosh 3 0.65 0.45 | fx speed 1.3 gain -2 pad 0.25) | lasting 1.4
}

running_water() { take scratch/Effects/WaterRunning.mp3 trim 0.1 1.55 lowpass 4500; }
filling() { together <(running_water) <(ripples | lasting 1.55 | fx gain -2) | seamless; }

# The note rises as the vessel fills.
pour() { together <(running_water | fx gain -3) <(bubbles_from 0.8 1.5) | glide 0.9 1.5 | lasting 0.95 | swell 0.04 0.25; }

bubbles_from() { take scratch/Effects/Bubbles.wav trim "$1" "$2" highpass 200; }
bubbles() { bubbles_from 0.6 3.1 | fx speed 1.15 | seamless; }

shower() {
  together <(take minetest-data/env_sounds/sounds/env_sounds_water.1.ogg trim 1.5 3 highpass 400) \
    <(noise 3 sinc 1500-6500 | fx gain -5) | fx lowpass 6500 | seamless
}

squirt() {
  together <(take scratch/Human/Slurp.mp3 trim 1.2 0.25 lowpass 3000 | glide 1.5 0.8 | swell 0.02 0.08) \
    <(drip | fx speed 1.3 gain -3 pad 0.1)
}

# Foam squelches under rubbing hands: small wet pops that ring low, and bubbles bursting.
lather() {
  together <(crackle 2.24 120 1 bandpass 1400 2q tremolo 3 85) <(crackle 2.24 40 1 bandpass 600 4q | fx gain -4) \
    <(bubbles_from 0.2 3.8 | fx speed 1.7 gain -3 | lasting 2.24) | seamless
}

# A glass bowl rocks, and the water in it.
bowl_rocking() {
  together <(slosh 1 0.4 1.4 | fx tremolo 4 60) <(
    for speed in 1 0.94 1 0.94; do
      take minetest-data/default/sounds/default_glass_footstep.ogg highpass 600 speed "$speed" | lasting 0.25
    done | fx gain -5
  )
}
