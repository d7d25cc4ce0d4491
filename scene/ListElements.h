#pragma once
// The GL commands the drawing records into display lists, each charged to the
// drawing budget (core/MemoryJudge.h) at what a list keeps of it. The code of
// the fenced folders (tools/layers.txt: "rec"), whose drawing runs while lists
// record, calls GL only through the recorder: Gl:: for what a list records,
// GlNow:: (below) for what runs at paint time or outside any compile. Every
// one of them is out of line in the recorder's three files (scene/
// ListElements.cpp, BinnedCounts.cpp, PictureParts.cpp: scene/RecorderState.h),
// whose raw GL calls are their own (file-local functions, a paid row's
// private members): no header offers GL uncharged, and test_recorder
// (tools/check_recorder.sh) checks the compiled libraries for any other
// reference to such a GL command, so that a drawing added later is charged without a word of its
// own: a vertex, a primitive, a state command, a quadric.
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
#include "core/DriverMemory.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Gl {

// Bytes charged per command, at or above what Mesa's lists keep of it.
inline constexpr std::int64_t VertexBytes = 24;      // a vertex the driver keeps as it comes (16 to 22 kept)
inline constexpr std::int64_t AttributeBytes = 14;   // a normal, colour or texture coordinate in a primitive (5 to 13)
inline constexpr std::int64_t MergedBeginBytes = 26; // a primitive that follows the last without a state command (12 to 26)
inline constexpr std::int64_t NewRunBytes = 256;     // a primitive after a state command: a new run of vertices (245)
// A grid's corner (BeginGrid): a node kept once for the quads it is a corner
// of within a list, and its repeats indices: with a normal, a colour and a
// texture coordinate, 25 bytes a corner in one list, 17.6 in the parts of a
// picture of rows of 101 nodes (a part holds several rows), the lists' room
// included (charged 27). A part of a picture holds PartUnits / 2 quads: the
// longer the rows, the fewer a part holds, and a row shares its corners
// with the row before only within its part; past GridPartRowNodes a row,
// 28.8 bytes a corner (rows of 1,001 to 5,001 nodes; charged 31). Recorded
// into one list (RecordList), past GridReachNodes nodes a row the driver no
// longer finds the row before among the vertices it holds and keeps its
// corners again: 195 bytes a node (49 a corner, charged 53).
// A grid of triangles fanned about a point (BeginGrid of GL_TRIANGLES), each
// repeating the one before's corner, keeps 8.5 bytes a corner in parts
// (a field's arrows' dots; 12 in one list: charged 9 and 12).
inline constexpr std::int64_t GridVertexBytes = 12;
inline constexpr std::int64_t FanGridVertexBytes = 9;
inline constexpr std::int64_t GridAttributeBytes = 5;
inline constexpr std::int64_t GridPartRowNodes = 512;
inline constexpr std::int64_t WideGridVertexBytes = 16;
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

// A new part of a picture (RecordParts): the list's own nodes, its vertex
// list's records and room (some 180 bytes a sphere's part in
// bench/drawing_memory; the charge of its first primitive's run on top).
inline constexpr std::int64_t PartBytes = 512;

// The state commands recorded so far (any but vertices, their attributes and
// the primitives' ends).
std::int64_t StateMark();
// The list being recorded (within RecordList), or the key of the picture
// being recorded in parts (within RecordParts); 0 while none is.
GLuint RecordingList();
// What the recorder recorded into `list` (RecordList; nothing for a list it
// did not record): what the part that calls it counts.
BinnedCount Recorded(GLuint list);
// `drawable` with the widest line and the largest point recorded since the
// program started: what a paint into it may bin (core/DriverMemory.h).
BinArea BinAreaOf(const DrawableSize& drawable);

// A primitive: charged as a new run of vertices after a state command, or as
// merged with the primitive before.
void Begin(GLenum mode);
// A primitive of quads over a grid whose rows hold `rowNodes` nodes, each
// node drawn with the same attributes as the corner of the quads around it
// (or of triangles fanned about a point, each repeating the one before's).
void BeginGrid(GLenum mode, std::int64_t rowNodes);
void End();

void Vertex3d(GLdouble x, GLdouble y, GLdouble z);
void Vertex3f(GLfloat x, GLfloat y, GLfloat z);
// An attribute within a primitive is one of the vertices after it; one
// outside is a state command of its nodes.
void Normal3d(GLdouble x, GLdouble y, GLdouble z);
void Normal3f(GLfloat x, GLfloat y, GLfloat z);
void Color3d(GLdouble r, GLdouble g, GLdouble b);
void Color3f(GLfloat r, GLfloat g, GLfloat b);

