#!/usr/bin/env bash
# The recorder's fence (tools/check_recorder.sh) on a planted build: each row
# of the table below is a tiny source compiled with the project's compiler
# and placed in its folder's build folder: a member of the folder's library,
# or of the archive the row names, or an object of the folder the row names
# (an executable's own, an OBJECT library's), or the one object of the
# shared library the row names; the program's linker map names them all.
# Reported, naming library, member and symbol, in a fenced folder (scene,
# render, app): every spelling of a direct call of a recorded GL command, a
# weak reference among them; every way of finding GL by name (QLibrary among
# them); every use of Qt's GL function tables and of Qt's classes that issue
# GL (Qt's own headers); QPainter on a GL widget (Qt's, or one of the
# build); a call of an unfenced folder's function that issues GL (platform,
# dialogs, core: directly, through another member, from a shared library)
# or of a GL widget's paintGL; wherever the fenced code lies: the program's
# main, the executable's own objects, an OBJECT library, another archive, a
# shared library. A list opened outside the recorder is reported in every
# folder. Passing: a drawing through Gl::, a paint through GlNow::, a query,
# the tessellator, QPainter on an image, a GL widget made current, raw GL in
# an unfenced folder that no fenced member reaches, a drawing area whose
# paintGL alone (called by Qt, through its virtual table) clears, and the
# recorder's members of its own library (the recorder, what counts what lists
# bin, what splits a picture into parts); another member of that library,
# and a member named as one of them in any other library, is checked. A GL
# widget of the build is known by any of its callbacks: QPainter on one that
# overrides resizeGL alone, or initializeGL alone, is reported too. What
# would record without a charge from outside the recorder (its raw calls, a
# paid row's own GL calls, a row not paid for, a paid row copied) does not
# compile: those rows expect the compiler's refusal. Last, the check passes
# a recorder's library without the recorder's other members, reads a member
# beyond them as any other (a main there is a second one), and refuses a
# build whose recorder's library lacks the recorder, one whose main it did
# not read or read twice, one without the linker's map, one that links what
# it does not read (built outside the table's folders, from the source tree,
# of another kind, or not there), and one that leaves a folder's library out
# of the program (built or not).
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
mkdir -p "$tree/src/tools" "$tree/build"
cp "$source_root/tools/layers.txt" "$tree/src/tools/"
folders=$(awk '!/^[ \t]*(#|$)/ { print $1 }' "$tree/src/tools/layers.txt")
for folder in $folders; do mkdir -p "$tree/build/$folder"; done
build=$(cd "$tree/build" && pwd -P)
table=$(cd "$tree/src" && pwd -P)/tools/layers.txt

