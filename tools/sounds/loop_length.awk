# Reads mftext's listing of a tune in one tempo and metre, and prints its length in samples, in whole bars.
BEGIN { FS = "[ =/]+" }

/^Header/ { ticks_per_quarter = $NF }
/Tempo/ { seconds_per_quarter = $NF / 1e6 }
/Time signature/ { quarters_per_bar = 4 * $5 / $6 }
/Note on/ && $2 > last_note { last_note = $2 }

END {
  bars = int(last_note / ticks_per_quarter / quarters_per_bar) + 1
  printf "%d\n", bars * quarters_per_bar * seconds_per_quarter * rate + 0.5
}
