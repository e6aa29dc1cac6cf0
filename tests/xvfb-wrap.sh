#!/usr/bin/env bash
# Runs a command on a private Xvfb server, so parallel picture tests never share a
# pointer, focus or server reset. The server picks its own free display number.
# XVFB_SCREEN sets the screen (1024x768x24 when unset).
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  exec "$@"  # no Xvfb: use whatever display there is
fi
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -noreset -nolisten tcp 3>"$fdfile" 2>/dev/null &
server=$!
for _ in $(seq 1 1200); do  # up to a minute on a busy machine
  [ -s "$fdfile" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
display=$(head -n 1 "$fdfile")
rm -f "$fdfile"
if [ -z "$display" ]; then
  kill "$server" 2>/dev/null
  echo "xvfb-wrap: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
rc=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $rc