# folder[/library or folder]|member|compile flags|what the check reports
# (empty: nothing; "!" and a text: the compiler refuses the source, saying
# that text)|source. The library is libvx_<folder>.a unless the row names an
# archive (.a) or a shared library (.so); a folder it names holds the object
# as it is.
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
'scene/libvx_recorder.a|BinnedCounts.cpp.o|-O2||void F() { glBegin(GL_POINTS); glVertex3d(0, 0, 0); glEnd(); }'
'scene/libvx_recorder.a|PictureParts.cpp.o|-O2||void F() { glNewList(2, GL_COMPILE); glCallList(1); glEndList(); }'
'scene/libvx_recorder.a|Stray.cpp.o|-O2|glVertex3d|void F() { glVertex3d(0, 0, 0); }'
'scene|PictureParts.cpp.o|-O2|glCallList|void F() { glCallList(1); }'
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
'render|Weak.cpp.o|-O2|glBegin glEnd|extern "C" void glBegin(GLenum) __attribute__((weak));
#pragma weak glEnd
void F() { if (glBegin) glBegin(GL_LINES); glEnd(); }'
'render|Tessellation.cpp.o|-O2||void F(const GLdouble* corner) {
    GLUtesselator* t = gluNewTess();
    gluTessBeginPolygon(t, nullptr);
    gluTessBeginContour(t);
    gluTessVertex(t, const_cast<GLdouble*>(corner), nullptr);
    gluTessEndContour(t);
    gluTessEndPolygon(t);
    gluDeleteTess(t);
}'
'render|TessellatorDraws.cpp.o|-O2|glVertex3dv|void F(GLUtesselator* t) { gluTessCallback(t, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&glVertex3dv)); }'
'app|QtLibrary.cpp.o|-O2|_ZN8QLibrary7resolveEPKc _ZN8QLibrary7resolveERK7QStringPKc _ZN8QLibraryC1ERK7QStringP7QObject _ZN8QLibraryD1Ev|#include <QtCore/QLibrary>
void F() {
    QLibrary gl("GL");
    reinterpret_cast<void (*)(GLenum)>(gl.resolve("glBegin"))(GL_LINES);
    reinterpret_cast<void (*)()>(QLibrary::resolve("GL", "glEnd"))();
}'
'render|OtherLookups.cpp.o|-O2|OSMesaGetProcAddress _glapi_get_proc_address|extern "C" void (*OSMesaGetProcAddress(const char*))();
extern "C" void* _glapi_get_proc_address(const char*);
void F() {
    reinterpret_cast<void (*)(GLenum)>(OSMesaGetProcAddress("glBegin"))(GL_LINES);
    reinterpret_cast<void (*)()>(_glapi_get_proc_address("glEnd"))();
}'
'app|PlatformContext.cpp.o|-O2|_ZNK14QOpenGLContext14getProcAddressERK10QByteArray _ZNK14QOpenGLContext6handleEv|#include <QOpenGLContext>
void* F(QOpenGLContext* c) {
    if (c->handle() == nullptr) return nullptr;
    return reinterpret_cast<void*>(c->getProcAddress(QByteArray("glBegin")));
}'
'app|PaintsOnWidget.cpp.o|-O2|_ZN8QPainterC1EP12QPaintDevice|#include <QtOpenGLWidgets/QOpenGLWidget>
#include <QtGui/QPainter>
void F(QOpenGLWidget* w) { QPainter p(w); p.drawLine(0, 0, 1, 1); }'
'platform|Canvas.cpp.o|-O2||#include <QtOpenGLWidgets/QOpenGLWidget>
class Canvas : public QOpenGLWidget {
protected:
    void paintGL() override;
};
void Canvas::paintGL() { glClear(GL_COLOR_BUFFER_BIT); }'
'app|PaintsOnCanvas.cpp.o|-O2|_ZN8QPainter5beginEP12QPaintDevice|#include <QtOpenGLWidgets/QOpenGLWidget>
#include <QtGui/QPainter>
class Canvas : public QOpenGLWidget {
protected:
    void paintGL() override;
};
void F(Canvas* c) { QPainter p; p.begin(c); p.fillRect(0, 0, 1, 1, Qt::white); p.end(); }'
'platform|Resizer.cpp.o|-O2||#include <QtOpenGLWidgets/QOpenGLWidget>
class Resizer : public QOpenGLWidget {
protected:
    void resizeGL(int w, int h) override;
};
void Resizer::resizeGL(int w, int h) { glViewport(0, 0, w, h); }'
'app|PaintsOnResizer.cpp.o|-O2|_ZN8QPainterC1EP12QPaintDevice|#include <QtOpenGLWidgets/QOpenGLWidget>
#include <QtGui/QPainter>
class Resizer : public QOpenGLWidget {
protected:
    void resizeGL(int w, int h) override;
};
void F(Resizer* r) { QPainter p(r); p.drawLine(0, 0, 1, 1); }'
'platform|Starter.cpp.o|-O2||#include <QtOpenGLWidgets/QOpenGLWidget>
class Starter : public QOpenGLWidget {
protected:
    void initializeGL() override;
};
void Starter::initializeGL() { glClearColor(1, 1, 1, 1); }'
'app|PaintsOnStarter.cpp.o|-O2|_ZN8QPainter5beginEP12QPaintDevice|#include <QtOpenGLWidgets/QOpenGLWidget>
#include <QtGui/QPainter>
class Starter : public QOpenGLWidget {
protected:
    void initializeGL() override;
};
void F(Starter* s) { QPainter p; p.begin(s); p.fillRect(0, 0, 1, 1, Qt::white); p.end(); }'
'app|PaintDevice.cpp.o|-O2|_ZN18QOpenGLPaintDeviceC1Eii _ZN18QOpenGLPaintDeviceD1Ev|#include <QOpenGLPaintDevice>
#include <QtGui/QPainter>
void F() { QOpenGLPaintDevice d(8, 8); QPainter p(&d); p.drawLine(0, 0, 7, 7); }'
'app|Texture.cpp.o|-O2|_ZN14QOpenGLTexture4bindEv _ZN14QOpenGLTextureC1ERK6QImageNS_16MipMapGenerationE _ZN14QOpenGLTextureD1Ev|#include <QOpenGLTexture>
void F(const QImage& picture) { QOpenGLTexture t(picture); t.bind(); }'
'app|PaintsImage.cpp.o|-O2||#include <QtGui/QImage>
#include <QtGui/QPainter>
void F() { QImage i(8, 8, QImage::Format_RGB32); QPainter p(&i); p.drawLine(0, 0, 7, 7); }'
'app|MakesCurrent.cpp.o|-O2||#include <QtOpenGLWidgets/QOpenGLWidget>
void F(QOpenGLWidget* w) { w->makeCurrent(); GlNow::Clear(GL_COLOR_BUFFER_BIT); w->doneCurrent(); }'
'platform|Square.cpp.o|-O2||void DrawSquare() { glBegin(GL_QUADS); glVertex2i(0, 0); glVertex2i(1, 0); glVertex2i(1, 1); glEnd(); }'
'app|CallsSquare.cpp.o|-O2|_Z10DrawSquarev|void DrawSquare();
void F() { Gl::RecordList(1, [] { DrawSquare(); }); }'
'platform|Outline.cpp.o|-O2||void DrawOutline();
void Outline() { DrawOutline(); }'
'platform|OutlineDraw.cpp.o|-O2||void DrawOutline() { glLineWidth(2); glRectd(0, 0, 1, 1); }'
'app|CallsOutline.cpp.o|-O2|_Z7Outlinev|void Outline();
void F() { Outline(); }'
'dialogs|Swatch.cpp.o|-O2||#include <dlfcn.h>
void Swatch() { reinterpret_cast<void (*)(GLenum)>(dlsym(RTLD_DEFAULT, "glBegin"))(GL_POINTS); }'
'app|CallsSwatch.cpp.o|-O2|_Z6Swatchv|void Swatch();
void F() { Swatch(); }'
'core|Tint.cpp.o|-O2||extern "C" void glColor3d(GLdouble, GLdouble, GLdouble) __attribute__((weak));
void Tint() { glColor3d(1, 0, 0); }'
'render|CallsTint.cpp.o|-O2|_Z4Tintv|void Tint();
void F() { Tint(); }'
'platform|Glyphs.cpp.o|-O2||void BuildGlyphs(const GLdouble* corner) {
    GLUtesselator* t = gluNewTess();
    gluTessBeginPolygon(t, nullptr);
    gluTessVertex(t, const_cast<GLdouble*>(corner), nullptr);
    gluTessEndPolygon(t);
    gluDeleteTess(t);
}'
'app|UsesGlyphs.cpp.o|-O2||void BuildGlyphs(const GLdouble*);
void F(const GLdouble* corner) { BuildGlyphs(corner); }'
'platform|Area.cpp.o|-O2||struct Area { Area(); virtual ~Area(); virtual void paintGL(); };
Area::Area() {}
Area::~Area() {}'
'platform|AreaPaint.cpp.o|-O2||struct Area { Area(); virtual ~Area(); virtual void paintGL(); };
void Area::paintGL() { glClearColor(1, 1, 1, 1); glClear(GL_COLOR_BUFFER_BIT); }'
'app|UsesArea.cpp.o|-O2||struct Area { Area(); virtual ~Area(); virtual void paintGL(); };
void F() { Area a; }'
'platform|Redraw.cpp.o|-O2||struct Area { Area(); virtual ~Area(); virtual void paintGL(); };
void Redraw(Area& a) { a.Area::paintGL(); }'
'app|CallsRedraw.cpp.o|-O2|_Z6RedrawR4Area|struct Area;
void Redraw(Area&);
void F(Area& a) { Gl::RecordList(1, [&] { Redraw(a); }); }'
'app|CallsPaintGL.cpp.o|-O2|_ZN4Area7paintGLEv|struct Area { Area(); virtual ~Area(); virtual void paintGL(); };
void F(Area& a) { a.Area::paintGL(); }'
'app/CMakeFiles/vexilon.dir|Extra.cpp.o|-O2|glBegin glEnd|void Extra() { glBegin(GL_POINTS); glEnd(); }'
'render/CMakeFiles/vx_render_objects.dir|Loose.cpp.o|-O2|glRotated|void F() { glRotated(90, 0, 0, 1); }'
'app/libhelpers.a|Helper.cpp.o|-O2|glScaled|void F() { glScaled(2, 2, 2); }'
'scene/libvx_scene_gl.so|SceneShared.cpp.o|-O2|glTranslated|void F() { glTranslated(1, 0, 0); }'
'platform/libvx_platform_gl.so|Shared.cpp.o|-O2||void SharedDraw() { glBegin(GL_LINES); glEnd(); }'
'app|CallsShared.cpp.o|-O2|_Z10SharedDrawv|void SharedDraw();
void F() { SharedDraw(); }'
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

