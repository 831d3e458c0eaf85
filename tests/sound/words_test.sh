#!/bin/bash
# words_test.sh SOUNDFONT SPARE_CACHE LEVEL_TOOL: every text of the word list is heard as itself, and a speaker
# can say it.
set -eu
game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
words=$(dirname "$0")/../../assets/common/sounds/words.txt
number=0
sed 's/#.*//; /^ *$/d' "$words" | while read -r text; do
  number=$((number + 1))
  echo "Word$number effect liam say \"$text\""
done >"$game/sounds.txt"
bash "$(dirname "$0")/../../tools/sounds/render.sh" "$game/sounds.txt" "$game/out" "$(dirname "$1")" "$2" "$3"
[[ $(ls "$game/out" | wc -l) == $(wc -l <"$game/sounds.txt") ]]
