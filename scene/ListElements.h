#pragma once
// The GL commands the drawing records into display lists, each charged to the
// drawing budget (core/MemoryJudge.h) at what a list keeps of it. Every
// drawing of graphs and axes calls GL through these and never directly
// (test_list_elements checks render/ for it), so that a drawing added later is
// charged without a word of its own: a vertex, a primitive, a state command,
// a quadric.
//
// What a list keeps, measured on Mesa (bench/drawing_memory): a vertex its
// position and every attribute set within its primitive (vertices that
// repeat, as the corners quads share, once); a primitive a few bytes when it
// follows the one before without a state command between them (the driver
// merges them into one run of vertices), and a whole new run of vertices
// after a state command (some 230 bytes); a state command a node. The charges
// keep near these figures, a vertex at what a shared one costs.
//
// StateMark() counts the state commands recorded: a drawing that sets the
// same colour and width before each of many primitives (a plane curve's runs)
// sets them once, and again only after another state command.
#include "core/MemoryJudge.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>

namespace Gl {

// Bytes charged per command (kept at or below what Mesa's lists keep).
inline constexpr std::int64_t VertexBytes = 12;
inline constexpr std::int64_t AttributeBytes = 4;    // a normal, colour or texture coordinate in a primitive
inline constexpr std::int64_t MergedBeginBytes = 8;  // a primitive that follows the last without a state command
inline constexpr std::int64_t NewRunBytes = 200;     // a primitive after a state command: a new run of vertices
inline constexpr std::int64_t StateBytes = 8;        // a state command outside a primitive
inline constexpr std::int64_t SphereBytes = 20'000;   // a quadric sphere, and per slice and stack
inline constexpr std::int64_t SphereQuadBytes = 28;
inline constexpr std::int64_t CylinderBytes = 1'500;  // a quadric cylinder, and per slice and stack
inline constexpr std::int64_t CylinderQuadBytes = 10;

namespace detail {
extern std::int64_t stateMark;
extern std::int64_t markAtEnd;
extern bool inPrimitive;
inline void State(std::int64_t bytes = StateBytes) {
    ++stateMark;
    MemoryJudge::Charge(bytes);
}
} // namespace detail

// The state commands recorded so far (any but vertices, their attributes and
// the primitives' ends).
inline std::int64_t StateMark() { return detail::stateMark; }
// A list begins or ends: the state it runs in is not known (nothing is
// charged: the list's own node is the compile's).
inline void ForgetState() { ++detail::stateMark; }
// Whether a primitive is open (between Begin and End).
inline bool InPrimitive() { return detail::inPrimitive; }
// Ends a primitive left open by a drawing that raised inside it, so that the
// list being compiled can be ended.
inline void EndOpenPrimitive() {
    if (!detail::inPrimitive) return;
    detail::inPrimitive = false;
    glEnd();
}

inline void Begin(GLenum mode) {
    MemoryJudge::Charge(detail::markAtEnd == detail::stateMark ? MergedBeginBytes : NewRunBytes);
    detail::inPrimitive = true;
    glBegin(mode);
}
inline void End() {
    detail::inPrimitive = false;
    detail::markAtEnd = detail::stateMark;
    glEnd();
}

inline void Vertex3d(GLdouble x, GLdouble y, GLdouble z) {
    MemoryJudge::Charge(VertexBytes);
    glVertex3d(x, y, z);
}
inline void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
    MemoryJudge::Charge(VertexBytes);
    glVertex3f(x, y, z);
}
inline void Normal3d(GLdouble x, GLdouble y, GLdouble z) {
    MemoryJudge::Charge(AttributeBytes);
    if (!detail::inPrimitive) ++detail::stateMark;
    glNormal3d(x, y, z);
}
inline void Normal3f(GLfloat x, GLfloat y, GLfloat z) {
    MemoryJudge::Charge(AttributeBytes);
    if (!detail::inPrimitive) ++detail::stateMark;
    glNormal3f(x, y, z);
}
inline void TexCoord2d(GLdouble s, GLdouble t) {
    MemoryJudge::Charge(AttributeBytes);
    if (!detail::inPrimitive) ++detail::stateMark;
    glTexCoord2d(s, t);
}

// What a list keeps of `vertices` vertices recorded within a primitive, each
// with `attributes` attributes set before it (a normal, colour or texture
// coordinate): the sum a drawing that knows its count (a row of a surface's
// quads) charges at once, ahead of recording them through Prepaid.
inline constexpr std::int64_t VerticesBytes(std::int64_t vertices, std::int64_t attributes) {
    return vertices * (VertexBytes + attributes * AttributeBytes);
}
// The commands of a primitive's vertices whose charge the drawing has made
// ahead in one sum (VerticesBytes): each is recorded without a charge of its
// own, so that the per-vertex loop of a large drawing costs what GL costs.
// Only within an open primitive, and only for what that sum covers.
namespace Prepaid {
inline void Vertex3d(GLdouble x, GLdouble y, GLdouble z) { glVertex3d(x, y, z); }
inline void Normal3d(GLdouble x, GLdouble y, GLdouble z) { glNormal3d(x, y, z); }
inline void TexCoord2d(GLdouble s, GLdouble t) { glTexCoord2d(s, t); }
inline void Color3d(GLdouble r, GLdouble g, GLdouble b) { glColor3d(r, g, b); }
inline void Color4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) { glColor4d(r, g, b, a); }
} // namespace Prepaid

