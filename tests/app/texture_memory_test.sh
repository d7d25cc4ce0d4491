#!/usr/bin/env bash
# Textured surfaces opened in the shown window under an address-space limit
# (prlimit --as), the program reading its pictures with Qt's decoders: ten
# surfaces each with a photo of its own, and two with pictures the decoder
# refuses. The limit leaves the window some 640 MiB beyond what it maps with
# a plain document (its graphs about 360 MB once the margin is kept back):
# room for one photo's decoding at a time and what each texture keeps (55 MB
# asked), not for every photo's decoding at once (510 MB), nor for the refused
# pictures counted as decoded (2.4 GB). Each must open with no message, the
# photos drawn on their surfaces, the refused pictures' surfaces plain, and
# never by a signal. Each run is watched (support/watched_run.sh): a hang is
# its CPU time standing still, not a busy machine's slowness.
# Usage: texture_memory_test.sh BENCH_FOLDER (memory_documents, open_in_window)
set -u
. "$(dirname "$0")/../support/watched_run.sh"
bench=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# The address space stays the same from run to run: llvmpipe's threads fixed
# (the allocator's arenas the program caps itself, as the program does).
export LP_NUM_THREADS=8
if ! "$bench/memory_documents" "$folder" ten_small_photos.pgp refused_pictures.pgp > /dev/null; then
  echo "the documents were not written"
  exit 1
fi
out=$(watched "$bench/open_in_window" "$folder/refused_pictures.pgp" 2>&1)
status=$?
ended_badly "refused_pictures.pgp with no limit" $status "$out" && exit 1
plain=$(sed -n 's/^address space: \([0-9]*\) MiB$/\1/p' <<<"$out")
if [ -z "$plain" ]; then
  echo "no address space measured"
  exit 1
fi
limit=$(( (plain + 640) << 20 ))
failed=0
# document, the line the window must end with
expect() {
  local out status
  out=$(watched prlimit --as=$limit "$bench/open_in_window" "$folder/$1" 2>&1)
  status=$?
  if ended_badly "$1 under $((limit >> 20)) MiB of address space" $status "$out"; then
    failed=1
  elif grep -q '^ *message:' <<<"$out" || ! grep -q "^$2," <<<"$out"; then
    echo "$1 under $((limit >> 20)) MiB of address space: expected \"$2\""
    printf '%s\n' "$out"
    failed=1
  fi
}
expect ten_small_photos.pgp "graphs in view: 10, textures 10 of 10"
expect refused_pictures.pgp "graphs in view: 2, textures 0 of 2"
exit $failed
