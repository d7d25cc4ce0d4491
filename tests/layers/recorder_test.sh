#!/usr/bin/env bash
# The recorder's fence (tools/check_recorder.sh) on a planted build: each row
# of the table below is a tiny source compiled with the project's compiler
# into a member of the small library of its folder. Every spelling of a
# direct call of a recorded GL command is reported, naming library, member
# and symbol; a drawing through Gl::, a paint through GlNow::, a query and
# the recorder's own member pass.
# Usage: recorder_test.sh <check_recorder.sh> <source root> <c++ compiler> <ar> <nm>
set -euo pipefail
check=$1
source_root=$(cd "$2" && pwd)
cxx=$3
ar=$4
export NM=$5
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/tools" "$tree/build/scene" "$tree/build/render"
cp "$source_root/tools/layers.txt" "$tree/src/tools/"

# folder|member|compile flags|what the check reports (empty: nothing)|source
rows=(
'render|ColonColon.cpp.o|-O2|glBegin|void F() { ::glBegin(GL_LINES); }'
'render|Parenthesised.cpp.o|-O2|glBegin|void F() { (glBegin)(GL_LINES); }'
'render|Pointer.cpp.o|-O2|glBegin|void F() { auto f = &glBegin; f(GL_LINES); }'
'render|TwoLines.cpp.o|-O2|glBegin|void F() {
    glBegin
        (GL_LINES);
}'
'render|Macro.cpp.o|-O2|glBegin|#define B glBegin
void F() { B(GL_LINES); }'
'scene|Material.cpp.o|-O2|glMaterialfv|void F(const float* v) { glMaterialfv(GL_FRONT, GL_DIFFUSE, v); }'
'render|OwnList.cpp.o|-O2|glEndList glNewList|void F() { glNewList(1, GL_COMPILE); glEndList(); }'
'render|ListElements.cpp.o|-O2|glVertex3d|void F() { glVertex3d(0, 0, 0); }'
'render|Query.cpp.o|-O2||int F() { GLint v = 0; glGetIntegerv(GL_VIEWPORT, &v); return v + int(glGetError()); }'
'render|Names.cpp.o|-O2||void F() { GLuint t = 0; glGenTextures(1, &t); glDeleteLists(glGenLists(1), 1); }'
'render|Paint.cpp.o|-O2||void F() { GlNow::MatrixMode(GL_PROJECTION); GlNow::Begin(GL_QUADS); GlNow::Vertex2i(0, 0); GlNow::End(); }'
'render|Drawing.cpp.o|-O2||void F() { Gl::PushMatrix(); Gl::Begin(GL_LINES); Gl::Vertex3d(0, 0, 0); Gl::End(); Gl::PopMatrix(); }'
'render|DrawingNotInlined.cpp.o|-O0||void F() { Gl::RecordList(1, [] { Gl::Begin(GL_LINES); Gl::Vertex3f(0, 0, 0); Gl::End(); }); }'
'scene|ListElements.cpp.o|-O2||void F() { glNewList(1, GL_COMPILE); glBegin(GL_LINES); glVertex3d(0, 0, 0); glEnd(); glEndList(); }'
)

expected=()
for row in "${rows[@]}"; do
    IFS='|' read -r folder member flags report _ <<<"${row%%$'\n'*}"
    body=${row#*|*|*|*|}
    src=$tree/${member%.o}
    printf '#include "scene/ListElements.h"\n#include <GL/gl.h>\n%s\n' "$body" > "$src"
    "$cxx" -std=c++20 $flags -I"$source_root" -c "$src" -o "$tree/build/$folder/$member"
    "$ar" qc "$tree/build/$folder/libvx_$folder.a" "$tree/build/$folder/$member"
    for symbol in $report; do expected+=("libvx_$folder.a($member): $symbol"); done
done

if out=$("$check" "$tree/src" "$tree/build"); then
    echo "FAIL: the planted references passed:"; echo "$out"; exit 1
fi
got=$(grep '^libvx_' <<<"$out" | sed 's/ (.*$//' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$got" != "$want" ]; then
    echo "FAIL: unexpected report:"; echo "$out"; echo "expected:"; echo "$want"; exit 1
fi
if [ "$(tail -1 <<<"$out")" != "${#expected[@]} GL reference(s) outside the recorder" ]; then
    echo "FAIL: unexpected count:"; echo "$out"; exit 1
fi

# Without the reported members the planted build passes.
for row in "${rows[@]}"; do
    IFS='|' read -r folder member flags report _ <<<"${row%%$'\n'*}"
    if [ -n "$report" ]; then "$ar" d "$tree/build/$folder/libvx_$folder.a" "$member"; fi
done
if ! out=$("$check" "$tree/src" "$tree/build"); then
    echo "FAIL: the recorder, Gl::, GlNow:: and queries were refused:"; echo "$out"; exit 1
fi
echo "the recorder's fence reports every spelling of a direct call and passes the recorder's faces"
