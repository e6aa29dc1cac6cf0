#!/usr/bin/env bash
# The sanitizer run is green only when the tests that check the sanitizer build itself ran
# there and passed. They skip outside that build, so a lost define (or a lost test) would
# otherwise leave a run that checks nothing and says nothing.
#   tools/sanitizer-tests-ran.sh <build-dir>
#       runs those tests from the build's headless test program; exit 1, naming each test
#       that did not run and pass
#   tools/sanitizer-tests-ran.sh --judge <output-file>
#       the same verdict on a test program's output
set -uo pipefail

TESTS=(
  SanitizerBuildDeathTest.EachKindOfFileReportsUndefinedBehaviour
  SanitizerBuildTest.EveryFileIsCompiledWithEveryCheck
)

# Prints each test of TESTS that did not pass in the output in file $1; exit 1 when any.
judge() {
  local name missing=0
  for name in "${TESTS[@]}"; do
    # Passed: its own OK line, and neither skipped nor failed anywhere in the output.
    if ! grep -qE "^\[       OK \] ${name//./\\.} \([0-9]+ ms\)$" "$1" ||
      grep -qE "^\[  (SKIPPED|FAILED) \] ${name//./\\.}( |$)" "$1"; then
      if grep -qE "^\[  SKIPPED \] ${name//./\\.}( |$)" "$1"; then
        echo "sanitizer-tests-ran: $name was skipped"
      elif grep -qE "^\[ RUN      \] ${name//./\\.}$" "$1"; then
        echo "sanitizer-tests-ran: $name did not pass"
      else
        echo "sanitizer-tests-ran: $name did not run"
      fi
      missing=1
    fi
  done
  return "$missing"
}

if [ "${1:-}" = "--judge" ]; then
  judge "$2"
  exit
fi

dir=$1
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
filter=$(IFS=:; echo "${TESTS[*]}")
# The suite has checked for leaks already; a tracer crash here would only hide the verdict.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX \
  "$dir/tests/unit_tests" --gtest_filter="$filter" >"$tmp" 2>&1
status=$?
if ! judge "$tmp"; then
  echo "sanitizer-tests-ran: the sanitizer build's own tests did not all run and pass" \
    "(build $dir); their output:"
  cat "$tmp"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "sanitizer-tests-ran: the test program ended with status $status; its output:"
  cat "$tmp"
  exit 1
fi
