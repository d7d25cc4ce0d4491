#!/usr/bin/env bash
# Everything the drawing records into display lists is charged to the drawing
# budget: the drawing of graphs and axes (render/) calls GL through
# scene/ListElements.h (Gl::), never directly. Prints each direct call of a
# GL command that a list records as file:line and fails. Allowed directly: the
# commands a list does not record (queries, names, the lists' own making,
# quadric objects), and render/ScreenText.cpp, whose texts are drawn at paint
# time over the lists and whose fonts are uploaded with the context.
# Usage: check_list_elements.sh [source root]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"
files=$(find render -type f \( -name '*.cpp' -o -name '*.h' \) ! -name 'ListElements.*' ! -name 'ScreenText.cpp' | sort)
if [ -z "$files" ]; then
    echo "check_list_elements: no drawing sources under $root" >&2
    exit 1
fi
awk '
    BEGIN {
        n = split("glGetIntegerv glGetDoublev glGetFloatv glGetError glIsList glGenLists glNewList glEndList " \
                  "glDeleteLists glGenTextures glDeleteTextures gluNewQuadric gluDeleteQuadric gluProject", a, " ")
        for (i = 1; i <= n; i++) allowed[a[i]] = 1
    }
    FNR == 1 { ++checked }
    {
        line = $0
        sub(/\/\/.*$/, "", line)
        while (match(line, /(^|[^A-Za-z0-9_:])glu?[A-Z][A-Za-z0-9]*[ \t]*\(/)) {
            call = substr(line, RSTART, RLENGTH)
            sub(/^[^g]*/, "", call); sub(/[ \t]*\($/, "", call)
            if (!(call in allowed)) {
                printf "%s:%d: %s is recorded into lists: call it through Gl:: (scene/ListElements.h)\n", FILENAME, FNR, call
                ++bad
            }
            line = substr(line, RSTART + RLENGTH)
        }
    }
    END {
        if (bad) { printf "%d direct GL call(s) that escape the drawing budget\n", bad; exit 1 }
        printf "%d files checked: every GL command recorded into lists is charged\n", checked
    }
' $files
