#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its data generator need: only the
# missing ones, and nothing already installed is upgraded. Does nothing when all of them
# are present. FORCE_APT=1 (CI, a clean machine) installs the whole list.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libglew-dev
  libfreetype-dev libpng-dev libjpeg-dev libvorbis-dev libogg-dev libopenal-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${FORCE_APT:-0}" = 1 ]; then
  missing=("${PACKAGES[@]}")
elif [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-upgrade "${missing[@]}"
