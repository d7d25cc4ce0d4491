#pragma once
// The GL commands the drawing records into display lists, each charged to the
// drawing budget (core/MemoryJudge.h) at what a list keeps of it. The code of
// vx_scene and vx_render, which runs while lists record, calls GL only
// through the recorder: Gl:: for what a list records, GlNow:: (below) for what
// runs at paint time or outside any compile. The GL calls themselves are out
// of line in scene/ListElements.cpp, the one member of those libraries that
// references such a GL command (test_recorder checks the compiled libraries
// for it, tools/check_recorder.sh), so that a drawing added later is charged
// without a word of its own: a vertex, a primitive, a state command, a
// quadric.
//
// What a list keeps, measured on Mesa (bench/drawing_memory, which prints it
// beside the charge for every command): a vertex its position, its index and
// every attribute set within its primitive, except that a vertex repeating
// one it holds (a grid's corner, shared by up to four quads) is kept once
// and its repeats as indices; a primitive some bytes when it follows the one
// before without a state command between them (the driver merges them into
// one run of vertices), and a whole new run of vertices after a state
// command (some 245 bytes); a state command its nodes of 4 bytes. Every
// charge is at or above what the list keeps of its command.
//
// StateMark() counts the state commands recorded: a drawing that sets the
// same colour and width before each of many primitives (a plane curve's runs)
// sets them once, and again only after another state command.
#include "core/MemoryJudge.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>

namespace Gl {

// Bytes charged per command, at or above what Mesa's lists keep of it.
inline constexpr std::int64_t VertexBytes = 24;      // a vertex the driver keeps as it comes (16 to 22 kept)
inline constexpr std::int64_t AttributeBytes = 14;   // a normal, colour or texture coordinate in a primitive (5 to 13)
inline constexpr std::int64_t MergedBeginBytes = 26; // a primitive that follows the last without a state command (12 to 26)
inline constexpr std::int64_t NewRunBytes = 256;     // a primitive after a state command: a new run of vertices (245)
// A grid's corner (BeginGrid): a node kept once for the four quads it is a
// corner of, and its repeats indices: 25 bytes a corner with a normal, a
// colour and a texture coordinate, the list's room included (charged 27).
// Past GridReachNodes nodes a row, the driver no longer finds the row before
// among the vertices it holds and keeps its corners again: 195 bytes a node
// (49 a corner, charged 53).
inline constexpr std::int64_t GridVertexBytes = 12;
inline constexpr std::int64_t GridAttributeBytes = 5;
inline constexpr std::int64_t GridReachNodes = 3000;
inline constexpr std::int64_t FarGridVertexBytes = 38;
// A state command: its nodes of 4 bytes, and the room of the list's blocks.
inline constexpr std::int64_t NodeBytes = 5;
inline constexpr std::int64_t StateBytes = 2 * NodeBytes; // a command of one argument (8 kept)
// A list's call of several lists: its nodes and the copy of their names.
inline constexpr std::int64_t CallListsBytes = 56;
// A quadric: a sphere, and per slice and stack (55,075 kept of one of
// 32 x 32, 21,465 of 8 x 4); a cylinder, and per slice and stack (13,692 of
// 16 x 16, 876 of 4 x 1).
inline constexpr std::int64_t SphereBytes = 21'000;
inline constexpr std::int64_t SphereQuadBytes = 36;
inline constexpr std::int64_t CylinderBytes = 900;
inline constexpr std::int64_t CylinderQuadBytes = 52;
inline constexpr std::int64_t MaterialBytes = 7 * NodeBytes;    // a material colour: a node with its face, name, 4 floats (29 kept)
inline constexpr std::int64_t BindTextureBytes = 3 * NodeBytes; // a texture bound: a node with target and name

namespace detail {
extern std::int64_t stateMark;
extern std::int64_t markAtEnd;
extern bool inPrimitive;
// The pushes of the list being recorded not yet popped (see RecordList).
extern std::int64_t openMatrices;
extern std::int64_t openAttribs;
// What a vertex and an attribute in the open primitive are charged.
extern std::int64_t vertexBytes;
extern std::int64_t attributeBytes;
inline void State(std::int64_t bytes = StateBytes) {
    ++stateMark;
    MemoryJudge::Charge(bytes);
}

// GL itself, uncharged, out of line (scene/ListElements.cpp): called only by
// the charging functions of this header.
void Begin(GLenum mode);
void End();
void Vertex3d(GLdouble x, GLdouble y, GLdouble z);
void Vertex3f(GLfloat x, GLfloat y, GLfloat z);
void Normal3d(GLdouble x, GLdouble y, GLdouble z);
void Normal3f(GLfloat x, GLfloat y, GLfloat z);
void TexCoord2d(GLdouble s, GLdouble t);
void Color3d(GLdouble r, GLdouble g, GLdouble b);
void Color3f(GLfloat r, GLfloat g, GLfloat b);
void Color4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a);
void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
void Enable(GLenum cap);
void Disable(GLenum cap);
void LineWidth(GLfloat width);
void PointSize(GLfloat size);
void PolygonMode(GLenum face, GLenum mode);
void ShadeModel(GLenum mode);
void BlendFunc(GLenum source, GLenum destination);
void Hint(GLenum target, GLenum mode);
void ColorMaterial(GLenum face, GLenum mode);
void Materialfv(GLenum face, GLenum name, const GLfloat* values);
void BindTexture(GLenum target, GLuint texture);
void TexEnvi(GLenum target, GLenum name, GLint value);
void PushMatrix();
void PopMatrix();
void PushAttrib(GLbitfield mask);
void PopAttrib();
void Translated(GLdouble x, GLdouble y, GLdouble z);
void Translatef(GLfloat x, GLfloat y, GLfloat z);
void Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z);
void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void Scalef(GLfloat x, GLfloat y, GLfloat z);
void ListBase(GLuint base);
void CallList(GLuint list);
void CallLists(GLsizei count, GLenum type, const GLvoid* lists);
void Sphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks);
void Cylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks);
// A list begins (the recorder records from now on) and ends; a stopped one
// ends its open primitive and pops what it left pushed first.
void NewList(GLuint list);
void EndList();
void EndStoppedList();
} // namespace detail

