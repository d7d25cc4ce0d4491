#!/usr/bin/env bash
# Documents whose paint bins far more than they record, opened in the shown
# window at 3840 x 2160 under address-space limits (prlimit --as), llvmpipe
# rasterising with the threads asked (the program keeps them, its paints
# paced where memory is short): a surface folding at nearly every cell of its
# 912 x 912 grid (each cell a fold as tall as the view, its triangles binned
# into every 64 x 64 tile of their boxes) with eight threads, curves of
# 333,333 segments each crossing the whole view (a line is binned into every
# tile it crosses) with thirty-two, and the surface drawn in a small window
# that is then enlarged past the screen (a paint with no compile, the growth
# judged) with two. Each run must end drawn, or with the one memory message,
# never by a signal. And a small drawing in a session that keeps its threads
# when memory shrinks after the start (the address room lowered to 2,560 MiB
# above what the program maps once shown): the four-point sample, which must
# be drawn. The limits are those under which painting without a
# bound on the driver's scenes ended by a signal. Each run is
# watched (support/watched_run.sh): a hang is its CPU time standing still,
# not a busy machine's slowness.
# Needs a screen of 3840 x 2160 (VEXILON_TEST_SCREEN=3840x2160x24 for
# own_display.sh).
# Usage: paint_memory_test.sh BENCH_FOLDER (memory_documents, open_in_window)
#        SAMPLE (the four-point sample document)
set -u
. "$(dirname "$0")/../support/watched_run.sh"
bench=$1
sample=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
if ! "$bench/memory_documents" "$folder" folded_surface_912.pgp crossing_curves_2.pgp > /dev/null; then
  echo "the documents were not written"
  exit 1
fi
failed=0
# threads, limit in MiB (none: -), document (in the folder, or a path), the
# graphs it holds, open_in_window's options; sets outcome (drawn, message)
run() {
  local threads=$1 mib=$2 document=$3 graphs=$4 out status said limit=()
  shift 4
  local what="${document##*/} $* with $threads threads" started=$SECONDS
  outcome=
  if [ "$mib" != - ]; then
    limit=(prlimit --as=$((mib << 20)))
    what="$what under $mib MiB"
  fi
  [[ "$document" == /* ]] || document=$folder/$document
  out=$(LP_NUM_THREADS=$threads watched "${limit[@]}" "$bench/open_in_window" "$@" "$document" 2>&1)
  status=$?
  what="$what ($((SECONDS - started)) s)"
  if ended_badly "$what" $status "$out"; then
    failed=1
    return
  fi
  said=$(grep -c '^ *message:' <<<"$out")
  if [ "$said" = 0 ] && grep -q "^graphs in view: $graphs," <<<"$out"; then
    echo "$what: drawn"
    outcome=drawn
  elif [ "$said" = 1 ] && grep -q '^ *message: 图形需要的内存超过了这台计算机可用的内存。$' <<<"$out"; then
    echo "$what: the memory message"
    outcome=message
  else
    echo "$what: neither drawn nor the memory message"
    printf '%s\n' "$out"
    failed=1
    return
  fi
  if [[ " $* " == *" --resize "* ]] && ! grep -q '^resized: drawing area' <<<"$out"; then
    echo "$what: not resized"
    failed=1
  fi
}
run 8 2048 folded_surface_912.pgp 1 --size 3840x2160
run 32 1536 crossing_curves_2.pgp 2 --size 3840x2160
run 2 1843 folded_surface_912.pgp 1 --resize 4400x2600
run 8 - "$sample" 4 --shrink 2560
if [ "$outcome" = message ]; then
  echo "the four points refused with 2,560 MiB of room"
  failed=1
fi
exit $failed
