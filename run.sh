#!/usr/bin/env bash
# Builds the game (installing what it needs) and runs it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
source tools/build-options.sh
cmake -S . -B build -G Ninja "${BUILD_OPTIONS[@]}"
cmake --build build --target saddlebrook
exec build/game/saddlebrook
