#!/bin/bash
# renderer_test.sh SOUNDFONT SPARE_CACHE LEVEL_TOOL
set -eu
game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
mkdir "$game/tunes"

printf '%s\n' X:1 M:4/4 L:1/4 Q:1/4=120 K:C 'CDEF | GAB | c4 |' >"$game/tunes/short_bar.abc"
cat >"$game/sounds.txt" <<'LIST'
Sound     effect  click
Silent    effect  rest 1
Unknown   effect  click; no_such_recipe
Missing   effect  together <(click) <(take scratch/NoSuchFile.wav)
ShortBar  music   tune short_bar
Unheard   effect  lumi say "Banana!"
Unvoiced  effect  giggle
LIST

if bash "$(dirname "$0")/../../tools/sounds/render.sh" "$game/sounds.txt" "$game/out" "$(dirname "$1")" "$2" "$3" 2>"$game/log"; then
  echo "The render passed." && exit 1
fi
cat "$game/log"
grep -q '"Banana!" was heard as' "$game/log"
for fault in '2: cannot render Silent' '3: cannot render Unknown' '4: cannot render Missing' '5: cannot render ShortBar' \
  '6: cannot render Unheard' '7: cannot render Unvoiced'; do
  grep -q "sounds.txt:$fault" "$game/log"
done
[[ $(ls "$game/out") == Sound.ogg ]]
