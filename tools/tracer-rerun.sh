#!/usr/bin/env bash
# Runs ctest in a sanitizer build and, when it fails, runs once more exactly the shards
# whose only fault was a crash of LeakSanitizer's tracer at their own final check. The
# tracer (the helper that stops every thread for a leak check) has crashed now and then at
# a checked exit with no leak behind it:
#   Tracer caught signal 11: addr=0x... pc=0x... sp=0x...
#   ==N==LeakSanitizer has encountered a fatal error.
# A shard is run again only when every one of its tests passed (gtest's "[  PASSED  ]"
# summary, no failure anywhere) and the crash comes once after that summary, at the
# shard's own check, with no other sanitizer line, and the shard ended with a status (no
# timeout, no signal): such a crash can hide nothing. A crash inside a death-test child
# fails the run with a line naming the test and the crash: the child's exit status was
# wrong, so its own checks were never read. Anything else keeps the run red without a
# second try, and so does any failure of the second try, which takes the same ctest
# arguments (timeout, jobs, output) with --rerun-failed.
#   tools/tracer-rerun.sh <build-dir> [ctest arguments...]
#   tools/tracer-rerun.sh --lone-crash <output-file>
#       exit 0 when the output is such a crash at the shard's check; 2, printing the test,
#       when the tracer crashed inside a death-test child; 1 otherwise
set -uo pipefail

# Judges the test output in file $1 (see --lone-crash above).
lone_crash() {
  awk '
    /^\[ RUN      \] / { test = $4 }
    /^\[  DEATH   \] .*Tracer caught signal [0-9]+/ { if (!childTest) childTest = test }
    /Tracer caught signal [0-9]+/ { tracer++; if (!tracerAt) tracerAt = NR; next }
    /LeakSanitizer has encountered a fatal error/ { fatal++; fatalAt = NR; next }
    /HINT: For debugging, try setting environment variable LSAN_OPTIONS/ { next }
    /HINT: LeakSanitizer does not work under ptrace/ { next }
    /Sanitizer|runtime error:/ { report++ }
    /: Failure$/ { failures++ }
    /^\[  FAILED  \] / { failed++ }
    /^\[  PASSED  \] [0-9]+ tests?\.$/ { passedAt = NR }
    END {
      if (childTest) { print childTest; exit 2 }
      if (tracer != 1 || fatal != 1 || fatalAt < tracerAt || report) exit 1
      if (failures || failed || !passedAt || tracerAt < passedAt) exit 1
      exit 0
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
rerun=1
for name in "${names[@]}"; do
  # Its output, from the full log of the run.
  awk -v name="$name" '
    $0 ~ "^[0-9]+/[0-9]+ Test: " && $3 == name { inTest = 1; next }
    inTest && /^Output:$/ { getline; out = 1; next }
    out && /<end of output>$/ { sub(/<end of output>$/, ""); if ($0 != "") print; exit }
    out { print }' "$logs/LastTest.log" >"$tmp/out"
  verdict=$(lone_crash "$tmp/out")
  case $? in
    0) ;;
    2)
      echo "tracer-rerun: $name: the leak checker's tracer crashed inside the death-test" \
        "child of $verdict ($(grep -m1 -o 'Tracer caught signal.*' "$tmp/out")):" \
        "the child's own checks went unread, so the run fails"
      rerun=0
      continue
      ;;
    *)
      rerun=0
      continue
      ;;
  esac
  # The shard ended with a status of its own: not a timeout, not a signal.
  if ! grep -Eq "Test +#[0-9]+: $name \.*\*\*\*Failed" "$tmp/console"; then
    rerun=0
    continue
  fi
  echo "tracer-rerun: $name failed only by the leak checker's tracer crash at its final" \
    "check, after every test passed: $(grep -m1 -o 'Tracer caught signal.*' "$tmp/out")"
done
[ "$rerun" = 1 ] || exit "$status"
echo "tracer-rerun: no other failure and no sanitizer report; running ${names[*]} once more"
ctest --test-dir "$dir" "$@" --rerun-failed
rc=$?
if [ "$rc" -eq 0 ]; then
  echo "tracer-rerun: the second run passed"
else
  echo "tracer-rerun: the second run failed too"
fi
exit "$rc"
