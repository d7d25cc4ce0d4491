#!/usr/bin/env bash
# The watcher of the memory tests' runs (watched_run.sh) on small commands, with
# a standstill of 2 s: a run that ends by itself answers its own status and
# output; one busy past a wall limit of 4 s, itself or through a process it
# started, is killed at the wall limit (124), not taken for a hang; one asleep,
# itself or through a process it started, is killed for its standstill (125)
# under a wall limit far above it; one ended by a signal answers 128 + the
# signal. With --until, a run waiting after its outcome is closed by SIGTERM
# and answers its own status; one that ignores SIGTERM is killed for its
# standstill, counted from the SIGTERM; and one idle for longer than the
# standstill before its outcome is answered, then slow to close, answers its
# own status. Killing takes the processes it started along.
# A loaded machine (a load of 100 on 8 cores) makes every run slower, the
# command's start and each of the watcher's samples: verdicts are checked by
# status and the watcher's line, and times only from below.
# Usage: watched_run_test.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/watched_run.sh"
WATCH_EVERY=0.1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
# The watcher's line in file $1 (the first that starts with "watched:") in
# `said`, its figures of CPU and wall time, which a busy machine changes, as
# N and T.
watcher_said() {
  local line tail=', ([0-9]+)\.[0-9][0-9] s of CPU time in [0-9]+ s: killed$'
  said=""
  while read -r line; do
    [ "${line#watched:}" = "$line" ] && continue
    said=$line
    [[ $line =~ $tail ]] && said="${line%"${BASH_REMATCH[0]}"}, N s of CPU time in T s: killed"
    break
  done <"$1"
}
fail() {
  echo "$*"
  failed=1
}

# name|command (bash)|WATCH_STILL and WATCH_WALL|status|least seconds|ended_badly's line|the watcher's
# line, its figures of CPU and wall time as N and T.
# The busy runs are killed at a wall limit twice their standstill, which a
# busy loop, given some CPU time every second however loaded the machine,
# never reaches. The asleep runs' wall limit is far above their standstill: a
# loaded machine takes seconds to start the command, its CPU time moving all
# the while. The runs that end by themselves have limits they never meet.
cases=(
  "ends|echo said; exit 0|10 60|0|0||"
  "fails|echo said; exit 3|10 60|3|0|fails: exit 3|"
  "busy|while :; do :; done|2 4|124|4|busy: still running after the wall limit of 4 s (killed)|watched: still running after 4 s, N s of CPU time in T s: killed"
  "busy_below|bash -c 'echo \$\$ >\"\$0\"; while :; do :; done' \"\$DIR/busy_below.pid\"; :|2 4|124|4|busy_below: still running after the wall limit of 4 s (killed)|watched: still running after 4 s, N s of CPU time in T s: killed"
  "asleep|exec sleep 1000|2 60|125|2|asleep: hung: its CPU time stood still for 2 s (killed)|watched: its CPU time stood still for 2 s, N s of CPU time in T s: killed"
  "asleep_below|sleep 1000 & echo \$! >\"\$DIR/asleep_below.pid\"; wait|2 60|125|2|asleep_below: hung: its CPU time stood still for 2 s (killed)|watched: its CPU time stood still for 2 s, N s of CPU time in T s: killed"
  "signal|kill -SEGV \$\$|10 60|139|0|signal: ended by signal 11|"
)

# Each case in the background, its output, standard error, status and
# milliseconds in files of its own, while the cases of --until run here.
export DIR=$dir
for c in "${cases[@]}"; do
  IFS='|' read -r name command limits _ <<<"$c"
  (
    read -r WATCH_STILL WATCH_WALL <<<"$limits"
    watch_clock
    start=$watch_ms
    watched bash -c "$command" >"$dir/$name.out" 2>"$dir/$name.err"
    status=$?
    watch_clock
    echo "$status $((watch_ms - start))" >"$dir/$name.ended"
  ) &
done

# --until: the run shows its outcome (a file) and then waits, with no CPU
# time, for SIGTERM; the function runs in this shell and notes when it
# answered (the SIGTERM follows) in `answered`.
WATCH_STILL=2
WATCH_WALL=60
seen=""
answered=0
shown() {
  [ -e "$dir/shown" ] || return 1
  seen=yes
  watch_clock
  answered=$watch_ms
}
# Its sleep starts before the outcome shows, for the SIGTERM to find it.
watched --until shown bash -c 'trap "kill \$!; exit 7" TERM; sleep 1000 & : >"$DIR/shown"; wait' \
  2>"$dir/until.err"
