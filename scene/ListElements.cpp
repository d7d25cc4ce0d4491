// The recorder: the one member of the fenced libraries that references the GL
// commands lists record (tools/check_recorder.sh). Its raw calls are its own
// (an unnamed namespace, a paid row's private members), so that nothing
// outside records without a charge.
#include "scene/ListElements.h"

#include "core/Globals.h"
#include "core/MemoryJudge.h"

#include <stdexcept>
#include <string>

namespace {

// The list being recorded, 0 while none is.
GLuint recordingList = 0;
std::int64_t stateMark = 0;
std::int64_t markAtEnd = -1;
bool inPrimitive = false;
// The pushes of the list being recorded not yet popped (see RecordList).
std::int64_t openMatrices = 0;
std::int64_t openAttribs = 0;
// What a vertex and an attribute in the open primitive are charged.
std::int64_t vertexBytes = Gl::VertexBytes;
std::int64_t attributeBytes = Gl::AttributeBytes;
// What the rows of the open primitive were paid for and left unrecorded.
std::int64_t leftUnrecorded = 0;

void ForgetPushes() {
    openMatrices = 0;
    openAttribs = 0;
}

// A list begins or ends: the state it runs in is not known (nothing is
// charged: the list's own node is the compile's).
void ForgetState() { ++stateMark; }

void ForgetPrimitive() {
    inPrimitive = false;
    vertexBytes = Gl::VertexBytes;
    attributeBytes = Gl::AttributeBytes;
    leftUnrecorded = 0;
}

[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] {
    stateMark = 0;
    markAtEnd = -1;
    ForgetPrimitive();
    ForgetPushes();
    recordingList = 0;
});

void State(std::int64_t bytes = Gl::StateBytes) {
    ++stateMark;
    MemoryJudge::Charge(bytes);
}

// An attribute within a primitive is one of the vertices after it; one
// outside is a state command of `nodes` nodes.
void Attribute(std::int64_t nodes) {
    if (inPrimitive) MemoryJudge::Charge(attributeBytes);
    else State(nodes * Gl::NodeBytes);
}

// GlNow's commands run now and are never recorded.
void Now(const char* command) {
    if (recordingList != 0)
        throw std::logic_error(std::string("GlNow::") + command + " while a list is being recorded");
}

void EndList() {
    glEndList();
    recordingList = 0;
    ForgetPushes();
    ForgetState();
}

// A stopped list: its open primitive ended and its pushes popped first.
void EndStoppedList() {
    if (inPrimitive) {
        ForgetPrimitive();
        glEnd();
    }
    for (; openMatrices > 0; --openMatrices) glPopMatrix();
    for (; openAttribs > 0; --openAttribs) glPopAttrib();
    EndList();
}

} // namespace

