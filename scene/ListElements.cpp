// The recorder: every GL command lists record, each charged to the drawing
// budget (core/MemoryJudge.h) at what a list keeps of it and counted for what
// llvmpipe may bin of it (scene/BinnedCounts.cpp), a picture split into parts
// where one is full (scene/PictureParts.cpp); and the commands that run at
// paint time (GlNow). With those two files, the members of the fenced
// libraries that reference the GL commands lists record
// (tools/check_recorder.sh). Their raw calls are their own (file-local
// functions, a paid row's private members), so that nothing outside records
// without a charge.
#include "scene/RecorderState.h"

#include "core/Globals.h"
#include "core/MemoryJudge.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

using namespace Gl::Recorder;

namespace Gl::Recorder {

void ForgetPushes() {
    openMatrices = 0;
    openAttribs = 0;
}

// A list begins or ends: the state it runs in is not known (nothing is
// charged: the list's own node is the compile's).
void ForgetState() {
    ++stateMark;
    fragmentChanged = true;
    lastKind = -1;
}

void ForgetPrimitive() {
    inPrimitive = false;
    splitPending = false;
    primitiveAttributes = PrimitiveAttributes();
    vertexBytes = Gl::VertexBytes;
    attributeBytes = Gl::AttributeBytes;
    leftUnrecorded = 0;
    primitiveVertices = 0;
    countedVertices = 0;
    splitAtVertices = 0;
}

void ForgetRecording() {
    recordingList = 0;
    recordingKey = 0;
    recordingCount = BinnedCount();
    recordingParts = nullptr;
    partStep = 0;
    partsOpened = 0;
    listBase = -1;
}








// Pops what a stopped list or picture left pushed, its open primitive ended
// first; the frame popped too, so that a stopped list's record leaves a
// caller's frame as the list leaves it.
void EndStoppedPrimitiveAndPushes() {
    if (inPrimitive) {
        SyncPrimitive();
        ForgetPrimitive();
        glEnd();
    }
    for (; openMatrices > 0; --openMatrices) {
        glPopMatrix();
        FramePop();
    }
    for (; openAttribs > 0; --openAttribs) glPopAttrib();
}

// A recording begins under `key` (a list, or the key of a picture's parts):
// none may be under way, and it starts from a clean count and state.
void BeginRecording(GLuint key, const char* command, const char* keyName) {
    if (key == 0) throw std::logic_error(std::string(command) + " of " + keyName + " 0");
    if (recordingKey != 0)
        throw std::logic_error(std::string(command) + " while list " + std::to_string(recordingKey) +
                               " is being recorded");
    recordingKey = key;
    recordingCount = BinnedCount();
    listBase = -1;
    ForgetPushes();
    ForgetState();
    BeginFrame();
}


} // namespace Gl::Recorder

namespace {

[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] {
    stateMark = 0;
    markAtEnd = -1;
    ForgetPrimitive();
    ForgetPushes();
    ForgetRecording();
    ForgetCounts();
});

// Whether a state command may change what the fragment stage runs: matrix
// commands, materials (the vertex stage's lighting) and a push of attributes
// do not (bench: none binned anything); every other does.
enum class Reaches { Fragment, VertexOnly };

// A state command (any but a vertex and its attributes within a primitive):
// room for it, counted, and charged.
void State(std::int64_t bytes = Gl::StateBytes, const BinnedCount& holds = BinnedCount{0, 0, 0, 1, 0},
           Reaches reaches = Reaches::Fragment) {
    MakeRoom(holds);
    ++stateMark;
    MemoryJudge::Charge(bytes);
    recordingCount += holds;
    if (reaches == Reaches::Fragment) fragmentChanged = true;
}

// An attribute within a primitive is one of the vertices after it; one
// outside is a state command of `nodes` nodes (a colour set between two
// primitives changes the fragment stage's constants).
void Attribute(std::int64_t nodes) {
    if (inPrimitive) {
        SplitIfPending();
        MemoryJudge::Charge(attributeBytes);
    } else {
        State(nodes * Gl::NodeBytes);
    }
}

// GlNow's commands run now and are never recorded.
void Now(const char* command) {
    if (recordingKey != 0)
        throw std::logic_error(std::string("GlNow::") + command + " while a list is being recorded");
}