# The program's inputs as its link names them, from the program's build
# folder (app): the objects and shared libraries of the rows, every folder's
# library, the main's and the recorder's, and a library of the system's,
# which is not read. Those in "dropped" are left out of the map.
objects=()
archives=()
for folder in $folders; do
    "$ar" qc "$build/$folder/libvx_$folder.a"
    archives+=("../$folder/libvx_$folder.a")
done
"$ar" qc "$build/app/libvx_main.a"
"$ar" qc "$build/scene/libvx_recorder.a"
archives=(libvx_main.a "${archives[@]}" ../scene/libvx_recorder.a)
declare -A dropped
write_map() {
    {
        printf 'Archive member included to satisfy reference by file (symbol)\n\n'
        printf 'Memory Configuration\n\nLinker script and memory map\n\n'
        for input in "${objects[@]}" "${archives[@]}" /usr/lib/x86_64-linux-gnu/libGL.so; do
            if [ -z "${dropped[$input]:-}" ]; then printf 'LOAD %s\n' "$input"; fi
        done
    } > "$build/app/vexilon.map"
}

expected=()
reported_inputs=()
declare -A reported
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
    case $library in
        *.a)
            # Members of one name in one library (a planted recorder's name)
            # each come from a folder of their own.
            label="$library($member)"
            mkdir -p "$build/$folder/$i"
            cp "$tree/rows/$i/$member" "$build/$folder/$i/$member"
            if [ ! -f "$build/$folder/$library" ]; then archives+=("../$folder/$library"); fi
            (cd "$build/$folder" && "$ar" qc "$library" "$i/$member")
            if [ -n "$report" ]; then reported["$folder/$library"]+=" $member"; fi
            ;;
        *.so)
            label="$library(.dynsym)"
            "$cxx" -shared -o "$build/$folder/$library" "$tree/rows/$i/$member"
            objects+=("$build/$folder/$library")
            if [ -n "$report" ]; then reported_inputs+=("$build/$folder/$library"); fi
            ;;
        *)
            label="$library($member)"
            mkdir -p "$build/$folder/$library"
            cp "$tree/rows/$i/$member" "$build/$folder/$library/$member"
            objects+=("../$folder/$library/$member")
            if [ -n "$report" ]; then reported_inputs+=("../$folder/$library/$member"); fi
            ;;
    esac
    for symbol in $report; do expected+=("$label: $symbol"); done
