#!/usr/bin/env bash
# Builds and runs the whole test suite (installing what it needs). Window and picture
# tests run on private Xvfb servers (tests/xvfb-wrap.sh) with Mesa's software OpenGL;
# sound uses OpenAL's null output.
#   ./test.sh             normal build in build/
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-san/
#   extra arguments go to ctest (e.g. -L unit)
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
dir=build
# The same options as run.sh's, so the two share one build.
source tools/build-options.sh
opts=("${BUILD_OPTIONS[@]}")
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  shift
  sanitize=1
  dir=build-san
  # Line tables only: enough for the sanitizers' stack traces, at a fraction of the cost.
  # The game at -O1, as the sanitizers' makers advise: the flows spend their time in its
  # checked code, which runs far slower unoptimised.
  opts=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" -DSANITIZE=ON -DBUILD_BENCH=OFF)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}"
cmake --build "$dir"
export ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1
if [ "$sanitize" = 1 ]; then
  # A test whose one fault was a crash of the leak checker's tracer runs once more.
  tools/tracer-rerun.sh "$dir" --output-on-failure -j"$(nproc)" "$@"
  # Whatever ctest was asked to run, the tests of the build's own checks run here and must pass.
  tools/sanitizer-tests-ran.sh "$dir"
else
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "$@"
fi