// The state commands recorded so far (any but vertices, their attributes and
// the primitives' ends).
inline std::int64_t StateMark() { return detail::stateMark; }
// A list begins or ends: the state it runs in is not known (nothing is
// charged: the list's own node is the compile's).
inline void ForgetState() { ++detail::stateMark; }
// Whether a primitive is open (between Begin and End).
inline bool InPrimitive() { return detail::inPrimitive; }
// Whether a list is being recorded (within RecordList).
bool Recording();

inline void Begin(GLenum mode) {
    MemoryJudge::Charge(detail::markAtEnd == detail::stateMark ? MergedBeginBytes : NewRunBytes);
    detail::inPrimitive = true;
    detail::Begin(mode);
}
// A primitive of quads over a grid whose rows hold `rowNodes` nodes, each
// node drawn with the same attributes as the corner of the quads around it
// (or of triangles fanned about a point, each repeating the one before's).
inline void BeginGrid(GLenum mode, std::int64_t rowNodes) {
    Begin(mode);
    detail::vertexBytes = rowNodes > GridReachNodes ? FarGridVertexBytes : GridVertexBytes;
    detail::attributeBytes = GridAttributeBytes;
}
inline void End() {
    detail::inPrimitive = false;
    detail::vertexBytes = VertexBytes;
    detail::attributeBytes = AttributeBytes;
    detail::markAtEnd = detail::stateMark;
    detail::End();
}

inline void Vertex3d(GLdouble x, GLdouble y, GLdouble z) {
    MemoryJudge::Charge(detail::vertexBytes);
    detail::Vertex3d(x, y, z);
}
inline void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
    MemoryJudge::Charge(detail::vertexBytes);
    detail::Vertex3f(x, y, z);
}

// An attribute within a primitive is one of the vertices after it; one
// outside is a state command of `nodes` nodes.
namespace detail {
inline void Attribute(std::int64_t nodes) {
    if (inPrimitive) MemoryJudge::Charge(attributeBytes);
    else State(nodes * NodeBytes);
}
} // namespace detail
inline void Normal3d(GLdouble x, GLdouble y, GLdouble z) {
    detail::Attribute(5);
    detail::Normal3d(x, y, z);
}
inline void Normal3f(GLfloat x, GLfloat y, GLfloat z) {
    detail::Attribute(5);
    detail::Normal3f(x, y, z);
}
inline void TexCoord2d(GLdouble s, GLdouble t) {
    detail::Attribute(4);
    detail::TexCoord2d(s, t);
}

