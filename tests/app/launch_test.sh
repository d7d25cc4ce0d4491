#!/usr/bin/env bash
# For each signal that asks the program to end (SIGTERM, SIGINT, SIGHUP), starts it,
# waits for its main window on the display, sends the signal and checks that
# the program closed its windows and ended cleanly (status 0, not killed by
# the signal, within 30 s).
set -u
exe=$1
# The program writes the ".pgp" association into the user's data folder at
# start: a folder of this run's own, removed at the end.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
# Other test programs may show windows titled "Vexilon" on the same display at
# the same time: count only the windows of this program's class.
pattern='"Vexilon": ("vexilon"'
# The window tree; other programs' windows may vanish while it is read, which
# makes xwininfo fail: read again until one read succeeds.
tree() {
  local out
  for _ in $(seq 1 20); do
    if out=$(xwininfo -root -tree 2>/dev/null); then printf '%s\n' "$out"; return 0; fi
    sleep 0.05
  done
  return 1
}
# One start, ended by signal $1.
run() {
  local sig=$1 pid found count rc
  # A job started in the background of a script would ignore SIGINT: started
  # with the signal's default action, as from a terminal.
  env --default-signal="$sig" "$exe" &
  pid=$!
  found=0
  for _ in $(seq 1 100); do
    if tree | grep -qF "$pattern"; then found=1; break; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if [ "$found" != 1 ]; then
    echo "SIG$sig: main window did not appear"
    kill -9 "$pid" 2>/dev/null
    return 1
  fi
  # A start-up failure would show a message box titled like the program.
  sleep 1
  count=$(tree | grep -cF "$pattern")
  if [ "$count" != 1 ]; then
    echo "SIG$sig: expected only the main window, found $count windows titled Vexilon"
    kill -9 "$pid" 2>/dev/null
    return 1
  fi
  kill -"$sig" "$pid"
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "SIG$sig: the program did not end"
    kill -9 "$pid" 2>/dev/null
    wait "$pid"
    return 1
  fi
  wait "$pid"
  rc=$?
  [ "$rc" = 0 ] || { echo "SIG$sig: program ended with $rc"; return 1; }
  echo "SIG$sig: main window appeared and closed"
}
status=0
for sig in TERM INT HUP; do
  run "$sig" || status=1
done
exit "$status"
