#!/usr/bin/env bash
# Starts the program under address-space limits (prlimit --as) with llvmpipe
# rasterising on eight threads, whatever the machine's processors: from
# plenty, through the least its window, drawing context and fonts take, to too
# little; and with thirty-two asked where they do not fit, which the program
# halves until they do. Each start must end shown (its main window on the display) or with
# the memory message (a box titled "出错") and then a status other than 0,
# never by a signal, and never stuck. Whichever shows is closed through SIGTERM, which the
# program turns into closing its windows (a message box's among them). First,
# started with no limit, its address space at rest. Each start is watched
# (support/watched_run.sh): stuck is its CPU time standing still with nothing
# shown, or after the SIGTERM, not a busy machine's slowness.
# Usage: launch_memory_test.sh VEXILON (on a display of its own)
set -u
. "$(dirname "$0")/../support/watched_run.sh"
exe=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME LP_NUM_THREADS=8
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
# The window tree; other windows may vanish while it is read, which makes
# xwininfo fail: read again until one read succeeds.
tree() {
  local out
  for _ in $(seq 1 20); do
    if out=$(xwininfo -root -tree 2>/dev/null); then printf '%s\n' "$out"; return 0; fi
    sleep 0.05
  done
  return 1
}
failed=0
# The outcome a start waits on, for watched --until (support/watched_run.sh),
# in `ended`: the memory message, or the main window shown and still shown a
# moment later (nothing came after it but, when the fonts found no memory,
# the message, said once the event loop runs).
# Once shown, the rasteriser threads llvmpipe started (named llvmpipe-N) are
# in `rasterisers`.
shown_or_message() {
  if tree | grep -qF '"出错": ("vexilon"'; then ended=message; return 0; fi
  tree | grep -qF '"Vexilon": ("vexilon"' || return 1
  sleep 0.5
  if tree | grep -qF '"出错": ("vexilon"'; then ended=message; else ended=shown; fi
  rasterisers=$(cat /proc/"$watch_pid"/task/*/comm 2>/dev/null | grep -c '^llvmpipe-')
}
# start LIMIT_MIB EXPECTED [THREADS]: EXPECTED is "shown", "message" or
# "either"; THREADS, the rasteriser threads a start shown has.
# Whichever shows is closed through SIGTERM; a start stuck for want of memory
# (the driver waiting for threads that could not start) makes no progress and
# shows nothing: the watcher kills it.
start() {
  local limit=$1 expected=$2 rc verdict
  ended="" rasterisers=""
  watched --until shown_or_message prlimit --as=$(($1 << 20)) "$exe" >/dev/null 2>&1
  rc=$?
  verdict=$(watch_verdict $rc)
  if [ -n "$verdict" ]; then
    echo "under $limit MiB: $verdict (${ended:-no window})"
    failed=1
  elif [ -z "$ended" ]; then
    echo "under $limit MiB: ended with $rc, no window shown"
    failed=1
  elif [ "$ended" = shown ] && [ $rc -ne 0 ]; then
    echo "under $limit MiB: shown, then ended with $rc"
    failed=1
  elif [ "$ended" = message ] && [ $rc -eq 0 ]; then
    echo "under $limit MiB: the memory message, then ended with 0"
    failed=1
  elif [ "$expected" != either ] && [ "$expected" != "$ended" ]; then
    echo "under $limit MiB: $ended, expected $expected"
    failed=1
  elif [ -n "${3:-}" ] && [ "$rasterisers" != "$3" ]; then
    echo "under $limit MiB: shown with $rasterisers rasteriser threads, expected $3"
    failed=1
  fi
}
# The address space of the shown program, once its window has shown, in
# `size`, for watched --until.
size_at_rest() {
  tree | grep -qF '"Vexilon": ("vexilon"' || return 1
  sleep 1
  size=$(sed -n 's/^VmSize:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$watch_pid/status")
}
# The program's own address space at rest, started with no limit: shown,
# with llvmpipe's eight threads and Qt's. Each thread that allocates would
# take an allocator arena of its own, 64 MiB of address space, but the
# program caps them at its start (core/FreedMemory.h): some 550 MiB with the
# cap, 1,700 without it.
rest() {
  local rc verdict
  size=""
  watched --until size_at_rest "$exe" >/dev/null 2>&1
  rc=$?
  verdict=$(watch_verdict $rc)
  if [ -n "$verdict" ]; then
    echo "with no limit: $verdict"
    failed=1
  elif [ -z "$size" ]; then
    echo "with no limit: no window shown"
    failed=1
  elif [ $((size >> 10)) -gt $most_at_rest ]; then
    echo "with no limit: $((size >> 10)) MiB of address space at rest, more than $most_at_rest"
    failed=1
  fi
}
most_at_rest=900
rest
# A stack limit of 256 MiB: glibc would give every thread a stack of that
# size, the graphics driver's too (sixteen rasteriser threads, which the
# program keeps as asked, would map 4 GiB more, and under 2 GiB the start
# could not make them). The program gives each thread 8 MiB.
stack=$(ulimit -S -s)
ulimit -S -s 262144
LP_NUM_THREADS=16
rest
start 2048 shown
LP_NUM_THREADS=8
ulimit -S -s "$stack"
start 1536 shown
# Thirty-two threads asked under 1 GiB and 1.25 GiB: their stacks (two of
# 8 MiB a thread) would leave the start no room, and llvmpipe is given half
# as many until it fits, eight and sixteen on a screen of 1280 x 1024 (the
# least room for them some 830 and 950 MiB above the 170 mapped before).
LP_NUM_THREADS=32
start 1024 shown 8
start 1280 shown 16
LP_NUM_THREADS=8
# About where the start's need lies (some 450 MiB beyond the 170 MiB mapped
# before the window is made): either way, cleanly.
for limit in 560 600 640 680; do start $limit either; done
start 400 message
exit $failed
