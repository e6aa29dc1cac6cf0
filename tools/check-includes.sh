#!/usr/bin/env bash
# What compiling sources in batches can hide: a file that uses a header it does not include
# (an earlier file of its batch did), and two files whose local names clash once they share
# a batch. Not run by CI: the file-by-file build takes long.
#   tools/check-includes.sh [dir]    (build-includes/ in the project by default; a relative
#                                     dir is taken from where it is run; JOBS=4 compile jobs)
# 1. Every source, test and benchmark compiled on its own and without the precompiled
#    headers, so that each file compiles on its own, the standard headers it uses included.
# 2. The sources of each batched target (the build's batched-targets.txt) compiled as one,
#    for syntax only, in their order and reversed: a clash between two files shows whatever
#    batch they would share.
set -euo pipefail
dir=${1:-}
root=$(cd "$(dirname "$0")/.." && pwd)
case $dir in
  "") dir=$root/build-includes ;;
  /*) ;;
  *) dir=$PWD/$dir ;;
esac
cd "$root"
source tools/build-options.sh
cmake -S . -B "$dir" -G Ninja "${BUILD_OPTIONS[@]}" -DUNITY=OFF \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
status=0
cmake --build "$dir" -j"${JOBS:-4}" -- -k 0 || status=1

db="$dir/compile_commands.json"
if [ ! -f "$dir/batched-targets.txt" ]; then
  echo "== $dir/batched-targets.txt is missing: the build does not name its batched targets"
  exit 1
fi
mapfile -t targets < "$dir/batched-targets.txt"
for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  # In the compilation database each "command" line is followed by its "file" line.
  mapfile -t sources < <(grep -A1 "CMakeFiles/$target\.dir/" "$db" |
    sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p')
  if [ ${#sources[@]} -eq 0 ]; then
    echo "== $target: batched, but the build compiles no source of it"
    status=1
    continue
  fi
  # One of the target's commands, JSON escapes undone, compiling the whole batch instead:
  # without its output and source, and without the dependency file it would write over.
  command=$(grep -m1 "CMakeFiles/$target\.dir/" "$db" |
    sed -E -e 's/^ *"command": "(.*)",$/\1/' -e 's/\\(.)/\1/g' -e 's/ -o [^ ]* -c [^ ]*$//' \
      -e 's/ -MD( |$)/\1/g' -e 's/ -M[TF] [^ ]*//g')
  for order in forward reversed; do
    batch="$dir/check-includes-$target-$order.cpp"
    if [ "$order" = forward ]; then
      printf '#include "%s"\n' "${sources[@]}" > "$batch"
    else
      printf '#include "%s"\n' "${sources[@]}" | tac > "$batch"
    fi
    echo "== $target: ${#sources[@]} sources as one, $order"
    (cd "$dir" && eval "$command -fsyntax-only $batch") || status=1
  done
done
[ $status -eq 0 ] && echo "== every file compiles on its own; no local names clash"
exit $status
