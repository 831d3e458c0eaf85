# Resamples SoX's text format at a speed that moves evenly through `speeds`.
!/^;/ { sample[count++] = $2 }

END {
  spans = split(speeds, speed) - 1
  print "; Sample Rate " rate
  for (at = 0; at < count - 1; at += between(speed[span + 1], speed[span + 2], progress - span)) {
    progress = at / count * spans
    span = int(progress)
    print 0, between(sample[int(at)], sample[int(at) + 1], at - int(at))
  }
}

function between(from, to, share) { return from + (to - from) * share }
