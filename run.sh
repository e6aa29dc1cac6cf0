#!/usr/bin/env bash
# Builds the game (installing what it needs) and runs it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target saddlebrook
exec build/game/saddlebrook