// A colour within a primitive is an attribute of the vertices after it; one
// outside is a state command.
namespace detail {
inline void Colour() {
    if (inPrimitive) MemoryJudge::Charge(AttributeBytes);
    else State(2 * StateBytes);
}
} // namespace detail
inline void Color3d(GLdouble r, GLdouble g, GLdouble b) {
    detail::Colour();
    glColor3d(r, g, b);
}
inline void Color3f(GLfloat r, GLfloat g, GLfloat b) {
    detail::Colour();
    glColor3f(r, g, b);
}
inline void Color4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) {
    detail::Colour();
    glColor4d(r, g, b, a);
}
inline void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    detail::Colour();
    glColor4f(r, g, b, a);
}

// State commands.
inline void Enable(GLenum cap) {
    detail::State();
    glEnable(cap);
}
inline void Disable(GLenum cap) {
    detail::State();
    glDisable(cap);
}
inline void LineWidth(GLfloat width) {
    detail::State();
    glLineWidth(width);
}
inline void PointSize(GLfloat size) {
    detail::State();
    glPointSize(size);
}
inline void PolygonMode(GLenum face, GLenum mode) {
    detail::State();
    glPolygonMode(face, mode);
}
inline void ShadeModel(GLenum mode) {
    detail::State();
    glShadeModel(mode);
}
inline void BlendFunc(GLenum source, GLenum destination) {
    detail::State();
    glBlendFunc(source, destination);
}
inline void Hint(GLenum target, GLenum mode) {
    detail::State();
    glHint(target, mode);
}
inline void ColorMaterial(GLenum face, GLenum mode) {
    detail::State();
    glColorMaterial(face, mode);
}
inline void Materialfv(GLenum face, GLenum name, const GLfloat* values) {
    detail::State(2 * StateBytes);
    glMaterialfv(face, name, values);
}
inline void BindTexture(GLenum target, GLuint texture) {
    detail::State();
    glBindTexture(target, texture);
}
inline void TexEnvi(GLenum target, GLenum name, GLint value) {
    detail::State();
    glTexEnvi(target, name, value);
}
inline void PushMatrix() {
    detail::State();
    glPushMatrix();
}
inline void PopMatrix() {
    detail::State();
    glPopMatrix();
}
inline void PushAttrib(GLbitfield mask) {
    detail::State();
    glPushAttrib(mask);
}
inline void PopAttrib() {
    detail::State();
    glPopAttrib();
}
inline void Translated(GLdouble x, GLdouble y, GLdouble z) {
    detail::State(2 * StateBytes);
    glTranslated(x, y, z);
}
inline void Translatef(GLfloat x, GLfloat y, GLfloat z) {
    detail::State(2 * StateBytes);
    glTranslatef(x, y, z);
}
inline void Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    detail::State(2 * StateBytes);
    glRotated(angle, x, y, z);
}
inline void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    detail::State(2 * StateBytes);
    glRotatef(angle, x, y, z);
}
inline void Scalef(GLfloat x, GLfloat y, GLfloat z) {
    detail::State(2 * StateBytes);
    glScalef(x, y, z);
}
inline void ListBase(GLuint base) {
    detail::State();
    glListBase(base);
}
// A call of another list: the call's node (what that list holds was charged
// when it was compiled).
inline void CallList(GLuint list) {
    detail::State();
    glCallList(list);
}
inline void CallLists(GLsizei count, GLenum type, const GLvoid* lists) {
    detail::State(StateBytes * (1 + count / 4));
    glCallLists(count, type, lists);
}

// Quadrics, which record their own primitives.
inline void Sphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks) {
    detail::State(SphereBytes + SphereQuadBytes * slices * stacks);
    gluSphere(quadric, radius, slices, stacks);
}
inline void Cylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks) {
    detail::State(CylinderBytes + CylinderQuadBytes * slices * stacks);
    gluCylinder(quadric, base, top, height, slices, stacks);
}

// Records `body` into display list `list`. The list is ended also when the
// body raises (the drawing budget stopped it; a primitive it left open is
// ended first), so that nothing compiled after it is recorded into it, and
// the error goes on.
template <class Body>
void RecordList(GLuint list, Body&& body) {
    glNewList(list, GL_COMPILE);
    ForgetState();
    try {
        body();
    } catch (...) {
        EndOpenPrimitive();
        glEndList();
        ForgetState();
        throw;
    }
    glEndList();
    ForgetState();
}

} // namespace Gl