// The list recorded ends: what it holds is known from now on.
void EndList() {
    SyncPrimitive();
    glEndList();
    const GLuint list = recordingList;
    const BinnedCount count = recordingCount;
    ForgetRecording();
    ForgetPushes();
    ForgetState();
    NoteRecorded(list, count);
}

// A stopped list: its open primitive ended and its pushes popped first.
void EndStoppedList() {
    EndStoppedPrimitiveAndPushes();
    EndList();
}

// The frame moved by a translation, or by a rotation of `angle` degrees
// about (x, y, z), as GL moves it.
void FrameTranslated(double x, double y, double z) {
    const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
    FrameTimes(m);
}
// GL turns about the axis in single precision, and Mesa about none shorter
// than 1e-4 there (it leaves the matrix as it was, but for an axis along x,
// y or z): such a turn is not followed.
void FrameRotated(double angle, double x, double y, double z) {
    const double length = std::sqrt(x * x + y * y + z * z);
    if (!(length <= 1e38) || !std::isfinite(angle)) {
        FrameLost();
        return;
    }
    const float fx = float(x), fy = float(y), fz = float(z);
    if (!(std::sqrt(fx * fx + fy * fy + fz * fz) > 1e-4f)) {
        FrameLost();
        return;
    }
    x /= length, y /= length, z /= length;
    const double a = angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a), t = 1 - c;
    const double m[16] = {x * x * t + c,     y * x * t + z * s, x * z * t - y * s, 0,
                          x * y * t - z * s, y * y * t + c,     y * z * t + x * s, 0,
                          x * z * t + y * s, y * z * t - x * s, z * z * t + c,     0,
                          0,                 0,                 0,                 1};
    FrameTimes(m);
}

} // namespace

namespace Gl {

std::int64_t StateMark() { return stateMark; }
GLuint RecordingList() { return recordingKey; }

void Begin(GLenum mode) {
    const ModeRule rule = RuleOf(mode);
    // Room for the first of its primitives and a change of fragment state
    // before it: a full part ends between two primitives rather than within
    // one.
    BinnedCount first = CountOf(rule.kind, rule.primitives);
    first.fragmentChanges = 1;
    MakeRoom(first);
    // Charged first: a charge refused leaves no primitive open.
    MemoryJudge::Charge(markAtEnd == stateMark ? MergedBeginBytes : NewRunBytes);
    CountPrimitiveBegun(rule.kind);
    inPrimitive = true;
    primitiveMode = mode;
    primitiveVertices = 0;
    ruleVertices = rule.vertices;
    rulePrimitives = rule.primitives;
    ruleKind = rule.kind;
    countedVertices = 0;
    PlaceSplit();
    glBegin(mode);
}
void BeginGrid(GLenum mode, std::int64_t rowNodes) {
    Begin(mode);
    if (recordingParts == nullptr) vertexBytes = rowNodes > GridReachNodes ? FarGridVertexBytes : GridVertexBytes;
    else if (rowNodes > GridPartRowNodes) vertexBytes = WideGridVertexBytes;
    else vertexBytes = mode == GL_TRIANGLES ? FanGridVertexBytes : GridVertexBytes;
    attributeBytes = GridAttributeBytes;
}
void End() {
    // The primitive is ended first: a row left short is told after it, with
    // the recorder and GL out of the primitive either way.
    const std::int64_t unrecorded = leftUnrecorded;
    SyncPrimitive();
    ForgetPrimitive();
    markAtEnd = stateMark;
    glEnd();
    if (unrecorded > 0)
        throw std::logic_error("Gl::End: paid rows left " + std::to_string(unrecorded) + " commands unrecorded");
}

void Vertex3d(GLdouble x, GLdouble y, GLdouble z) {
    CountVertex(x, y, z);
    MemoryJudge::Charge(vertexBytes);
    glVertex3d(x, y, z);
}
void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
    CountVertex(x, y, z);
    MemoryJudge::Charge(vertexBytes);
    glVertex3f(x, y, z);
}

