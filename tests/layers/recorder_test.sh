#!/usr/bin/env bash
# The recorder's fence (tools/check_recorder.sh) on a planted build: each row
# of the table below is a tiny source compiled with the project's compiler
# into a member of a small library of its folder (the folder's own, or the
# one the row names). Every spelling of a direct call of a recorded GL
# command in a fenced folder (scene, render, app) is reported, naming
# library, member and symbol, and so is every way of finding GL by name
# there and every use of Qt's GL function tables (Qt's own headers), in the
# program's main too; a list opened outside the recorder is reported in every
# folder; a drawing through Gl::, a paint through GlNow::, a query, raw GL in
# an unfenced folder and the recorder's own library pass, and a member named
# as the recorder in any other library is checked. What would record without
# a charge from outside the recorder (its raw calls, a paid row's own GL
# calls, a row not paid for, a paid row copied) does not compile: those rows
# expect the compiler's refusal. Last, the check refuses a build whose
# recorder's library holds more than the recorder, or lacks it, and one whose
# main it did not read.
# Usage: recorder_test.sh <check_recorder.sh> <source root> <c++ compiler> <ar> <nm> <Qt's include folders>
# (the last one word, the folders separated by spaces)
set -euo pipefail
check=$1
source_root=$(cd "$2" && pwd)
cxx=$3
ar=$4
export NM=$5 AR=$4
qt=()
# The compiler's own system folder stays where it is (named with -I it would
# come before the C++ library's wrappers of the C headers).
for folder in $6; do
    if [ "$folder" != /usr/include ]; then qt+=("-I$folder"); fi
done
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/tools"
cp "$source_root/tools/layers.txt" "$tree/src/tools/"
for folder in scene render app platform dialogs; do
    mkdir -p "$tree/src/$folder" "$tree/build/$folder"
    touch "$tree/src/$folder/CMakeLists.txt"
done

# folder[/library]|member|compile flags|what the check reports (empty:
# nothing; "!" and a text: the compiler refuses the source, saying that
# text)|source. The library is libvx_<folder>.a unless the row names one.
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
'scene/libvx_recorder.a|ListElements.cpp.o|-O2||void F() { glNewList(1, GL_COMPILE); glBegin(GL_LINES); glVertex3d(0, 0, 0); glEnd(); glEndList(); }'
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
'scene|ListElements.cpp.o|-O2|glBegin glEnd glVertex3d|void F() { glBegin(GL_LINES); glVertex3d(0, 0, 0); glEnd(); }'
'app|Version11.cpp.o|-O2|_ZN20QOpenGLFunctions_1_125initializeOpenGLFunctionsEv _ZN20QOpenGLFunctions_1_1C1Ev _ZN20QOpenGLFunctions_1_1D1Ev|#include <QOpenGLFunctions_1_1>
void F() {
    QOpenGLFunctions_1_1 f;
    f.initializeOpenGLFunctions();
    Gl::RecordList(1, [&] { f.glBegin(GL_LINES); f.glVertex3d(0, 0, 0); f.glEnd(); });
}'
'app|ClientArrays.cpp.o|-O2|_ZN16QOpenGLFunctionsC1EP14QOpenGLContext|#include <QOpenGLFunctions>
void F() {
    static const GLfloat v[] = {0, 0, 0, 1, 1, 1};
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, v);
    QOpenGLFunctions f(QOpenGLContext::currentContext());
    Gl::RecordList(1, [&] { f.glDrawArrays(GL_LINES, 0, 2); });
    glDisableClientState(GL_VERTEX_ARRAY);
}'
'render|Extra.cpp.o|-O2|_ZN21QOpenGLExtraFunctionsC1EP14QOpenGLContext|#include <QOpenGLExtraFunctions>
void F(QOpenGLContext* c) { QOpenGLExtraFunctions f(c); f.glDrawArrays(GL_LINES, 0, 2); }'
'scene|Inherits.cpp.o|-O2|_ZN16QOpenGLFunctions25initializeOpenGLFunctionsEv _ZN16QOpenGLFunctionsC2Ev|#include <QOpenGLFunctions>
class Drawer : protected QOpenGLFunctions {
public:
    void Draw() { initializeOpenGLFunctions(); glDrawArrays(GL_LINES, 0, 2); }
};
void F() { Drawer().Draw(); }'
'render|ByReference.cpp.o|-O2|_Z1FR16QOpenGLFunctions|#include <QOpenGLFunctions>
void F(QOpenGLFunctions& f) { f.glDrawArrays(GL_LINES, 0, 2); }'
'app|Abstract.cpp.o|-O2|_Z1FP24QAbstractOpenGLFunctions|#include <QOpenGLVersionFunctions>
bool F(QAbstractOpenGLFunctions* f) { return f->initializeOpenGLFunctions(); }'
'render|Functions.cpp.o|-O2|_ZNK14QOpenGLContext9functionsEv|#include <QOpenGLContext>
#include <QOpenGLFunctions>
void F() { QOpenGLContext::currentContext()->functions()->glClear(GL_COLOR_BUFFER_BIT); }'
'app/libvx_main.a|main.cpp.o|-O2|_ZNK14QOpenGLContext14extraFunctionsEv|#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
int main() { QOpenGLContext::currentContext()->extraFunctions()->glDrawArrays(GL_LINES, 0, 2); }'
'app|Factory.cpp.o|-O2|_ZN30QOpenGLVersionFunctionsFactory3getERK21QOpenGLVersionProfileP14QOpenGLContext|#include <QOpenGLVersionFunctionsFactory>
#include <QOpenGLVersionProfile>
void* F() { return QOpenGLVersionFunctionsFactory::get(QOpenGLVersionProfile(), nullptr); }'
'platform|Table.cpp.o|-O2||#include <QOpenGLFunctions>
void F(QOpenGLContext* c) { QOpenGLFunctions f(c); f.initializeOpenGLFunctions(); f.glDrawArrays(GL_LINES, 0, 2); }'
)

