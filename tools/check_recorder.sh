#!/usr/bin/env bash
# The recorder's fence: the code of every folder whose OpenGL column in
# tools/layers.txt says "rec" runs while display lists record, so it calls GL
# only through the recorder (scene/ListElements.h: Gl::, charged to the
# drawing budget; GlNow::, at paint time, refusing while a list records).
# Reads the compiled objects, not the text, so that no spelling of a call
# passes: for each such folder, every member of its built library
# (<build>/<folder>/libvx_<folder>.a) but the recorder's own
# (scene/ListElements.cpp) may reference no GL or GLU function but those a
# list never records (GL 1.1: the queries, list and texture names, pixel
# storage, client state, the render mode, flush and finish; GLU's quadric
# objects, projections and image scaling). Prints each as
# library(member): symbol (why) and fails.
# Usage: check_recorder.sh <source root> <build folder>   (nm: $NM, else nm)
set -euo pipefail
root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
nm=${NM:-nm}
table=$root/tools/layers.txt
recorder_folder=scene
recorder_member=ListElements.cpp.o

folders=$(awk '!/^[ \t]*(#|$)/ && $3 == "rec" { print $1 }' "$table")
if [ -z "$folders" ]; then
    echo "check_recorder: no folder of $table says rec" >&2
    exit 1
fi
listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
for f in $folders; do
    lib=$build/$f/libvx_$f.a
    if [ ! -f "$lib" ]; then
        echo "check_recorder: $lib is not built" >&2
        exit 1
    fi
    # POSIX format: library[member]: symbol type
    "$nm" -A -u -P "$lib" | sed "s|^[^[]*\\[|$f libvx_$f.a |; s|\\]: | |" >> "$listing"
done

awk -v recorder_folder="$recorder_folder" -v recorder_member="$recorder_member" '
    BEGIN {
        n = split("glIsList glGenLists glDeleteLists glFeedbackBuffer glSelectBuffer glRenderMode " \
                  "glColorPointer glEdgeFlagPointer glIndexPointer glNormalPointer glTexCoordPointer " \
                  "glVertexPointer glInterleavedArrays glEnableClientState glDisableClientState " \
                  "glPixelStoref glPixelStorei glReadPixels glGenTextures glDeleteTextures " \
                  "glAreTexturesResident glIsTexture glPushClientAttrib glPopClientAttrib glFlush glFinish " \
                  "glIsEnabled gluNewQuadric gluDeleteQuadric gluQuadricNormals gluQuadricTexture " \
                  "gluQuadricOrientation gluQuadricDrawStyle gluProject gluUnProject gluScaleImage " \
                  "gluErrorString gluGetString", a, " ")
        for (i = 1; i <= n; i++) allowed[a[i]] = 1
    }
    # folder library member symbol type
    { members[$1 " " $3] = 1 }
    $4 ~ /^glu?[A-Z]/ {
        if ($1 == recorder_folder && $3 == recorder_member) next
        if ($4 in allowed || $4 ~ /^glGet/) next
        if ($4 == "glNewList" || $4 == "glEndList")
            why = "only the recorder opens and ends lists, Gl::RecordList"
        else
            why = "lists record it; call it through Gl:: or GlNow::, scene/ListElements.h"
        printf "%s(%s): %s (%s)\n", $2, $3, $4, why
        ++bad
    }
    END {
        if (bad) { printf "%d GL reference(s) outside the recorder\n", bad; exit 1 }
        checked = 0
        for (m in members) ++checked
        printf "%d members checked: only the recorder calls the GL commands lists record\n", checked
    }
' "$listing"