// Vertices whose charge the drawing makes ahead in one sum: a row of a
// surface's quads, so that its loop over millions of vertices costs what GL
// costs. Only PayVertices makes one, charging `vertices` vertices with
// `attributes` attributes each and `moreAttributes` besides (a normal of a
// whole quad) at the prices of the open primitive (Begin's, or BeginGrid's).
// The row records what was paid, each command without a charge of its own,
// and no more: a vertex or an attribute beyond the sum is a programming error
// (std::logic_error), and so is a row that leaves some of it unrecorded, told
// when its primitive ends (Gl::End; a list stopped meanwhile forgets it). Its
// counts are inline, so that a drawing's loop keeps them at hand; its GL calls
// are its own, private and out of line.
class PaidRow {
public:
    PaidRow(const PaidRow&) = delete;
    PaidRow& operator=(const PaidRow&) = delete;
    ~PaidRow() {
        if (vertices_ > 0 || attributes_ > 0) LeftUnrecorded(vertices_ + attributes_);
    }

    void Vertex3d(GLdouble x, GLdouble y, GLdouble z) {
        if (vertices_ <= 0) BeyondPaid("a vertex");
        --vertices_;
        RecordVertex3d(x, y, z);
    }
    void Normal3d(GLdouble x, GLdouble y, GLdouble z) {
        Attribute("a normal");
        RecordNormal3d(x, y, z);
    }
    void TexCoord2d(GLdouble s, GLdouble t) {
        Attribute("a texture coordinate");
        RecordTexCoord2d(s, t);
    }
    void Color3d(GLdouble r, GLdouble g, GLdouble b) {
        Attribute("a colour");
        RecordColor3d(r, g, b);
    }
    void Color4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) {
        Attribute("a colour");
        RecordColor4d(r, g, b, a);
    }

private:
    friend PaidRow PayVertices(std::int64_t vertices, std::int64_t attributes, std::int64_t moreAttributes);
    PaidRow(std::int64_t vertices, std::int64_t attributes) : vertices_(vertices), attributes_(attributes) {}
    void Attribute(const char* what) {
        if (attributes_ <= 0) BeyondPaid(what);
        --attributes_;
    }
    // Out of line in scene/ListElements.cpp.
    static void Pay(std::int64_t vertices, std::int64_t attributes, std::int64_t moreAttributes);
    [[noreturn]] static void BeyondPaid(const char* what);
    static void LeftUnrecorded(std::int64_t commands);
    static void RecordVertex3d(GLdouble x, GLdouble y, GLdouble z);
    static void RecordNormal3d(GLdouble x, GLdouble y, GLdouble z);
    static void RecordTexCoord2d(GLdouble s, GLdouble t);
    static void RecordColor3d(GLdouble r, GLdouble g, GLdouble b);
    static void RecordColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a);

    std::int64_t vertices_;
    std::int64_t attributes_;
};
// Only within an open primitive (else std::logic_error).
[[nodiscard]] inline PaidRow PayVertices(std::int64_t vertices, std::int64_t attributes,
                                         std::int64_t moreAttributes = 0) {
    PaidRow::Pay(vertices, attributes, moreAttributes);
    return PaidRow(vertices, vertices * attributes + moreAttributes);
}

// State commands, each charged by its nodes (a command of one argument two).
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
// The pushes are counted once recorded and the pops once recorded (a charge
// that raises leaves the count as the list is), so that a list the budget
// stops is ended with what it left pushed popped.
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
// A call of another list: the call's node (what that list holds was charged
// when it was compiled).
void CallList(GLuint list);
void CallLists(GLsizei count, GLenum type, const GLvoid* lists);

// Quadrics, which record their own primitives.
void Sphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks);
void Cylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks);

// RecordList's work: records `body(context)` into list `list`.
void RecordListOf(GLuint list, void (*body)(void*), void* context);

// A picture recorded in parts (RecordParts): display lists of at most
// PartUnits primitives and state commands each (a list it calls counting
// what that list holds), painted one after another, so that a paint can wait
// for the driver between them (core/DriverMemory.h, PaintPacer). A primitive
// of separate triangles, quads, lines or points is split between two of
// them after a whole one, a line strip at a vertex, which the next part
// starts again with, so the picture is the same; a call of several lists
// between two of the lists called. Its parts also take in another picture's
// parts where it calls them (CallParts), in their order. It owns the lists
// it made; the context must be current to record or delete them.
// Where what a list or part draws lies, in the frame its picture (or the
// list) began in: a box holding every vertex and quadric, moved by the
// matrix commands recorded before it. Not known where a list it called is
// not the recorder's or a matrix could not be followed (a pop past the
// picture's start, a picture called): then it may draw anywhere.
struct PartBox {
    bool known = true;
    bool empty = true;
    double lo[3] = {0, 0, 0};
    double hi[3] = {0, 0, 0};
};

