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
# objects, projections and image scaling), and nothing that hands out GL
# functions by name (dlsym, dlvsym, glXGetProcAddress[ARB],
# eglGetProcAddress, QOpenGLContext's getProcAddress and function tables,
# QOpenGLVersionFunctionsFactory). Only the recorder opens and ends lists:
# glNewList and glEndList are reported in the library of every folder of the
# table, fenced or not (a folder with a CMakeLists.txt must be built).
# Prints each as library(member): symbol (why) and fails.
# Usage: check_recorder.sh <source root> <build folder>   (nm: $NM, else nm)
set -euo pipefail
root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
nm=${NM:-nm}
table=$root/tools/layers.txt
recorder_folder=scene
recorder_member=ListElements.cpp.o

fenced=$(awk '!/^[ \t]*(#|$)/ && $3 == "rec" { print $1 }' "$table")
if [ -z "$fenced" ]; then
    echo "check_recorder: no folder of $table says rec" >&2
    exit 1
fi
listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
while read -r f gl; do
    lib=$build/$f/libvx_$f.a
    if [ ! -f "$lib" ]; then
        if [ "$gl" = rec ] || [ -f "$root/$f/CMakeLists.txt" ]; then
            echo "check_recorder: $lib is not built" >&2
            exit 1
        fi
        continue
    fi
    # POSIX format: library[member]: symbol type; prefixed with the folder
    # and whether it is fenced.
    "$nm" -A -u -P "$lib" | sed "s|^[^[]*\\[|$f $gl libvx_$f.a |; s|\\]: | |" >> "$listing"
done < <(awk '!/^[ \t]*(#|$)/ { print $1, $3 }' "$table")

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
        n = split("dlsym dlvsym glXGetProcAddress glXGetProcAddressARB eglGetProcAddress", a, " ")
        for (i = 1; i <= n; i++) lookup[a[i]] = 1
    }
    # folder gl library member symbol type
    { members[$1 " " $4] = 1 }
    function report(why) {
        printf "%s(%s): %s (%s)\n", $3, $4, $5, why
        ++bad
    }
    {
        if ($1 == recorder_folder && $4 == recorder_member) next
        if ($5 == "glNewList" || $5 == "glEndList") {
            report("only the recorder opens and ends lists, Gl::RecordList")
            next
        }
        if ($2 != "rec") next
        if ($5 in lookup || $5 ~ /^_ZNK14QOpenGLContext(14getProcAddress|9functionsEv|14extraFunctionsEv)/ ||
            $5 ~ /^_ZN30QOpenGLVersionFunctionsFactory3get/)
            report("GL found by name passes the recorder; call it through Gl:: or GlNow::, scene/ListElements.h")
        else if ($5 ~ /^glu?[A-Z]/ && !($5 in allowed) && $5 !~ /^glGet/)
            report("lists record it; call it through Gl:: or GlNow::, scene/ListElements.h")
    }
    END {
        if (bad) { printf "%d GL reference(s) outside the recorder\n", bad; exit 1 }
        checked = 0
        for (m in members) ++checked
        printf "%d members checked: only the recorder calls the GL commands lists record\n", checked
    }
' "$listing"
