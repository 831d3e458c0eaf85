# Animals.

# --- The kitten.

mew() { take scratch/Animal/Kitten.wav lowpass 5000 | swell 0.02 0.1; }
short_mew() { take scratch/Animal/Cat.mp3 trim 0.06 lowpass 4000; }
meow() { take scratch/Animal/Meow.wav | swell 0.03 0.12; }

mew_asking() { short_mew | glide 0.8 0.85 1.7; }
mew_uneasy() { meow | glide 1.15 1.2 0.9 | fx tremolo 8 35; }
mew_cross() { meow | glide 0.8 1.1 0.95 0.65 | fx tremolo 32 55; }

mew_refusing() {
  short_mew | fx speed 1.05 tempo -s 1.6
  rest 0.04
  short_mew | glide 0.95 0.72 | fx tempo -s 1.3
}

mew_crying() {
  mew | glide 1.0 1.08 0.9 | fx tremolo 7 35
  rest 0.2
  mew | glide 0.95 0.98 0.78 | fx tremolo 7 45 gain -2
}

# A rolled "brrp", then two quick mews.
mew_happy() {
  meow | lasting 0.24 | glide 0.85 1.35 | fx tremolo 26 90 gain -2
  rest 0.04
  short_mew | fx speed 1.1 tempo -s 1.9
  short_mew | fx speed 1.22 tempo -s 1.4
}

growl() { meow | glide 0.5 0.62 0.48 | fx tremolo 27 95 lowpass 1500 | swell 0.08 0.3; }

yawn() {
  meow | fx tempo -s 0.6 | glide 0.95 1.35 1.0 0.7 | fx lowpass 2000 | swell 0.2 0.5
  noise 0.35 bandpass 900 1q | swell 0.08 0.25 | fx gain -16
}

# purr_breath SECONDS FLUTTER_HZ PITCH_HZ: high enough for a small speaker.
purr_breath() { noise "$1" bandpass "$3" 1q lowpass 1200 tremolo "$2" 100 tremolo "$2" 100 | swell 0.35 0.45; }

purr() {
  purr_breath 1.0 27 420 | fx gain -3
  rest 0.1
  purr_breath 1.3 23 300
  rest 0.5
}

# --- Birds.

tweet() { take scratch/Animal/Bird.wav highpass 1200 | swell 0.01 0.06; }
# chirp SPEED...: the tweet's sharp turn alone.
chirp() { take scratch/Animal/Bird.wav trim 0.05 0.13 highpass 1200 | glide "$@" | swell 0.015 0.03; }

birdsong() {
  chirp 0.8 1.1 | lasting 0.2
  chirp 0.8 1.1 | lasting 0.2
  tweet | lasting 0.55
  for _ in 1 2 3 4; do chirp 1.0 1.25 | fx gain -3; done
  tweet | glide 0.8 1.2 | lasting 0.9
  chirp 1.1 0.9 | lasting 0.22
  chirp 0.95 0.8 | lasting 0.22
  tweet | glide 0.75 1.1 | lasting 1.3
}

bird_laugh() {
  local speed
  for speed in 1.2 1.15 1.08 1.0 0.93 0.86; do chirp "$speed" "$speed" | lasting 0.13; done
  tweet | glide 0.8 1.25
}

bird_scold() {
  local speed
  for speed in 1.7 1.8 1.7 1.5; do
    take scratch/Animal/Duck.wav speed "$speed" lowpass 4500 | lasting 0.19
  done
}

caw() {
  take scratch/Animal/Duck.wav trim 0 0.19 tempo 0.6 | glide 1.1 1.25 0.95 | swell 0.02 0.08 | lasting 0.45
  take scratch/Animal/Duck.wav trim 0 0.19 tempo 0.55 | glide 1.05 1.2 0.85 | swell 0.02 0.1 | lasting 1.5
}

cuckoo() { notes 0:79 "g3/2 z/ e3"; }

# --- Small creatures.

squeak() { take scratch/Animal/Kitten.wav trim 0.03 0.25 lowpass 2500 | glide "$@" | swell 0.02 0.04; }

# A twitching nose: three quick sniffs, as loud as each other.
sniffing() {
  sniff
  rest 0.04
  sniff
  rest 0.04
  sniff
}

bunny_squeaks() {
  squeak 1.5 2.0 | lasting 0.2
  squeak 1.6 2.1 | lasting 0.2
  squeak 1.5 2.3 1.9
}

# --- The dog.

bark() { take scratch/Animal/Dog1.wav lowpass 5000 | lasting 0.45 | swell 0.005 0.12; }
barking() {
  bark
  rest 0.08
  bark | fx speed 1.06
}
# A low grumble, not a snarl: the toddler is in charge. A muffled start of a bark, then the voiced rumble of a
# small dog's throat, rolling as an "rrr" rolls.
dog_grumble() {
  take scratch/Animal/Dog2.wav lowpass 1200 speed 0.8 | swell 0.005 0.1 | fx gain -6
  synth 0.9 sawtooth 115 lowpass 1400 bandpass 480 1.2q | glide 1.0 0.95 1.05 0.9 | fx tremolo 26 85 | swell 0.1 0.35
}

# --- The parrot.

parrot_yes() { chirp 1.1 1.5 | fx speed 1.1; }
parrot_no() { chirp 1.3 0.8 0.7; }
parrot_fret() { chirp 1.0 1.1 0.85 | fx tremolo 9 40; }
parrot_sob() {
  chirp 0.9 0.75 | fx tremolo 7 45
  rest 0.12
  chirp 0.85 0.7 | fx tremolo 7 45 gain -2
}
parrot_happy() {
  chirp 1.2 1.6
  chirp 1.4 1.8 | fx gain -2
}
# One downstroke of a wing: the feathers' rustle, and the push of air under it.
wing_beat() {
  together <(crackle 0.1 600 1 bandpass 800 1.5q | swell 0.01 0.08) \
    <(crackle 0.1 150 1 bandpass 2600 2q | swell 0.01 0.07 | fx gain -7) \
    <(synth 0.08 sine 160-90 fade l 0.01 0.08 0.06 | fx gain -6) | fx gain "$1"
}
# A bird flying in: quick beats that slow as it comes to land.
wings() {
  local gap
  for gap in 0.09 0.09 0.1 0.1 0.11 0.12 0.14; do wing_beat 0 | lasting "$gap"; done
  wing_beat -3 | lasting 0.2
}
# A wet coat shaken dry: drops flung off in a quick spray, and the flap of the coat.
shake_off() {
  local speed beat
  together <(for speed in 1.9 2.4 1.6 2.2 2.8 1.8 2.5 2.0 2.9 1.7; do drip | fx speed "$speed" | lasting 0.045; done) \
    <(for beat in 1 2 3 4; do wing_beat -8 | lasting 0.1; done) | fx pad 0 0.3 reverb 15 50 25 | finish
}
# A cold bird: its beak chatters and its feathers tremble, and now and then it gives a small shaky peep.
shivering() {
  together <(crackle 1.6 17 0.15 bandpass 2300 4q highpass 900) \
    <(crackle 1.6 60 1 bandpass 1400 2q tremolo 9 90 | fx gain -8) \
    <(rest 0.5 && chirp 1.0 1.1 0.9 | fx tremolo 11 50 gain -6 | lasting 1.1) | seamless
}
