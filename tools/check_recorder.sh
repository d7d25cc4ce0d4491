#!/usr/bin/env bash
# The recorder's fence: the code of every folder whose OpenGL column in
# tools/layers.txt says "rec" runs while display lists record, so it calls GL
# only through the recorder (scene/ListElements.h: Gl::, charged to the
# drawing budget; GlNow::, at paint time, refusing while a list records).
# Reads the compiled objects, not the text, so that no spelling of a call
# passes: for each such folder, every member of every library built there
# (<build>/<folder>/libvx_*.a: the folder's own, and app's main, the program's
# start) may reference no GL or GLU function but those a list never records
# (GL 1.1: the queries, list and texture names, pixel storage, client state,
# the render mode, flush and finish; GLU's quadric objects, projections and
# image scaling), nothing that hands out GL functions by name (dlsym, dlvsym,
# glXGetProcAddress[ARB], eglGetProcAddress, QOpenGLContext's
# getProcAddress), and nothing of Qt's GL function tables (QOpenGLFunctions,
# QOpenGLExtraFunctions, QOpenGLFunctions_*, QAbstractOpenGLFunctions: their
# constructors, initializeOpenGLFunctions, any member or type of theirs a
# member uses or defines; QOpenGLContext::functions and extraFunctions;
# QOpenGLVersionFunctionsFactory). Only the recorder opens and ends lists:
# glNewList and glEndList are reported in the libraries of every folder of
# the table, fenced or not (a folder with a CMakeLists.txt must be built).
# The recorder is exempt by what it is: the library of its own in scene
# (libvx_recorder.a), which must hold one member alone; any other member,
# whatever its name, is checked. The program's main must be among the
# members read.
# Prints each as library(member): symbol (why) and fails.
# Usage: check_recorder.sh <source root> <build folder>   (nm: $NM, else nm;
# ar: $AR, else ar)
set -euo pipefail
root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
nm=${NM:-nm}
ar=${AR:-ar}
table=$root/tools/layers.txt
recorder_folder=scene
recorder_library=libvx_recorder.a

fenced=$(awk '!/^[ \t]*(#|$)/ && $3 == "rec" { print $1 }' "$table")
if [ -z "$fenced" ]; then
    echo "check_recorder: no folder of $table says rec" >&2
    exit 1
fi
recorder=$build/$recorder_folder/$recorder_library
if [ ! -f "$recorder" ]; then
    echo "check_recorder: $recorder is not built" >&2
    exit 1
fi
held=$("$ar" t "$recorder")
members=$(grep -c . <<<"$held" || true)
if [ "$members" != 1 ] || [ "$held" != ListElements.cpp.o ]; then
    echo "check_recorder: $recorder_library holds $members members (${held//$'\n'/ }): the recorder's library holds the recorder, ListElements.cpp.o, alone" >&2
    exit 1
fi
listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
while read -r f gl; do
    if [ ! -f "$build/$f/libvx_$f.a" ]; then
        if [ "$gl" = rec ] || [ -f "$root/$f/CMakeLists.txt" ]; then
            echo "check_recorder: $build/$f/libvx_$f.a is not built" >&2
            exit 1
        fi
        continue
    fi
    for lib in "$build/$f"/libvx_*.a; do
        name=${lib##*/}
        if [ "$f" = "$recorder_folder" ] && [ "$name" = "$recorder_library" ]; then continue; fi
        # POSIX format: library[member]: symbol type; prefixed with the
        # folder and whether it is fenced. Every symbol, defined or not: a
        # table of Qt's is used through inline members, which leave no
        # reference when inlined and a definition of their own when not.
        "$nm" -A -P "$lib" | sed "s|^[^[]*\\[|$f $gl $name |; s|\\]: | |" >> "$listing"
    done
done < <(awk '!/^[ \t]*(#|$)/ { print $1, $3 }' "$table")

awk '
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
    { members[$3 " " $4] = 1 }
    # A compiler'"'"'s part or copy of a function (F.cold, F.isra.0) is
    # reported as the function, once.
    function report(why,    symbol) {
        symbol = $5
        sub(/\..*$/, "", symbol)
        if (($3 " " $4 " " symbol) in reported) return
        reported[$3 " " $4 " " symbol] = 1
        printf "%s(%s): %s (%s)\n", $3, $4, symbol, why
        ++bad
    }
    $5 == "main" && $6 == "T" { mains++ }
    {
        referenced = $6 == "U" || $6 == "w" || $6 == "v"
        if (referenced && ($5 == "glNewList" || $5 == "glEndList")) {
            report("only the recorder opens and ends lists, Gl::RecordList")
            next
        }
        if ($2 != "rec") next
        # A name of the mangled symbol (its length, then its letters) that is
        # one of Qt function tables, of any kind of symbol.
        if ($5 ~ /^_Z.*[0-9](QOpenGLFunctions|QOpenGLExtraFunctions|QAbstractOpenGLFunctions)/)
            report("Qt'"'"'s GL function tables pass the recorder; call GL through Gl:: or GlNow::, scene/ListElements.h")
        else if (!referenced)
            next
        else if ($5 ~ /^_ZNK14QOpenGLContext(9functionsEv|14extraFunctionsEv)/)
            report("QOpenGLContext hands out Qt'"'"'s GL function tables; call GL through Gl:: or GlNow::, scene/ListElements.h")
        else if ($5 ~ /^_Z.*[0-9]QOpenGLVersionFunctionsFactory/)
            report("the factory hands out Qt'"'"'s GL function tables; call GL through Gl:: or GlNow::, scene/ListElements.h")
        else if ($5 in lookup || $5 ~ /^_ZNK14QOpenGLContext14getProcAddress/)
            report("GL found by name passes the recorder; call it through Gl:: or GlNow::, scene/ListElements.h")
        else if ($5 ~ /^glu?[A-Z]/ && !($5 in allowed) && $5 !~ /^glGet/)
            report("lists record it; call it through Gl:: or GlNow::, scene/ListElements.h")
    }
    END {
        if (bad) { printf "%d GL reference(s) outside the recorder\n", bad; exit 1 }
        if (mains != 1) {
            printf "check_recorder: %d members define the program'"'"'s main; it must be read with the rest\n", mains
            exit 1
        }
        checked = 0
        for (m in members) ++checked
        printf "%d members checked: only the recorder calls the GL commands lists record\n", checked
    }
' "$listing"