// What a list keeps of `vertices` vertices recorded within a primitive, each
// with `attributes` attributes set before it (a normal, colour or texture
// coordinate): the sum a drawing that knows its count (a row of a surface's
// quads) charges at once, ahead of recording them through Prepaid.
inline constexpr std::int64_t VerticesBytes(std::int64_t vertices, std::int64_t attributes) {
    return vertices * (VertexBytes + attributes * AttributeBytes);
}
// The same for the corners of a grid whose rows hold `rowNodes` nodes, each
// node drawn with the same attributes as the corner of the quads around it
// (BeginGrid's prices).
inline constexpr std::int64_t GridVerticesBytes(std::int64_t vertices, std::int64_t attributes,
                                                std::int64_t rowNodes) {
    return vertices *
           ((rowNodes > GridReachNodes ? FarGridVertexBytes : GridVertexBytes) + attributes * GridAttributeBytes);
}
// The commands of a primitive's vertices whose charge the drawing has made
// ahead in one sum (VerticesBytes): each is recorded without a charge of its
// own, so that the per-vertex loop of a large drawing costs what GL costs.
// Only within an open primitive, and only for what that sum covers.
namespace Prepaid {
inline void Vertex3d(GLdouble x, GLdouble y, GLdouble z) { detail::Vertex3d(x, y, z); }
inline void Normal3d(GLdouble x, GLdouble y, GLdouble z) { detail::Normal3d(x, y, z); }
inline void TexCoord2d(GLdouble s, GLdouble t) { detail::TexCoord2d(s, t); }
inline void Color3d(GLdouble r, GLdouble g, GLdouble b) { detail::Color3d(r, g, b); }
inline void Color4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) { detail::Color4d(r, g, b, a); }
} // namespace Prepaid

inline void Color3d(GLdouble r, GLdouble g, GLdouble b) {
    detail::Attribute(6);
    detail::Color3d(r, g, b);
}
inline void Color3f(GLfloat r, GLfloat g, GLfloat b) {
    detail::Attribute(6);
    detail::Color3f(r, g, b);
}
inline void Color4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) {
    detail::Attribute(6);
    detail::Color4d(r, g, b, a);
}
inline void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    detail::Attribute(6);
    detail::Color4f(r, g, b, a);
}