void Normal3d(GLdouble x, GLdouble y, GLdouble z) {
    Attribute(5);
    if (inPrimitive) NoteNormal(x, y, z);
    glNormal3d(x, y, z);
}
void Normal3f(GLfloat x, GLfloat y, GLfloat z) {
    Attribute(5);
    if (inPrimitive) NoteNormal(x, y, z);
    glNormal3f(x, y, z);
}
void Color3d(GLdouble r, GLdouble g, GLdouble b) {
    Attribute(6);
    if (inPrimitive) NoteColour(r, g, b, 1, false);
    glColor3d(r, g, b);
}
void Color3f(GLfloat r, GLfloat g, GLfloat b) {
    Attribute(6);
    if (inPrimitive) NoteColour(r, g, b, 1, false);
    glColor3f(r, g, b);
}

void PaidRow::Pay(std::int64_t vertices, std::int64_t attributes, std::int64_t moreAttributes) {
    if (!inPrimitive) throw std::logic_error("Gl::PayVertices outside a primitive");
    MemoryJudge::Charge(vertices * (vertexBytes + attributes * attributeBytes) + moreAttributes * attributeBytes);
}
void PaidRow::BeyondPaid(const char* what) {
    throw std::logic_error(std::string("Gl::PaidRow: ") + what + " beyond what was paid");
}
void PaidRow::LeftUnrecorded(std::int64_t commands) { leftUnrecorded += commands; }

void PaidRow::RecordVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    CountVertex(x, y, z);
    glVertex3d(x, y, z);
}
void PaidRow::RecordNormal3d(GLdouble x, GLdouble y, GLdouble z) {
    SplitIfPending();
    NoteNormal(x, y, z);
    glNormal3d(x, y, z);
}
void PaidRow::RecordTexCoord2d(GLdouble s, GLdouble t) {
    SplitIfPending();
    NoteTexture(s, t);
    glTexCoord2d(s, t);
}
void PaidRow::RecordColor3d(GLdouble r, GLdouble g, GLdouble b) {
    SplitIfPending();
    NoteColour(r, g, b, 1, false);
    glColor3d(r, g, b);
}
void PaidRow::RecordColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) {
    SplitIfPending();
    NoteColour(r, g, b, a, true);
    glColor4d(r, g, b, a);
}

