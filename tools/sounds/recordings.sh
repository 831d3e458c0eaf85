# The recordings come in the packages of applications that nobody should have to install, so the packages are
# only downloaded, and their sounds unpacked into $recordings/<package>. See CREDITS.md.

declare -rA recording_folders=(
  [scratch]=usr/share/scratch/Media/Sounds
  [tuxpaint-data]=usr/share/tuxpaint/sounds
  [minetest-data]=usr/share/games/minetest/games/minetest_game/mods
)

# Downloads into the current folder. A system without package lists gets private ones, which needs no root.
download_package() {
  apt-get -qq download "$1" 2>/dev/null && return
  local private=(-qq -o "Dir::State::Lists=$PWD/lists" -o "Dir::Cache=$PWD/lists" -o Debug::NoLocking=1)
  mkdir -p lists/partial
  apt-get "${private[@]}" update
  apt-get "${private[@]}" download "$1"
}

fetch_package() (
  unpacked=$(mktemp -d -p "$recordings")
  trap 'rm -rf "$unpacked"' EXIT
  cd "$unpacked"
  download_package "$1"
  dpkg-deb -x ./*.deb .
  dpkg-deb -f ./*.deb Version >"${recording_folders[$1]}/version"
  mv "${recording_folders[$1]}" "$recordings/$1"
)

fetch_recordings() (
  mkdir -p "$recordings"
  exec 9<"$recordings"
  flock 9 # several builds may share the cache
  for package in "${!recording_folders[@]}"; do
    [[ -d $recordings/$package ]] || fetch_package "$package"
  done
)