done
write_map

if out=$("$check" "$tree/src" "$tree/build"); then
    echo "FAIL: the planted references passed:"; echo "$out"; exit 1
fi
got=$(grep -E '^[^ ]+\([^)]*\): ' <<<"$out" | sed 's/ (.*$//' | sort)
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
    (cd "$build/${place%%/*}" && "$ar" d "${place#*/}" ${reported[$place]})
done
(cd "$tree/clean" && "$ar" q "$build/app/libvx_main.a" main.cpp.o)
for input in "${reported_inputs[@]}"; do dropped[$input]=1; done
write_map
if ! out=$("$check" "$tree/src" "$tree/build"); then
    echo "FAIL: the recorder, Gl::, GlNow::, queries and unfenced GL no fenced code reaches were refused:"; echo "$out"; exit 1
fi

# The recorder's library with the recorder alone passes. The build the
# check refuses as a whole: a recorder's library that holds a main beside
# the recorder (read as any member beyond the recorder's), or no recorder; a
# program whose main it does not read, or reads twice; a program without its
# map, or one that links what the check does not read, or leaves a folder's
# library out.
refused() { # what, the check's message
    if out=$("$check" "$tree/src" "$tree/build" 2>&1); then
        echo "FAIL: $1 passed:"; echo "$out"; exit 1
    fi
    if [ "$(tail -1 <<<"$out")" != "$2" ]; then
        echo "FAIL: $1: unexpected message:"; echo "$out"; echo "expected: $2"; exit 1
    fi
}
cp "$build/scene/libvx_recorder.a" "$tree/recorder.a"
(cd "$build/scene" && "$ar" d libvx_recorder.a BinnedCounts.cpp.o PictureParts.cpp.o)
if ! out=$("$check" "$tree/src" "$tree/build"); then
    echo "FAIL: the recorder's library without the recorder's other members was refused:"; echo "$out"; exit 1
