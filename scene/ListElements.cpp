// The recorder's GL calls: the one member of vx_scene and vx_render that
// references the GL commands lists record (tools/check_recorder.sh).
#include "scene/ListElements.h"

#include "core/Globals.h"

#include <stdexcept>
#include <string>

namespace Gl::detail {
std::int64_t stateMark = 0;
std::int64_t markAtEnd = -1;
bool inPrimitive = false;
std::int64_t openMatrices = 0;
std::int64_t openAttribs = 0;
std::int64_t vertexBytes = VertexBytes;
std::int64_t attributeBytes = AttributeBytes;
} // namespace Gl::detail

namespace {

bool recording = false;

void ForgetPushes() {
    Gl::detail::openMatrices = 0;
    Gl::detail::openAttribs = 0;
}

[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] {
    Gl::detail::stateMark = 0;
    Gl::detail::markAtEnd = -1;
    Gl::detail::inPrimitive = false;
    Gl::detail::vertexBytes = Gl::VertexBytes;
    Gl::detail::attributeBytes = Gl::AttributeBytes;
    ForgetPushes();
    recording = false;
});

// GlNow's commands run now and are never recorded.
void Now(const char* command) {
    if (recording) throw std::logic_error(std::string("GlNow::") + command + " while a list is being recorded");
}

} // namespace

bool Gl::Recording() { return recording; }

namespace Gl::detail {

void Begin(GLenum mode) { glBegin(mode); }
void End() { glEnd(); }
void Vertex3d(GLdouble x, GLdouble y, GLdouble z) { glVertex3d(x, y, z); }
void Vertex3f(GLfloat x, GLfloat y, GLfloat z) { glVertex3f(x, y, z); }
void Normal3d(GLdouble x, GLdouble y, GLdouble z) { glNormal3d(x, y, z); }
void Normal3f(GLfloat x, GLfloat y, GLfloat z) { glNormal3f(x, y, z); }
void TexCoord2d(GLdouble s, GLdouble t) { glTexCoord2d(s, t); }
void Color3d(GLdouble r, GLdouble g, GLdouble b) { glColor3d(r, g, b); }
void Color3f(GLfloat r, GLfloat g, GLfloat b) { glColor3f(r, g, b); }
void Color4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) { glColor4d(r, g, b, a); }
void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { glColor4f(r, g, b, a); }
void Enable(GLenum cap) { glEnable(cap); }
void Disable(GLenum cap) { glDisable(cap); }
void LineWidth(GLfloat width) { glLineWidth(width); }
void PointSize(GLfloat size) { glPointSize(size); }
void PolygonMode(GLenum face, GLenum mode) { glPolygonMode(face, mode); }
void ShadeModel(GLenum mode) { glShadeModel(mode); }
void BlendFunc(GLenum source, GLenum destination) { glBlendFunc(source, destination); }
void Hint(GLenum target, GLenum mode) { glHint(target, mode); }
void ColorMaterial(GLenum face, GLenum mode) { glColorMaterial(face, mode); }
void Materialfv(GLenum face, GLenum name, const GLfloat* values) { glMaterialfv(face, name, values); }
void BindTexture(GLenum target, GLuint texture) { glBindTexture(target, texture); }
void TexEnvi(GLenum target, GLenum name, GLint value) { glTexEnvi(target, name, value); }
void PushMatrix() { glPushMatrix(); }
void PopMatrix() { glPopMatrix(); }
void PushAttrib(GLbitfield mask) { glPushAttrib(mask); }
void PopAttrib() { glPopAttrib(); }
void Translated(GLdouble x, GLdouble y, GLdouble z) { glTranslated(x, y, z); }
void Translatef(GLfloat x, GLfloat y, GLfloat z) { glTranslatef(x, y, z); }
void Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) { glRotated(angle, x, y, z); }
void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { glRotatef(angle, x, y, z); }
void Scalef(GLfloat x, GLfloat y, GLfloat z) { glScalef(x, y, z); }
void ListBase(GLuint base) { glListBase(base); }
void CallList(GLuint list) { glCallList(list); }
void CallLists(GLsizei count, GLenum type, const GLvoid* lists) { glCallLists(count, type, lists); }
void Sphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks) {
    gluSphere(quadric, radius, slices, stacks);
}
void Cylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks) {
    gluCylinder(quadric, base, top, height, slices, stacks);
}

void NewList(GLuint list) {
    glNewList(list, GL_COMPILE);
    MemoryJudge::ListBegins();
    recording = true;
    ForgetPushes();
    ForgetState();
}

void EndList() {
    glEndList();
    MemoryJudge::ListEnds();
    recording = false;
    ForgetPushes();
    ForgetState();
}

void EndStoppedList() {
    if (inPrimitive) {
        inPrimitive = false;
        vertexBytes = VertexBytes;
        attributeBytes = AttributeBytes;
        glEnd();
    }
    for (; openMatrices > 0; --openMatrices) glPopMatrix();
    for (; openAttribs > 0; --openAttribs) glPopAttrib();
    EndList();
}

} // namespace Gl::detail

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

} // namespace GlNow
