#!/bin/bash
# helpers_test.sh SOUNDFONT SPARE_CACHE LEVEL_TOOL: a helper's name is defined once in all the recipe files; a
# second definition, in another file or the same one, fails the render and names where both stand.
set -eu
root=$(dirname "$0")/../..
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tools" "$tree/assets/common" "$tree/game"
cp -r "$root/tools/sounds" "$tree/tools/"
cp -r "$root/assets/common/sounds" "$tree/assets/common/"
echo 'Sound effect click' >"$tree/game/sounds.txt"

render() { bash "$tree/tools/sounds/render.sh" "$tree/game/sounds.txt" "$tree/out" "$(dirname "$1")" "$2" "$3"; }
render "$@"

# A second definition, and the places that the message must name.
faults=(
  'click() { notes 0:12 "c"; }' 'click is defined more than once: .*/extra.sh:1 .*/things.sh:[0-9]+$'
  $'lullaby() { rest 1; }\n  lullaby() { rest 2; }' 'lullaby is defined more than once: .*/extra.sh:1 .*/extra.sh:2$'
)
for ((i = 0; i < ${#faults[@]}; i += 2)); do
  echo "${faults[i]}" >"$tree/assets/common/sounds/extra.sh"
  if render "$@" 2>"$tree/log"; then
    echo "The render passed with: ${faults[i]}" && exit 1
  fi
  cat "$tree/log"
  grep -qE "${faults[i + 1]}" "$tree/log"
done