fi
(cd "$tree/clean" && "$ar" qc "$build/scene/libvx_recorder.a" main.cpp.o)
refused "a second main in the recorder's library, read as any member beyond the recorder's" \
    "check_recorder: 2 members define the program's main; it must be read with the rest"
rm "$build/scene/libvx_recorder.a"
(cd "$tree/clean" && "$ar" qc "$build/scene/libvx_recorder.a" main.cpp.o)
refused "another member alone in the recorder's library" \
    "check_recorder: libvx_recorder.a holds no ListElements.cpp.o (main.cpp.o): the recorder's library holds the recorder"
rm "$build/scene/libvx_recorder.a"
"$ar" qc "$build/scene/libvx_recorder.a"
refused "an empty recorder's library" \
    "check_recorder: libvx_recorder.a holds no ListElements.cpp.o (): the recorder's library holds the recorder"
rm "$build/scene/libvx_recorder.a"
refused "no recorder's library" "check_recorder: $build/scene/libvx_recorder.a is not built"
mv "$tree/recorder.a" "$build/scene/libvx_recorder.a"

dropped[libvx_main.a]=1
write_map
refused "a program without main" "check_recorder: 0 members define the program's main; it must be read with the rest"
unset 'dropped[libvx_main.a]'
(cd "$tree/clean" && "$ar" q "$build/platform/libvx_platform.a" main.cpp.o)
write_map
refused "two mains" "check_recorder: 2 members define the program's main; it must be read with the rest"
(cd "$build/platform" && "$ar" d libvx_platform.a main.cpp.o)

mv "$build/app/vexilon.map" "$tree/vexilon.map"
refused "a program without its map" \
    "check_recorder: $build/app/vexilon.map is not written: the program's link writes its map (app/CMakeLists.txt), which names what the check reads"
mkdir -p "$build/extra" "$tree/src/prebuilt"
(cd "$tree/clean" && "$ar" qc "$build/extra/libextra.a" main.cpp.o && "$ar" qc "$tree/src/prebuilt/libprebuilt.a" main.cpp.o)
printf 'x\n' > "$build/app/vexilon.res"
links() { # input, what, the check's message
    cp "$tree/vexilon.map" "$build/app/vexilon.map"
    printf 'LOAD %s\n' "$1" >> "$build/app/vexilon.map"
    refused "$2" "$3"
}
links ../extra/libextra.a "a library built outside the table's folders" \
    "check_recorder: the program links $build/extra/libextra.a, which no folder of $table builds: the check does not read it"
links "$tree/src/prebuilt/libprebuilt.a" "a library of the source tree" \
    "check_recorder: the program links $(realpath "$tree/src/prebuilt/libprebuilt.a"), which no folder of $table builds: the check does not read it"
links vexilon.res "an input of another kind" \
    "check_recorder: the program links $build/app/vexilon.res, which the check cannot read (an archive, an object or a shared library)"
links ../platform/libvx_gone.a "a library that is not there" \
    "check_recorder: the program links ../platform/libvx_gone.a, which is not there"
cp "$tree/vexilon.map" "$build/app/vexilon.map"
if ! out=$("$check" "$tree/src" "$tree/build"); then
    echo "FAIL: the map put back was refused:"; echo "$out"; exit 1
fi

dropped[../dialogs/libvx_dialogs.a]=1
write_map
refused "an unfenced folder's library left out of the program" \
    "check_recorder: the program does not link $build/dialogs/libvx_dialogs.a: every folder of $table goes into the program through its library, and is read there"
unset 'dropped[../dialogs/libvx_dialogs.a]'
rm "$build/document/libvx_document.a"
dropped[../document/libvx_document.a]=1
write_map
refused "an unfenced folder whose library is not built" \
    "check_recorder: the program does not link $build/document/libvx_document.a: every folder of $table goes into the program through its library, and is read there"
echo "the recorder's fence reads everything the program links and reports every spelling of a direct call, GL found by name, Qt's GL function tables and classes, QPainter on a GL widget, unfenced GL the fenced code calls and lists opened outside the recorder, and passes the recorder's library alone"