namespace Gl {

std::int64_t StateMark() { return stateMark; }
GLuint RecordingList() { return recordingList; }

void Begin(GLenum mode) {
    // Charged first: a charge refused leaves no primitive open.
    MemoryJudge::Charge(markAtEnd == stateMark ? MergedBeginBytes : NewRunBytes);
    inPrimitive = true;
    glBegin(mode);
}
void BeginGrid(GLenum mode, std::int64_t rowNodes) {
    Begin(mode);
    vertexBytes = rowNodes > GridReachNodes ? FarGridVertexBytes : GridVertexBytes;
    attributeBytes = GridAttributeBytes;
}
void End() {
    // The primitive is ended first: a row left short is told after it, with
    // the recorder and GL out of the primitive either way.
    const std::int64_t unrecorded = leftUnrecorded;
    ForgetPrimitive();
    markAtEnd = stateMark;
    glEnd();
    if (unrecorded > 0)
        throw std::logic_error("Gl::End: paid rows left " + std::to_string(unrecorded) + " commands unrecorded");
}

void Vertex3d(GLdouble x, GLdouble y, GLdouble z) {
    MemoryJudge::Charge(vertexBytes);
    glVertex3d(x, y, z);
}
void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
    MemoryJudge::Charge(vertexBytes);
    glVertex3f(x, y, z);
}
void Normal3d(GLdouble x, GLdouble y, GLdouble z) {
    Attribute(5);
    glNormal3d(x, y, z);
}
void Normal3f(GLfloat x, GLfloat y, GLfloat z) {
    Attribute(5);
    glNormal3f(x, y, z);
}
void Color3d(GLdouble r, GLdouble g, GLdouble b) {
    Attribute(6);
    glColor3d(r, g, b);
}
void Color3f(GLfloat r, GLfloat g, GLfloat b) {
    Attribute(6);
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

void PaidRow::RecordVertex3d(GLdouble x, GLdouble y, GLdouble z) { glVertex3d(x, y, z); }
void PaidRow::RecordNormal3d(GLdouble x, GLdouble y, GLdouble z) { glNormal3d(x, y, z); }
void PaidRow::RecordTexCoord2d(GLdouble s, GLdouble t) { glTexCoord2d(s, t); }
void PaidRow::RecordColor3d(GLdouble r, GLdouble g, GLdouble b) { glColor3d(r, g, b); }
void PaidRow::RecordColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) { glColor4d(r, g, b, a); }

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
}
void PointSize(GLfloat size) {
    State();
    glPointSize(size);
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
    State(3 * NodeBytes);
    glColorMaterial(face, mode);
}
void Materialfv(GLenum face, GLenum name, const GLfloat* values) {
    State(MaterialBytes);
    glMaterialfv(face, name, values);
}
void BindTexture(GLenum target, GLuint texture) {
    State(BindTextureBytes);
    glBindTexture(target, texture);
}
void PushMatrix() {
    State(NodeBytes);
    glPushMatrix();
    ++openMatrices;
}
void PopMatrix() {
    State(NodeBytes);
    glPopMatrix();
    --openMatrices;
}
void PushAttrib(GLbitfield mask) {
    State();
    glPushAttrib(mask);
    ++openAttribs;
}
void PopAttrib() {
    State(NodeBytes);
    glPopAttrib();
    --openAttribs;
}
void Translated(GLdouble x, GLdouble y, GLdouble z) {
    State(4 * NodeBytes);
    glTranslated(x, y, z);
}
void Translatef(GLfloat x, GLfloat y, GLfloat z) {
    State(4 * NodeBytes);
    glTranslatef(x, y, z);
}
void Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    State(5 * NodeBytes);
    glRotated(angle, x, y, z);
}
void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    State(5 * NodeBytes);
    glRotatef(angle, x, y, z);
}
void Scalef(GLfloat x, GLfloat y, GLfloat z) {
    State(4 * NodeBytes);
    glScalef(x, y, z);
}
void ListBase(GLuint base) {
    State();
    glListBase(base);
}
void CallList(GLuint list) {
    State();
    glCallList(list);
}
void CallLists(GLsizei count, GLenum type, const GLvoid* lists) {
    State(CallListsBytes + 4 * std::int64_t(count));
    glCallLists(count, type, lists);
}

void Sphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks) {
    State(SphereBytes + SphereQuadBytes * slices * stacks);
    gluSphere(quadric, radius, slices, stacks);
}
void Cylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks) {
    State(CylinderBytes + CylinderQuadBytes * slices * stacks);
    gluCylinder(quadric, base, top, height, slices, stacks);
}

void RecordListOf(GLuint list, void (*body)(void*), void* context) {
    if (list == 0) throw std::logic_error("Gl::RecordList of list 0");
    if (recordingList != 0)
        throw std::logic_error("Gl::RecordList while list " + std::to_string(recordingList) +
                               " is being recorded");
    glNewList(list, GL_COMPILE);
    recordingList = list;
    ForgetPushes();
    ForgetState();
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

} // namespace GlNow
