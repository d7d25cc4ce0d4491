#!/usr/bin/env bash
# The recorder's fence (tools/check_recorder.sh) on a planted build: each row
# of the table below is a tiny source compiled with the project's compiler
# into a member of the small library of its folder. Every spelling of a
# direct call of a recorded GL command in a fenced folder (scene, render,
# app) is reported, naming library, member and symbol, and so is every way
# of finding GL by name there; a list opened outside the recorder is reported
# in every folder; a drawing through Gl::, a paint through GlNow::, a query,
# raw GL in an unfenced folder and the recorder's own member pass. What would
# record without a charge from outside the recorder (its raw calls, a paid
# row's own GL calls, a row not paid for, a paid row copied) does not
# compile: those rows expect the compiler's refusal.
# Usage: recorder_test.sh <check_recorder.sh> <source root> <c++ compiler> <ar> <nm>
set -euo pipefail
check=$1
source_root=$(cd "$2" && pwd)
cxx=$3
ar=$4
export NM=$5
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/tools"
cp "$source_root/tools/layers.txt" "$tree/src/tools/"
for folder in scene render app platform dialogs; do
    mkdir -p "$tree/src/$folder" "$tree/build/$folder"
    touch "$tree/src/$folder/CMakeLists.txt"
done

# folder|member|compile flags|what the check reports (empty: nothing; "!"
# and a text: the compiler refuses the source, saying that text)|source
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
'app|Paint.cpp.o|-O2|glClear glClearColor|void F() { glClearColor(1, 1, 1, 1); glClear(GL_COLOR_BUFFER_BIT); }'
'app|PaintNow.cpp.o|-O2||void F() { GlNow::ClearColor(1, 1, 1, 1); GlNow::Clear(GL_COLOR_BUFFER_BIT); glFinish(); }'
'app|Body.cpp.o|-O2|glVertex3f|void F() { Gl::RecordList(1, [] { Gl::Begin(GL_POINTS); glVertex3f(0, 0, 0); Gl::End(); }); }'
'render|Dlsym.cpp.o|-O2|dlsym|#include <dlfcn.h>
void F() { reinterpret_cast<void (*)(GLenum)>(dlsym(RTLD_DEFAULT, "glBegin"))(GL_LINES); }'
'scene|Dlvsym.cpp.o|-O2|dlvsym|#include <dlfcn.h>
void F() { reinterpret_cast<void (*)(GLenum)>(dlvsym(RTLD_DEFAULT, "glBegin", ""))(GL_LINES); }'
'app|GlxLookup.cpp.o|-O2|glXGetProcAddress glXGetProcAddressARB|extern "C" void (*glXGetProcAddress(const GLubyte*))();
extern "C" void (*glXGetProcAddressARB(const GLubyte*))();
void F() {
    reinterpret_cast<void (*)(GLenum)>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glBegin")))(GL_LINES);
    reinterpret_cast<void (*)()>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glEnd")))();
}'
'render|EglLookup.cpp.o|-O2|eglGetProcAddress|extern "C" void (*eglGetProcAddress(const char*))();
void F() { reinterpret_cast<void (*)(GLenum)>(eglGetProcAddress("glBegin"))(GL_LINES); }'
'app|QtLookup.cpp.o|-O2|_ZNK14QOpenGLContext14getProcAddressEPKc|class QOpenGLContext {
public:
    void (*getProcAddress(const char* name) const)();
};
void F(const QOpenGLContext& c) { reinterpret_cast<void (*)(GLenum)>(c.getProcAddress("glBegin"))(GL_LINES); }'
'platform|Raw.cpp.o|-O2||#include <dlfcn.h>
void F() { glBegin(GL_TRIANGLES); glEnd(); dlsym(RTLD_DEFAULT, "glEnd"); }'
'platform|Lists.cpp.o|-O2|glEndList glNewList|void F() { glNewList(1, GL_COMPILE); glEndList(); }'
'dialogs|Preview.cpp.o|-O0|glNewList|void F() { glNewList(2, GL_COMPILE_AND_EXECUTE); }'
'render|RawCall.cpp.o|-O2|!'"'"'Gl::detail'"'"' has not been declared|void F() { Gl::detail::Vertex3d(0, 0, 0); }'
'render|Unpaid.cpp.o|-O2|!'"'"'Gl::Prepaid'"'"' has not been declared|void F() { Gl::Prepaid::Vertex3d(0, 0, 0); }'
'render|OwnRow.cpp.o|-O2|!is private within this context|void F() { Gl::PaidRow row(4, 0); row.Vertex3d(0, 0, 0); }'
'render|RowCall.cpp.o|-O2|!is private within this context|void F() { Gl::PaidRow::RecordVertex3d(0, 0, 0); }'
'render|CopiedRow.cpp.o|-O2|!use of deleted function|void F() { Gl::PaidRow a = Gl::PayVertices(1, 0); Gl::PaidRow b = a; }'
)

# Every row compiled at once (a few at a time), then judged in order.
mkdir -p "$tree/rows"
for i in "${!rows[@]}"; do
    row=${rows[$i]}
    IFS='|' read -r folder member flags report _ <<<"${row%%$'\n'*}"
    body=${row#*|*|*|*|}
    mkdir -p "$tree/rows/$i"
    src=$tree/rows/$i/${member%.o}
    printf '#include "scene/ListElements.h"\n#include <GL/gl.h>\n%s\n' "$body" > "$src"
    (if LC_ALL=C "$cxx" -std=c++20 $flags -I"$source_root" -c "$src" -o "$tree/rows/$i/$member" \
        > "$tree/rows/$i/said" 2>&1; then echo 0; else echo 1; fi > "$tree/rows/$i/status") &
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
done
wait

expected=()
declare -A members reported
for i in "${!rows[@]}"; do
    row=${rows[$i]}
    IFS='|' read -r folder member flags report _ <<<"${row%%$'\n'*}"
    body=${row#*|*|*|*|}
    status=$(cat "$tree/rows/$i/status")
    if [ "${report:0:1}" = "!" ]; then
        if [ "$status" = 0 ]; then
            echo "FAIL: $member compiled: $body"; exit 1
        fi
        if ! grep -qF -- "${report:1}" "$tree/rows/$i/said"; then
            echo "FAIL: $member was refused for another reason than \"${report:1}\":"; cat "$tree/rows/$i/said"; exit 1
        fi
        continue
    fi
    if [ "$status" != 0 ]; then
        echo "FAIL: $member did not compile:"; cat "$tree/rows/$i/said"; exit 1
    fi
    cp "$tree/rows/$i/$member" "$tree/build/$folder/$member"
    members[$folder]+=" $member"
    if [ -n "$report" ]; then reported[$folder]+=" $member"; fi
    for symbol in $report; do expected+=("libvx_$folder.a($member): $symbol"); done
done
for folder in "${!members[@]}"; do
    (cd "$tree/build/$folder" && "$ar" qc "libvx_$folder.a" ${members[$folder]})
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
for folder in "${!reported[@]}"; do
    (cd "$tree/build/$folder" && "$ar" d "libvx_$folder.a" ${reported[$folder]})
done
if ! out=$("$check" "$tree/src" "$tree/build"); then
    echo "FAIL: the recorder, Gl::, GlNow::, queries and unfenced GL were refused:"; echo "$out"; exit 1
fi
echo "the recorder's fence reports every spelling of a direct call, GL found by name and lists opened outside the recorder, and passes the recorder's faces"