void Enable(GLenum cap) {
    State();
    glEnable(cap);
}
void Disable(GLenum cap) {
    State();
    glDisable(cap);
}
void LineWidth(GLfloat width) {
    State();
    glLineWidth(width);
    NoteLineWidth(width);
}
void PointSize(GLfloat size) {
    State();
    glPointSize(size);
    NotePointSize(size);
}
void PolygonMode(GLenum face, GLenum mode) {
    State(3 * NodeBytes);
    glPolygonMode(face, mode);
}
void ShadeModel(GLenum mode) {
    State();
    glShadeModel(mode);
}
void BlendFunc(GLenum source, GLenum destination) {
    State(3 * NodeBytes);
    glBlendFunc(source, destination);
}
void Hint(GLenum target, GLenum mode) {
    State(3 * NodeBytes);
    glHint(target, mode);
}
void ColorMaterial(GLenum face, GLenum mode) {
    State(3 * NodeBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glColorMaterial(face, mode);
}
void Materialfv(GLenum face, GLenum name, const GLfloat* values) {
    State(MaterialBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glMaterialfv(face, name, values);
}
void BindTexture(GLenum target, GLuint texture) {
    State(BindTextureBytes);
    glBindTexture(target, texture);
}
void PushMatrix() {
    State(NodeBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glPushMatrix();
    ++openMatrices;
    FramePush();
}
void PopMatrix() {
    State(NodeBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glPopMatrix();
    --openMatrices;
    FramePop();
}
void PushAttrib(GLbitfield mask) {
    State(StateBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glPushAttrib(mask);
    ++openAttribs;
}
void PopAttrib() {
    State(NodeBytes);
    glPopAttrib();
    --openAttribs;
}
void Translated(GLdouble x, GLdouble y, GLdouble z) {
    State(4 * NodeBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glTranslated(x, y, z);
    FrameTranslated(x, y, z);
}
void Translatef(GLfloat x, GLfloat y, GLfloat z) {
    State(4 * NodeBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glTranslatef(x, y, z);
    FrameTranslated(x, y, z);
}
void Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    State(5 * NodeBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glRotated(angle, x, y, z);
    FrameRotated(angle, x, y, z);
}
void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    State(5 * NodeBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glRotatef(angle, x, y, z);
    FrameRotated(angle, x, y, z);
}
void Scalef(GLfloat x, GLfloat y, GLfloat z) {
    State(4 * NodeBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glScalef(x, y, z);
    const double m[16] = {x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1};
    FrameTimes(m);
}
void ListBase(GLuint base) {
    State(StateBytes, BinnedCount{0, 0, 0, 1, 0}, Reaches::VertexOnly);
    glListBase(base);
    listBase = base;
}
void CallList(GLuint list) {
    State(StateBytes, CalledList(list) += BinnedCount{0, 0, 0, 1, 0});
    glCallList(list);
    CalledUnknown();
    FrameCalled(list);
}
void CallLists(GLsizei count, GLenum type, const GLvoid* lists) {
    if (count <= 0) return;
    if (type != GL_BYTE && type != GL_UNSIGNED_BYTE) {
        // Names the recorder does not read: each counted as the largest list.
        BinnedCount holds{0, 0, 0, 1, 0};
        for (GLsizei k = 0; k < count; ++k) holds += largestRecorded;
        State(CallListsBytes + 4 * std::int64_t(count), holds);
        glCallLists(count, type, lists);
        CalledUnknown();
        FrameLost();
        return;
    }
    // One call for as many of the lists as the part has room for: a part
    // ends between two of them.
    const auto* bytes = static_cast<const unsigned char*>(lists);
    // The list the k-th name calls (the list base known).
    const auto named = [&](GLsizei k) {
        const std::int64_t code = type == GL_BYTE ? std::int64_t(static_cast<signed char>(bytes[k])) : bytes[k];
        return GLuint(listBase + code);
    };
    const auto held = [&](GLsizei k) { return listBase < 0 ? largestRecorded : CalledList(named(k)); };
    for (GLsizei first = 0; first < count;) {
        // As many as the part being recorded has room for, one at least (a
        // part that has none left ends first).
        const std::int64_t room =
            PartUnits - (recordingParts != nullptr && recordingList != 0 ? recordingCount.Units() : 0);
        BinnedCount holds{0, 0, 0, 1, 0};
        GLsizei last = first;
        holds += held(last++);
        while (last < count && (recordingParts == nullptr || holds.Units() + held(last).Units() <= room))
            holds += held(last++);
        State(CallListsBytes + 4 * std::int64_t(last - first), holds);
        glCallLists(last - first, type, bytes + first);
        CalledUnknown();
        for (GLsizei k = first; k < last; ++k) {
            if (listBase < 0) {
                FrameLost();
                break;
            }
            FrameCalled(named(k));
        }
        first = last;
    }
}

// A quadric's quads (two triangles each), after a change of fragment state
// (its first primitive's, counted whatever came before); its primitives are
// triangles with no state between them.
void Quadric(std::int64_t bytes, std::int64_t quads) {
    State(bytes, BinnedCount{2 * quads, 0, 0, 1, 1});
    fragmentChanged = false;
    lastKind = Triangle;
}

void Sphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks) {
    Quadric(SphereBytes + SphereQuadBytes * slices * stacks, std::int64_t(slices) * stacks);
    gluSphere(quadric, radius, slices, stacks);
    const double r = std::fabs(radius), lo[3] = {-r, -r, -r}, hi[3] = {r, r, r};
    BoxDrawn(lo, hi);
}
void Cylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks) {
    Quadric(CylinderBytes + CylinderQuadBytes * slices * stacks, std::int64_t(slices) * stacks);
    gluCylinder(quadric, base, top, height, slices, stacks);
    const double r = std::max(std::fabs(base), std::fabs(top));
    const double lo[3] = {-r, -r, std::min(0.0, height)}, hi[3] = {r, r, std::max(0.0, height)};
    BoxDrawn(lo, hi);
}

void RecordListOf(GLuint list, void (*body)(void*), void* context) {
    BeginRecording(list, "Gl::RecordList", "list");
    glNewList(list, GL_COMPILE);
    recordingList = list;
    try {
        body(context);
    } catch (...) {
        EndStoppedList();
        throw;
    }
    EndList();
}

} // namespace Gl

namespace GlNow {

void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    Now("Viewport");
    glViewport(x, y, width, height);
}
void MatrixMode(GLenum mode) {
    Now("MatrixMode");
    glMatrixMode(mode);
}
void LoadIdentity() {
    Now("LoadIdentity");
    glLoadIdentity();
}
void MultMatrixf(const GLfloat* matrix) {
    Now("MultMatrixf");
    glMultMatrixf(matrix);
}
void Ortho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearPlane, GLdouble farPlane) {
    Now("Ortho");
    glOrtho(left, right, bottom, top, nearPlane, farPlane);
}
void Frustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearPlane, GLdouble farPlane) {
    Now("Frustum");
    glFrustum(left, right, bottom, top, nearPlane, farPlane);
}
void LookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centreX, GLdouble centreY, GLdouble centreZ,
            GLdouble upX, GLdouble upY, GLdouble upZ) {
    Now("LookAt");
    gluLookAt(eyeX, eyeY, eyeZ, centreX, centreY, centreZ, upX, upY, upZ);
}
void PushMatrix() {
    Now("PushMatrix");
    glPushMatrix();
}
void PopMatrix() {
    Now("PopMatrix");
    glPopMatrix();
}
void PushAttrib(GLbitfield mask) {
    Now("PushAttrib");
    glPushAttrib(mask);
}
void PopAttrib() {
    Now("PopAttrib");
    glPopAttrib();
}
void Enable(GLenum cap) {
    Now("Enable");
    glEnable(cap);
}
void Disable(GLenum cap) {
    Now("Disable");
    glDisable(cap);
}
void ShadeModel(GLenum mode) {
    Now("ShadeModel");
    glShadeModel(mode);
}
void DepthFunc(GLenum function) {
    Now("DepthFunc");
    glDepthFunc(function);
}
void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    Now("ClearColor");
    glClearColor(red, green, blue, alpha);
}
void ClearDepth(GLclampd depth) {
    Now("ClearDepth");
    glClearDepth(depth);
}
void Clear(GLbitfield mask) {
    Now("Clear");
    glClear(mask);
}
void Lightfv(GLenum light, GLenum name, const GLfloat* values) {
    Now("Lightfv");
    glLightfv(light, name, values);
}
void LightModelfv(GLenum name, const GLfloat* values) {
    Now("LightModelfv");
    glLightModelfv(name, values);
}
void LightModelf(GLenum name, GLfloat value) {
    Now("LightModelf");
    glLightModelf(name, value);
}
void BindTexture(GLenum target, GLuint texture) {
    Now("BindTexture");
    glBindTexture(target, texture);
}
void TexParameteri(GLenum target, GLenum name, GLint value) {
    Now("TexParameteri");
    glTexParameteri(target, name, value);
}
void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const GLvoid* pixels) {
    Now("TexImage2D");
    glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}
void TexEnvi(GLenum target, GLenum name, GLint value) {
    Now("TexEnvi");
    glTexEnvi(target, name, value);
}
void PolygonMode(GLenum face, GLenum mode) {
    Now("PolygonMode");
    glPolygonMode(face, mode);
}
void ColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    Now("ColorMask");
    glColorMask(red, green, blue, alpha);
}
void BlendFunc(GLenum source, GLenum destination) {
    Now("BlendFunc");
    glBlendFunc(source, destination);
}
void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    Now("Color4f");
    glColor4f(r, g, b, a);
}
void Begin(GLenum mode) {
    Now("Begin");
    glBegin(mode);
}
void End() {
    Now("End");
    glEnd();
}
void TexCoord2d(GLdouble s, GLdouble t) {
    Now("TexCoord2d");
    glTexCoord2d(s, t);
}
void Vertex2i(GLint x, GLint y) {
    Now("Vertex2i");
    glVertex2i(x, y);
}
void CallList(GLuint list) {
    Now("CallList");
    glCallList(list);
}
void Finish() {
    Now("Finish");
    glFinish();
}

} // namespace GlNow