// State commands, each charged by its nodes (a command of one argument two).
inline void Enable(GLenum cap) {
    detail::State();
    detail::Enable(cap);
}
inline void Disable(GLenum cap) {
    detail::State();
    detail::Disable(cap);
}
inline void LineWidth(GLfloat width) {
    detail::State();
    detail::LineWidth(width);
}
inline void PointSize(GLfloat size) {
    detail::State();
    detail::PointSize(size);
}
inline void PolygonMode(GLenum face, GLenum mode) {
    detail::State(3 * NodeBytes);
    detail::PolygonMode(face, mode);
}
inline void ShadeModel(GLenum mode) {
    detail::State();
    detail::ShadeModel(mode);
}
inline void BlendFunc(GLenum source, GLenum destination) {
    detail::State(3 * NodeBytes);
    detail::BlendFunc(source, destination);
}
inline void Hint(GLenum target, GLenum mode) {
    detail::State(3 * NodeBytes);
    detail::Hint(target, mode);
}
inline void ColorMaterial(GLenum face, GLenum mode) {
    detail::State(3 * NodeBytes);
    detail::ColorMaterial(face, mode);
}
inline void Materialfv(GLenum face, GLenum name, const GLfloat* values) {
    detail::State(MaterialBytes);
    detail::Materialfv(face, name, values);
}
inline void BindTexture(GLenum target, GLuint texture) {
    detail::State(BindTextureBytes);
    detail::BindTexture(target, texture);
}
inline void TexEnvi(GLenum target, GLenum name, GLint value) {
    detail::State(7 * NodeBytes);
    detail::TexEnvi(target, name, value);
}
// The pushes are counted once recorded and the pops once recorded (a charge
// that raises leaves the count as the list is), so that a list the budget
// stops is ended with what it left pushed popped.
inline void PushMatrix() {
    detail::State(NodeBytes);
    detail::PushMatrix();
    ++detail::openMatrices;
}
inline void PopMatrix() {
    detail::State(NodeBytes);
    detail::PopMatrix();
    --detail::openMatrices;
}
inline void PushAttrib(GLbitfield mask) {
    detail::State();
    detail::PushAttrib(mask);
    ++detail::openAttribs;
}
inline void PopAttrib() {
    detail::State(NodeBytes);
    detail::PopAttrib();
    --detail::openAttribs;
}
inline void Translated(GLdouble x, GLdouble y, GLdouble z) {
    detail::State(4 * NodeBytes);
    detail::Translated(x, y, z);
}
inline void Translatef(GLfloat x, GLfloat y, GLfloat z) {
    detail::State(4 * NodeBytes);
    detail::Translatef(x, y, z);
}
inline void Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    detail::State(5 * NodeBytes);
    detail::Rotated(angle, x, y, z);
}
inline void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    detail::State(5 * NodeBytes);
    detail::Rotatef(angle, x, y, z);
}
inline void Scalef(GLfloat x, GLfloat y, GLfloat z) {
    detail::State(4 * NodeBytes);
    detail::Scalef(x, y, z);
}
inline void ListBase(GLuint base) {
    detail::State();
    detail::ListBase(base);
}
// A call of another list: the call's node (what that list holds was charged
// when it was compiled).
inline void CallList(GLuint list) {
    detail::State();
    detail::CallList(list);
}
inline void CallLists(GLsizei count, GLenum type, const GLvoid* lists) {
    detail::State(CallListsBytes + 4 * std::int64_t(count));
    detail::CallLists(count, type, lists);
}

// Quadrics, which record their own primitives.
inline void Sphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks) {
    detail::State(SphereBytes + SphereQuadBytes * slices * stacks);
    detail::Sphere(quadric, radius, slices, stacks);
}
inline void Cylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks) {
    detail::State(CylinderBytes + CylinderQuadBytes * slices * stacks);
    detail::Cylinder(quadric, base, top, height, slices, stacks);
}

// Records `body` into display list `list`. The list is ended also when the
// body raises (the drawing budget stopped it), so that nothing compiled after
// it is recorded into it, and the error goes on: a primitive it left open is
// ended first and every PushMatrix and PushAttrib it left open is popped
// (uncharged), so that the list, called, leaves the stacks as it found them.
template <class Body>
void RecordList(GLuint list, Body&& body) {
    detail::NewList(list);
    try {
        body();
    } catch (...) {
        detail::EndStoppedList();
        throw;
    }
    detail::EndList();
}

} // namespace Gl

// The GL commands of the scene and the drawing that run at paint time or
// outside any compile (the camera's projection, the light, texture uploads,
// the axes' screen texts), uncharged: a list never records them. Each refuses
// while a list is being recorded (std::logic_error, a programming error: what
// a list records goes through Gl::, charged).
namespace GlNow {
void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
void MatrixMode(GLenum mode);
void LoadIdentity();
void Ortho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearPlane, GLdouble farPlane);
void Frustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearPlane, GLdouble farPlane);
void LookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centreX, GLdouble centreY, GLdouble centreZ,
            GLdouble upX, GLdouble upY, GLdouble upZ);
void PushMatrix();
void PopMatrix();
void PushAttrib(GLbitfield mask);
void PopAttrib();
void Enable(GLenum cap);
void Disable(GLenum cap);
void Lightfv(GLenum light, GLenum name, const GLfloat* values);
void LightModelfv(GLenum name, const GLfloat* values);
void LightModelf(GLenum name, GLfloat value);
void BindTexture(GLenum target, GLuint texture);
void TexParameteri(GLenum target, GLenum name, GLint value);
void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const GLvoid* pixels);
void TexEnvi(GLenum target, GLenum name, GLint value);
void PolygonMode(GLenum face, GLenum mode);
void ColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
void BlendFunc(GLenum source, GLenum destination);
void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
void Begin(GLenum mode);
void End();
void TexCoord2d(GLdouble s, GLdouble t);
void Vertex2i(GLint x, GLint y);
} // namespace GlNow
