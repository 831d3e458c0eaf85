# Prints SoX's text format: clicks at `per_second` on average, spaced evenly when `jitter` is 0 and at random
# when it is 1, each of a random sign and a size of which the larger are rarer.
BEGIN {
  srand(seed)
  print "; Sample Rate " rate
  print "; Channels 1"
  gap = rate / per_second
  next_click = gap * (jitter ? -log(1 - rand()) : 0.5)
  for (frame = 0; frame < int(seconds * rate); frame++) {
    value = 0
    if (frame >= next_click) {
      value = (0.1 + 0.9 * rand() ^ 3) * (rand() < 0.5 ? -1 : 1)
      next_click += gap * (1 - jitter + jitter * -log(1 - rand()))
    }
    print 0, value
  }
}
