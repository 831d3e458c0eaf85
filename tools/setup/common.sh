# Shared by ./run, ./test and .ci/run, which source it from the project's root.

# install_packages LIST...: installs what is missing of the Debian packages named in those files.
install_packages() {
  local wanted package missing=() as_root=()
  wanted=$(sed 's/#.*//' "$@")
  if ! command -v apt-get >/dev/null; then
    echo "This is no Debian system, so nothing is installed. The build needs the likes of:" $wanted
    return
  fi
  for package in $wanted; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo. As root, run: apt-get update && apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# As many jobs as there are cores, but no more than there are gigabytes for. JOBS sets another number.
job_count() {
  if [[ -n ${JOBS:-} ]]; then
    echo "$JOBS"
    return
  fi
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) + 1 }' /proc/meminfo)
  echo $((cores < gigabytes ? cores : gigabytes))
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  if (($# > 0)) || [[ ! -f $folder/build.ninja ]]; then cmake -G Ninja -B "$folder" "$@"; fi
  cmake --build "$folder" --target "$target" --parallel "$(job_count)"
}