# Every row compiled at once (a few at a time), then judged in order; and a
# main of nothing, which stands for the program's once the planted one is
# taken out.
mkdir -p "$tree/rows" "$tree/clean"
compile() { # source object said
    LC_ALL=C "$cxx" -std=c++20 $flags -fPIC "${qt[@]}" -I"$source_root" -c "$1" -o "$2" > "$3" 2>&1
}
flags=-O2
printf 'int main() { return 0; }\n' > "$tree/clean/main.cpp"
compile "$tree/clean/main.cpp" "$tree/clean/main.cpp.o" "$tree/clean/said" || { cat "$tree/clean/said"; exit 1; }
for i in "${!rows[@]}"; do
    row=${rows[$i]}
    IFS='|' read -r place member flags report _ <<<"${row%%$'\n'*}"
    body=${row#*|*|*|*|}
    mkdir -p "$tree/rows/$i"
    src=$tree/rows/$i/${member%.o}
    printf '#include "scene/ListElements.h"\n#include <GL/gl.h>\n%s\n' "$body" > "$src"
    (if compile "$src" "$tree/rows/$i/$member" "$tree/rows/$i/said"; then echo 0; else echo 1; fi \
        > "$tree/rows/$i/status") &
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
done
wait

expected=()
declare -A members reported
for i in "${!rows[@]}"; do
    row=${rows[$i]}
    IFS='|' read -r place member flags report _ <<<"${row%%$'\n'*}"
    body=${row#*|*|*|*|}
    folder=${place%%/*}
    library=libvx_$folder.a
    if [ "$place" != "$folder" ]; then library=${place#*/}; fi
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
    # Members of one name in one library (a planted recorder's name) each
    # come from a folder of their own.
    mkdir -p "$tree/build/$folder/$i"
    cp "$tree/rows/$i/$member" "$tree/build/$folder/$i/$member"
    (cd "$tree/build/$folder" && "$ar" q "$library" "$i/$member" 2>/dev/null)
    members["$folder/$library"]+=" $member"
    if [ -n "$report" ]; then reported["$folder/$library"]+=" $member"; fi
    for symbol in $report; do expected+=("$library($member): $symbol"); done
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

# Without the reported members (main's a clean one in its place) the planted
# build passes.
for place in "${!reported[@]}"; do
    (cd "$tree/build/${place%%/*}" && "$ar" d "${place#*/}" ${reported[$place]})
done
(cd "$tree/clean" && "$ar" q "$tree/build/app/libvx_main.a" main.cpp.o)
if ! out=$("$check" "$tree/src" "$tree/build"); then
    echo "FAIL: the recorder, Gl::, GlNow::, queries and unfenced GL were refused:"; echo "$out"; exit 1
fi

# The build the check refuses as a whole: a recorder's library that holds
# another member besides the recorder, or none, and a program whose main it
# does not read.
refused() { # what, the check's message
    if out=$("$check" "$tree/src" "$tree/build" 2>&1); then
        echo "FAIL: $1 passed:"; echo "$out"; exit 1
    fi
    if [ "$(tail -1 <<<"$out")" != "$2" ]; then
        echo "FAIL: $1: unexpected message:"; echo "$out"; echo "expected: $2"; exit 1
    fi
}
cp "$tree/build/scene/libvx_recorder.a" "$tree/recorder.a"
(cd "$tree/clean" && "$ar" q "$tree/build/scene/libvx_recorder.a" main.cpp.o)
refused "a second member in the recorder's library" \
    "check_recorder: libvx_recorder.a holds 2 members (ListElements.cpp.o main.cpp.o): the recorder's library holds the recorder, ListElements.cpp.o, alone"
rm "$tree/build/scene/libvx_recorder.a"
(cd "$tree/clean" && "$ar" q "$tree/build/scene/libvx_recorder.a" main.cpp.o)
refused "another member alone in the recorder's library" \
    "check_recorder: libvx_recorder.a holds 1 members (main.cpp.o): the recorder's library holds the recorder, ListElements.cpp.o, alone"
rm "$tree/build/scene/libvx_recorder.a"
"$ar" q "$tree/build/scene/libvx_recorder.a" 2>/dev/null
refused "an empty recorder's library" \
    "check_recorder: libvx_recorder.a holds 0 members (): the recorder's library holds the recorder, ListElements.cpp.o, alone"
rm "$tree/build/scene/libvx_recorder.a"
refused "no recorder's library" "check_recorder: $tree/build/scene/libvx_recorder.a is not built"
mv "$tree/recorder.a" "$tree/build/scene/libvx_recorder.a"
mv "$tree/build/app/libvx_main.a" "$tree/main.a"
refused "a build without main" "check_recorder: 0 members define the program's main; it must be read with the rest"
(cd "$tree/clean" && "$ar" q "$tree/build/platform/libvx_platform.a" main.cpp.o)
mv "$tree/main.a" "$tree/build/app/libvx_main.a"
refused "two mains" "check_recorder: 2 members define the program's main; it must be read with the rest"
echo "the recorder's fence reports every spelling of a direct call, GL found by name, Qt's GL function tables and lists opened outside the recorder, in main too, and passes the recorder's library alone"