got=$?
[ "$got" = 7 ] || fail "until: status $got, expected 7 (its own, on SIGTERM)"
[ "$seen" = yes ] || fail "until: the function's variable was not set in the caller's shell"
[ -s "$dir/until.err" ] && fail "until: the watcher said \"$(<"$dir/until.err")\""
# The same, SIGTERM ignored once the outcome shows: its end stands still,
# killed no sooner than the standstill after the SIGTERM.
rm -f "$dir/shown"
watched --until shown bash -c 'trap "" TERM; : >"$DIR/shown"; exec sleep 1000' 2>"$dir/ignored.err"
got=$?
watch_clock
ms=$((watch_ms - answered))
[ "$got" = 125 ] || fail "until, SIGTERM ignored: status $got, expected 125"
[ "$ms" -ge 2000 ] || fail "until, SIGTERM ignored: killed $ms ms after the SIGTERM, expected 2 s or more"
watcher_said "$dir/ignored.err"
[ "$said" = "watched: its CPU time stood still for 2 s after SIGTERM, N s of CPU time in T s: killed" ] ||
  fail "until, SIGTERM ignored: the watcher said \"$said\""
# Idle for longer than the standstill once its outcome shows (the function
# takes a while to answer), then slow to close: on SIGTERM it waits half a
# second, idle (reading a pipe nobody writes, no process started), and ends
# with 7. Its standstill is counted from the SIGTERM, not from its last
# progress before the outcome, which would take it for hung at once.
mkfifo "$dir/pipe"
shown_then_still() {
  [ -e "$dir/shown_idle" ] || return 1
  sleep $((WATCH_STILL + 1))
  watch_clock
  answered=$watch_ms
}
watched --until shown_then_still \
  bash -c 'trap "read -t 0.5 <>\"\$DIR/pipe\"; exit 7" TERM; : >"$DIR/shown_idle"; read <>"$DIR/pipe"' \
  2>"$dir/idle.err"
got=$?
watch_clock
ms=$((watch_ms - answered))
[ "$got" = 7 ] || fail "until, idle before its outcome and slow to close: status $got, expected 7"
[ "$ms" -ge 500 ] || fail "until, idle before its outcome and slow to close: ended $ms ms after the SIGTERM, expected 0.5 s or more"
[ -s "$dir/idle.err" ] && fail "until, idle before its outcome and slow to close: the watcher said \"$(<"$dir/idle.err")\""

wait
for c in "${cases[@]}"; do
  IFS='|' read -r name command limits status least verdict watcher <<<"$c"
  read -r WATCH_STILL WATCH_WALL <<<"$limits"
  read -r got ms <"$dir/$name.ended"
  [ "$got" = "$status" ] || fail "$name: status $got, expected $status"
  [ "$ms" -ge $((least * 1000)) ] || fail "$name: ended after $ms ms, expected $least s or more"
  ended_badly "$name" "$got" "" >"$dir/$name.verdict"
  said=""
  [ -s "$dir/$name.verdict" ] && read -r said <"$dir/$name.verdict"
  [ "$said" = "$verdict" ] || fail "$name: ended_badly said \"$said\", expected \"$verdict\""
  watcher_said "$dir/$name.err"
  [ "$said" = "$watcher" ] || fail "$name: the watcher said \"$said\", expected \"$watcher\""
  if [ "$status" -lt 124 ]; then
    read -r said <"$dir/$name.out"
    [ "$said" = said ] || fail "$name: its output was \"$said\", expected \"said\""
  fi
  if [ -f "$dir/$name.pid" ]; then
    read -r pid <"$dir/$name.pid"
    if watch_running "$pid"; then
      kill -KILL "$pid"
      fail "$name: the process it started was left running"
    fi
  fi
done
[ -f "$dir/busy_below.pid" ] && [ -f "$dir/asleep_below.pid" ] || fail "the processes below wrote no pid"

[ $failed = 0 ] && echo "watched_run: all cases as expected"
exit $failed
