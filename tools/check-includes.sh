#!/usr/bin/env bash
# What compiling sources in batches can hide: a file that uses a header it does not include
# (an earlier file of its batch did), and two files whose local names clash once they share
# a batch. Not run by CI: the file-by-file build takes long.
#   tools/check-includes.sh [dir]    (build-includes/ by default; JOBS=4 compile jobs)
# 1. Every source, test and benchmark compiled on its own and without the precompiled
#    headers, so that each file includes what it uses, the standard headers too.
# 2. The sources of each batched target compiled as one, for syntax only, in their order and
#    reversed: a clash between two files shows whatever batch they would share.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-includes}
source tools/build-options.sh
cmake -S . -B "$dir" -G Ninja "${BUILD_OPTIONS[@]}" -DUNITY=OFF \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
status=0
cmake --build "$dir" -j"${JOBS:-4}" -- -k 0 || status=1

db="$dir/compile_commands.json"
for target in game test_support unit_tests gl_tests; do
  # In the compilation database each "command" line is followed by its "file" line.
  mapfile -t sources < <(grep -A1 "CMakeFiles/$target\.dir/" "$db" |
    sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p')
  [ ${#sources[@]} -gt 0 ] || continue
  # One of the target's commands, JSON escapes undone, compiling the whole batch instead.
  command=$(grep -m1 "CMakeFiles/$target\.dir/" "$db" |
    sed -e 's/^ *"command": "\(.*\)",$/\1/' -e 's/\\\(.\)/\1/g' -e 's/ -o [^ ]* -c [^ ]*$//')
  for order in forward reversed; do
    batch="$PWD/$dir/check-includes-$target-$order.cpp"
    if [ "$order" = forward ]; then
      printf '#include "%s"\n' "${sources[@]}" > "$batch"
    else
      printf '#include "%s"\n' "${sources[@]}" | tac > "$batch"
    fi
    echo "== $target: ${#sources[@]} sources as one, $order"
    (cd "$dir" && eval "$command -fsyntax-only $batch") || status=1
  done
done
[ $status -eq 0 ] && echo "== every file includes what it uses; no local names clash"
exit $status
