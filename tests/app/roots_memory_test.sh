#!/usr/bin/env bash
# Curves with a root marked at nearly every segment opened in the shown window
# under an address-space limit (prlimit --as), llvmpipe rasterising on eight
# threads whatever the machine's processors. The limit leaves 500 MiB beyond
# what the window maps once it has drawn the curve of 25,000 segments: that
# one draws with no message; the one of 100,000 segments does not fit, and
# each of three runs must end with the memory message and the window going
# on (or drawn), never by a signal. Each run is watched (support/watched_run.sh):
# a hang is its CPU time standing still, not a busy machine's slowness.
# Usage: roots_memory_test.sh BENCH_FOLDER (memory_documents, open_in_window)
set -u
. "$(dirname "$0")/../support/watched_run.sh"
bench=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export LP_NUM_THREADS=8
if ! "$bench/memory_documents" "$folder" roots_25000.pgp roots_100000.pgp > /dev/null; then
  echo "the documents were not written"
  exit 1
fi
out=$(watched "$bench/open_in_window" "$folder/roots_25000.pgp" 2>&1)
status=$?
ended_badly "roots_25000.pgp with no limit" $status "$out" && exit 1
drawn=$(sed -n 's/^address space: \([0-9]*\) MiB$/\1/p' <<<"$out")
if [ -z "$drawn" ]; then
  echo "no address space measured"
  exit 1
fi
limit=$(( (drawn + 500) << 20 ))
failed=0
# document, "drawn" or "either"
run() {
  local out status
  out=$(watched prlimit --as=$limit "$bench/open_in_window" "$folder/$1" 2>&1)
  status=$?
  if ended_badly "$1 under $((limit >> 20)) MiB" $status "$out"; then
    failed=1
    return
  fi
  if grep -q '^graphs in view: 1,' <<<"$out" && ! grep -q '^ *message:' <<<"$out"; then return; fi
  if [ "$2" = either ] && grep -q '^graphs in view: 0,' <<<"$out" &&
     [ "$(grep -c '^ *message:' <<<"$out")" = 1 ] && grep -q '^ *message: 图形需要的内存' <<<"$out"; then
    return
  fi
  echo "$1 under $((limit >> 20)) MiB: expected $2"
  printf '%s\n' "$out"
  failed=1
}
run roots_25000.pgp drawn
for _ in 1 2 3; do run roots_100000.pgp either; done
exit $failed