class Parts {
public:
    // A list to call with what it holds and where it draws, or another
    // picture painted here (`framed`: called where the frame was the
    // picture's own, so that its boxes hold in it).
    struct Step {
        GLuint list = 0;
        BinnedCount count;
        const Parts* calls = nullptr;
        PartBox box;
        bool framed = false;
    };
    // `key` names the picture while it records (RecordingList: the texts it
    // files are filed under it).
    explicit Parts(GLuint key) : key_(key) {}
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    Parts(Parts&&) noexcept = default;
    Parts& operator=(Parts&&) noexcept = default;

    GLuint Key() const { return key_; }
    const std::vector<Step>& Steps() const { return steps_; }
    // Visits the lists to call, in order, each with what it holds (those of
    // the pictures it calls where it calls them, as they are now).
    template <class Visit>
    void ForEachList(Visit&& visit) const {
        for (const Step& s : steps_) {
            if (s.calls != nullptr) s.calls->ForEachList(visit);
            else visit(s.list, s.count);
        }
    }
    // Visits the lists to call as ForEachList does, each with its step and
    // whether its box holds in the frame the picture is painted in.
    template <class Visit>
    void ForEachPart(Visit&& visit, bool framed = true) const {
        for (const Step& s : steps_) {
            if (s.calls != nullptr) s.calls->ForEachPart(visit, framed && s.framed);
            else visit(s, framed);
        }
    }
    // What all of them hold.
    BinnedCount Count() const;
    // The lists it made (its own parts).
    std::size_t ListsMade() const { return made_.size(); }
    // Deletes the lists it made; it shows nothing after.
    void Delete();
    // The context has gone, and the lists with it.
    void Forget();

private:
    // The recorder's own access (scene/ListElements.cpp).
    friend struct PartsAccess;
    GLuint key_;
    std::vector<Step> steps_;
    std::vector<GLuint> made_;
};

// RecordParts's work: records `body(context)` into `into`.
void RecordPartsOf(Parts& into, void (*body)(void*), void* context);

// Records `body` into `into` in parts, its lists before deleted first; as
// RecordList does, but a stopped picture keeps the parts ended so far (the
// last one ended as RecordList ends a stopped list).
template <class Body>
void RecordParts(Parts& into, Body&& body) {
    using Held = std::remove_reference_t<Body>;
    RecordPartsOf(
        into, [](void* held) { (*static_cast<Held*>(held))(); },
        const_cast<void*>(static_cast<const void*>(&body)));
}

// Within RecordParts, outside a primitive: `parts` painted here, as it is
// when painted, between the parts recorded before and after (uncharged:
// nothing is recorded). `parts` must outlive the picture that calls it.
void CallParts(const Parts& parts);

// Records `body` into display list `list`, the only way a list is opened. The
// list is ended also when the body raises (the drawing budget stopped it), so
// that nothing compiled after it is recorded into it, and the error goes on:
// a primitive it left open is ended first and every PushMatrix and PushAttrib
// it left open is popped (uncharged), so that the list, called, leaves the
// stacks as it found them. Lists do not nest: one asked for while another
// records, or list 0 (no list GL gave), is a programming error
// (std::logic_error).
template <class Body>
void RecordList(GLuint list, Body&& body) {
    using Held = std::remove_reference_t<Body>;
    RecordListOf(
        list, [](void* held) { (*static_cast<Held*>(held))(); },
        const_cast<void*>(static_cast<const void*>(&body)));
}

} // namespace Gl

// The GL commands that run at paint time or outside any compile (the paint's
// frame, the camera's projection, the light, texture uploads, the axes'
// screen texts, the colour the font lists start with), uncharged: a list
// never records them. Each refuses while a list is being recorded
// (std::logic_error "GlNow::<command> while a list is being recorded", a
// programming error: what a list records goes through Gl::, charged).
namespace GlNow {
void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
void MatrixMode(GLenum mode);
void LoadIdentity();
void MultMatrixf(const GLfloat* matrix);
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
void ShadeModel(GLenum mode);
void DepthFunc(GLenum function);
void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void ClearDepth(GLclampd depth);
void Clear(GLbitfield mask);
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
void CallList(GLuint list);
// Waits until the driver has finished every command given before.
void Finish();
} // namespace GlNow
