#!/usr/bin/env bash
# Runs ctest in a sanitizer build and, when it fails, runs once more exactly the tests
# whose only fault was a crash of LeakSanitizer's tracer. The tracer (the helper that
# stops every thread for a leak check) crashes now and then at a checked exit with no
# leak behind it, on any machine:
#   Tracer caught signal 11: addr=0x... pc=0x... sp=0x...
#   ==N==LeakSanitizer has encountered a fatal error.
# A test is run again only when its output holds that crash once and nothing else went
# wrong: no other sanitizer line, no test failure, the program ended with a status (no
# timeout, no signal). In a death-test child the one failure is its exit status, and the
# crash must be the child's own, inside its captured output: a crash at the shard's check
# beside a failed child is a crash beside a real failure. A single other failure anywhere
# keeps the run red without a second try, and so does any failure of the second try. The
# second try takes the same ctest arguments (timeout, jobs, output) with --rerun-failed.
#   tools/tracer-rerun.sh <build-dir> [ctest arguments...]
#   tools/tracer-rerun.sh --lone-crash <output-file>   exit 0 when the output is such a crash
set -uo pipefail

# Exit 0 when the test output in file $1 is a lone tracer crash.
lone_crash() {
  awk '
    # The child output a death test shows: the lines after its "Actual msg:".
    msgAt && !childDone && NR > msgAt { if (/^\[  DEATH   \] /) childEnd = NR; else childDone = 1 }
    /Tracer caught signal [0-9]+/ { tracer++; if (!tracerAt) tracerAt = NR; tracerLine = $0; next }
    /LeakSanitizer has encountered a fatal error/ { fatal++; fatalAt = NR; next }
    /HINT: For debugging, try setting environment variable LSAN_OPTIONS/ { next }
    /HINT: LeakSanitizer does not work under ptrace/ { next }
    /Sanitizer|runtime error:/ { report++ }
    /: Failure$/ { failures++; failureAt = NR }
    failureAt && NR == failureAt + 1 && /^Death test: / { deathAt = NR }
    deathAt && !exitAt && /Result: died but not with expected exit code:/ { codeAt = NR }
    codeAt && NR == codeAt + 1 && /^ *Exited with exit status 1$/ { exitAt = NR }
    exitAt && !msgAt && /^Actual msg:/ { msgAt = NR }
    /^\[  FAILED  \] [^0-9 ]/ {
      name = $4
      if (!(name in failed)) { failed[name] = 1; names++ }
    }
    END {
      if (tracer != 1 || fatal != 1 || fatalAt < tracerAt || report) exit 1
      if (failures == 0 && names == 0) exit 0
      # A death-test child: the one failure is its exit status, and the crash is its own.
      if (failures == 1 && names == 1 && msgAt && msgAt < tracerAt && fatalAt <= childEnd)
        exit 0
      exit 1
    }' "$1"
}

if [ "${1:-}" = "--lone-crash" ]; then
  lone_crash "$2"
  exit
fi

dir=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ctest --test-dir "$dir" "$@" 2>&1 | tee "$tmp/console"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && exit 0

logs="$dir/Testing/Temporary"
[ -s "$logs/LastTestsFailed.log" ] || exit "$status"
names=()
while IFS=: read -r _ name; do
  [ -n "$name" ] && names+=("$name")
done <"$logs/LastTestsFailed.log"
[ ${#names[@]} -gt 0 ] || exit "$status"
for name in "${names[@]}"; do
  # The test ended with a status of its own: not a timeout, not a signal.
  grep -Eq "Test +#[0-9]+: $name \.*\*\*\*Failed" "$tmp/console" || exit "$status"
  # Its output, from the full log of the run.
  awk -v name="$name" '
    $0 ~ "^[0-9]+/[0-9]+ Test: " && $3 == name { inTest = 1; next }
    inTest && /^Output:$/ { getline; out = 1; next }
    out && /<end of output>$/ { sub(/<end of output>$/, ""); if ($0 != "") print; exit }
    out { print }' "$logs/LastTest.log" >"$tmp/out"
  lone_crash "$tmp/out" || exit "$status"
  echo "tracer-rerun: $name failed only by the leak checker's tracer crash:" \
    "$(grep -m1 -o 'Tracer caught signal.*' "$tmp/out")"
done
echo "tracer-rerun: no other failure and no sanitizer report; running ${names[*]} once more"
ctest --test-dir "$dir" "$@" --rerun-failed
rc=$?
if [ "$rc" -eq 0 ]; then
  echo "tracer-rerun: the second run passed"
else
  echo "tracer-rerun: the second run failed too"
fi
exit "$rc"
