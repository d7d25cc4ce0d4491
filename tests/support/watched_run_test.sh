#!/usr/bin/env bash
# The watcher of the memory tests' runs (watched_run.sh) on small commands, with
# a standstill of 2 s and a wall limit of 4 s: a run that ends by itself
# answers its own status and output; one busy past the wall limit, itself or
# through a process it started, is killed at the wall limit (124), not taken for
# a hang; one asleep, itself or through a process it started, is killed for
# its standstill (125) well before the wall limit; one ended by a signal
# answers 128 + the signal. With --until, a run waiting after its outcome is
# closed by SIGTERM and answers its own status, and one that ignores SIGTERM is
# killed for its standstill. Killing takes the processes it started along.
# Usage: watched_run_test.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/watched_run.sh"
WATCH_STILL=2
WATCH_WALL=4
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

# name|command (bash)|status|least and most seconds|ended_badly's line|the watcher's line, its
# figures of CPU and wall time as N and T
cases=(
  "ends|echo said; exit 0|0|0 1||"
  "fails|echo said; exit 3|3|0 1|fails: exit 3|"
  "busy|while :; do :; done|124|4 6|busy: still running after the wall limit of 4 s (killed)|watched: still running after 4 s, N s of CPU time in T s: killed"
  "busy_below|bash -c 'echo \$\$ >\"\$0\"; while :; do :; done' \"\$DIR/busy_below.pid\"; :|124|4 6|busy_below: still running after the wall limit of 4 s (killed)|watched: still running after 4 s, N s of CPU time in T s: killed"
  "asleep|exec sleep 1000|125|2 4|asleep: hung: its CPU time stood still for 2 s (killed)|watched: its CPU time stood still for 2 s, N s of CPU time in T s: killed"
  "asleep_below|sleep 1000 & echo \$! >\"\$DIR/asleep_below.pid\"; wait|125|2 4|asleep_below: hung: its CPU time stood still for 2 s (killed)|watched: its CPU time stood still for 2 s, N s of CPU time in T s: killed"
  "signal|kill -SEGV \$\$|139|0 1|signal: ended by signal 11|"
)

# Each case in the background, its output, standard error, status and
# milliseconds in files of its own, while the cases of --until run here.
export DIR=$dir
for c in "${cases[@]}"; do
  IFS='|' read -r name command _ <<<"$c"
  (
    watch_clock
    start=$watch_ms
    watched bash -c "$command" >"$dir/$name.out" 2>"$dir/$name.err"
    status=$?
    watch_clock
    echo "$status $((watch_ms - start))" >"$dir/$name.ended"
  ) &
done

# --until: the run shows its outcome (a file) and then waits, with no CPU
# time, for SIGTERM; the function runs in this shell.
seen=""
shown() {
  [ -e "$dir/shown" ] || return 1
  seen=yes
}
watch_clock
start=$watch_ms
watched --until shown bash -c 'trap "kill \$!; exit 7" TERM; touch "$DIR/shown"; sleep 1000 & wait' \
  2>"$dir/until.err"
got=$?
watch_clock
ms=$((watch_ms - start))
[ "$got" = 7 ] || fail "until: status $got, expected 7 (its own, on SIGTERM)"
[ "$ms" -lt 1500 ] || fail "until: ended after $ms ms, expected at once"
[ "$seen" = yes ] || fail "until: the function's variable was not set in the caller's shell"
[ -s "$dir/until.err" ] && fail "until: the watcher said \"$(<"$dir/until.err")\""
# The same, SIGTERM ignored once the outcome shows: its end stands still.
rm -f "$dir/shown"
watch_clock
start=$watch_ms
watched --until shown bash -c 'trap "" TERM; touch "$DIR/shown"; exec sleep 1000' 2>"$dir/ignored.err"
got=$?
watch_clock
ms=$((watch_ms - start))
[ "$got" = 125 ] || fail "until, SIGTERM ignored: status $got, expected 125"
if [ "$ms" -lt 2000 ] || [ "$ms" -gt 4000 ]; then
  fail "until, SIGTERM ignored: ended after $ms ms, expected 2 to 4 s"
fi
watcher_said "$dir/ignored.err"
[ "$said" = "watched: its CPU time stood still for 2 s after SIGTERM, N s of CPU time in T s: killed" ] ||
  fail "until, SIGTERM ignored: the watcher said \"$said\""

wait
for c in "${cases[@]}"; do
  IFS='|' read -r name command status seconds verdict watcher <<<"$c"
  read -r least most <<<"$seconds"
  read -r got ms <"$dir/$name.ended"
  [ "$got" = "$status" ] || fail "$name: status $got, expected $status"
  if [ "$ms" -lt $((least * 1000)) ] || [ "$ms" -gt $((most * 1000)) ]; then
    fail "$name: ended after $ms ms, expected $least to $most s"
  fi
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
