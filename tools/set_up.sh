# Shared by ./play and ./check, which source it from the project's folder.

# Installs those of the Debian packages in tools/packages.txt that are missing.
install_packages() {
  local package missing=() as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done <tools/packages.txt
  ((${#missing[@]} > 0)) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "Brightvale is built on Debian 12. Elsewhere, install what tools/packages.txt lists and use the CMake presets." >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
# The compiler refuses a precompiled header once a library header that it read has changed, which ninja does not see
# when the header's date went back, as a system update can do. The precompiled headers are then made afresh.
build() {
  local - preset=$1 folder=$2 output status=0
  set -o pipefail
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  output=$(mktemp)
  ninja -C "$folder" "$@" 2>&1 | tee "$output" || status=$?
  if ((status != 0)) && grep -q "has been modified since the precompiled header" "$output"; then
    echo "A library header has changed since the precompiled headers were made: making them afresh." >&2
    find "$folder" -name cmake_pch.hxx.pch -delete
    status=0
    ninja -C "$folder" "$@" || status=$?
  fi
  rm "$output"
  return "$status"
}
