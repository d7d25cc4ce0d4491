#!/usr/bin/env bash
# Opens each document of bench/memory_documents in the shown main window under
# address-space limits of 3, 4 and 5 GiB (prlimit --as; others in GIBS, say
# GIBS="2 4"), and says how each ended: what the window estimates it asks,
# its messages, the graphs in view, or the signal that ended it.
# Usage: memory_limits.sh BUILD_FOLDER DOCUMENT_FOLDER [document.pgp ...]
# Needs prlimit (util-linux) and xvfb-run.
set -uo pipefail
build=$1
folder=$2
shift 2
documents=("$@")
if [ ${#documents[@]} -eq 0 ]; then
    "$build/bench/memory_documents" "$folder" >/dev/null || exit 1
    for d in "$folder"/*.pgp; do documents+=("$(basename "$d")"); done
fi
for document in "${documents[@]}"; do
    for gib in ${GIBS:-3 4 5}; do
        out=$(xvfb-run -a -s "-screen 0 1280x1024x24" prlimit --as=$((gib << 30)) \
              "$build/bench/open_in_window" "$folder/$document" 2>/dev/null)
        status=$?
        said=$(grep '^ *message:' <<<"$out" | sort | uniq -c | sed 's/^ *//' | tr '\n' ';')
        shown=$(grep '^graphs in view' <<<"$out")
        estimate=$(grep '^estimate' <<<"$out")
        if [ $status -gt 128 ]; then
            ending="SIGNAL $((status - 128))"
        else
            ending="exit $status"
        fi
        printf '%-28s %d GiB  %-8s %s; %s %s\n' "$document" "$gib" "$ending" "$estimate" "$shown" "$said"
    done
done
