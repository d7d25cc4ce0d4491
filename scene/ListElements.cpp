// The recorder: the one member of the fenced libraries that references the GL
// commands lists record (tools/check_recorder.sh). Its raw calls are its own
// (an unnamed namespace, a paid row's private members), so that nothing
// outside records without a charge. It also counts what each list and each
// part of a picture holds (what llvmpipe may bin of it) and splits a picture
// recorded in parts where a part is full.
#include "scene/ListElements.h"

#include "core/Globals.h"
#include "core/MemoryJudge.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Gl {
// The recorder's access to a picture's lists.
struct PartsAccess {
    static std::vector<Parts::Step>& Steps(Parts& p) { return p.steps_; }
    static std::vector<GLuint>& Made(Parts& p) { return p.made_; }
};
} // namespace Gl

namespace {

// The list being recorded, 0 while none is (also between two parts of a
// picture, after a picture it calls).
GLuint recordingList = 0;
// What RecordingList answers: the list, or the key of the picture being
// recorded in parts; 0 while nothing records.
GLuint recordingKey = 0;
std::int64_t stateMark = 0;
std::int64_t markAtEnd = -1;
bool inPrimitive = false;
// The pushes of the list being recorded not yet popped (see RecordList); a
// picture's pushes over all its parts.
std::int64_t openMatrices = 0;
std::int64_t openAttribs = 0;
// What a vertex and an attribute in the open primitive are charged.
std::int64_t vertexBytes = Gl::VertexBytes;
std::int64_t attributeBytes = Gl::AttributeBytes;
// What the rows of the open primitive were paid for and left unrecorded.
std::int64_t leftUnrecorded = 0;
// The open primitive: its mode, the vertices recorded into it since it began
// or since its part did, and the last vertex, with which a line strip split
// between two parts starts again.
GLenum primitiveMode = GL_POINTS;
std::int64_t primitiveVertices = 0;
// The open primitive's rule (RuleOf, set as it begins).
std::int64_t ruleVertices = 1;
std::int64_t rulePrimitives = 2;
// Of the vertices recorded into the open primitive, those whose primitives
// are counted (the count is brought up to date where it is read: SyncPrimitive),
// and the number of them at which the part is full.
std::int64_t countedVertices = 0;
std::int64_t splitAtVertices = 0;
GLdouble lastVertex[3] = {0, 0, 0};

// The attributes set within the open primitive, as last set: a line strip
// split between two parts starts again with its last vertex, and its
// attributes, set within the new part, so that the part's vertices take
// nothing from what was set before the part (which would have the driver
// replay the list by loopback, keeping its vertices apart).
struct PrimitiveAttributes {
    bool normal = false, colour = false, colourAlpha = false, texture = false;
    GLdouble n[3] = {0, 0, 0};
    GLdouble c[4] = {0, 0, 0, 1};
    GLdouble t[2] = {0, 0};
};
PrimitiveAttributes primitiveAttributes;
// The part is full at the end of the last primitive: the next part begins
// before the next vertex's attributes or the vertex, whichever comes first.
bool splitPending = false;

// What the list, or the part of a picture, being recorded holds so far.
BinnedCount recordingCount;
// The picture being recorded in parts (nullptr while a single list records or
// none does), the step of its part being recorded, and the parts it opened.
Gl::Parts* recordingParts = nullptr;
std::size_t partStep = 0;
std::int64_t partsOpened = 0;
// The list base a call of several lists adds its names to, as recorded in
// the recording (-1: not recorded there, so not known).
std::int64_t listBase = -1;

// What the lists the recorder recorded hold, by name, and the most any held.
std::unordered_map<GLuint, BinnedCount>& RecordedLists() {
    static std::unordered_map<GLuint, BinnedCount> lists;
    return lists;
}
BinnedCount largestRecorded;

void ForgetPushes() {
    openMatrices = 0;
    openAttribs = 0;
}

// A list begins or ends: the state it runs in is not known (nothing is
// charged: the list's own node is the compile's).
void ForgetState() { ++stateMark; }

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

[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] {
    stateMark = 0;
    markAtEnd = -1;
    ForgetPrimitive();
    ForgetPushes();
    ForgetRecording();
    RecordedLists().clear();
    largestRecorded = BinnedCount();
});

// How a primitive of a mode is counted and split: the vertices each of its
// primitives takes (0: a line strip, a line at every vertex after the first;
// -1: strips, fans, loops and polygons, counted at every vertex and never
// split), and what llvmpipe bins of each (a quad two triangles; a line and a
// point, smoothed, two triangles).
struct ModeRule {
    std::int64_t vertices;
    std::int64_t primitives;
};
ModeRule RuleOf(GLenum mode) {
    switch (mode) {
    case GL_POINTS: return {1, 2};
    case GL_LINES: return {2, 2};
    case GL_TRIANGLES: return {3, 1};
    case GL_QUADS: return {4, 2};
    case GL_LINE_STRIP: return {0, 2};
    default: return {-1, 2};
    }
}

// The primitives begun by the first `vertices` of the open primitive.
std::int64_t PrimitivesBegun(std::int64_t vertices) {
    if (ruleVertices > 0) return (vertices + ruleVertices - 1) / ruleVertices;
    if (ruleVertices == 0) return vertices > 0 ? vertices - 1 : 0;
    return vertices;
}

// Counts the primitives the open primitive's vertices recorded since the
// last count began.
void SyncPrimitive() {
    if (!inPrimitive || countedVertices == primitiveVertices) return;
    recordingCount.primitives += (PrimitivesBegun(primitiveVertices) - PrimitivesBegun(countedVertices)) * rulePrimitives;
    countedVertices = primitiveVertices;
}

// The vertices of the open primitive, from what its part holds now, at which
// the part is full: the end of the primitive after which the next would not
// fit (never within strips, fans, loops and polygons, nor outside a picture).
void PlaceSplit() {
    splitAtVertices = 0;
    if (recordingParts == nullptr || ruleVertices < 0) return;
    SyncPrimitive();
    const std::int64_t room = (PartUnits - recordingCount.Units()) / rulePrimitives;
    if (ruleVertices > 0)
        splitAtVertices = primitiveVertices + std::max<std::int64_t>(room, 1) * ruleVertices;
    else
        splitAtVertices = primitiveVertices + std::max<std::int64_t>(room, 1) + (primitiveVertices == 0 ? 1 : 0);
}

// ---- A picture's parts ----

// Opens the next part of the picture: a new list, whose step follows the
// picture's steps. The steps grow first, so that a refusal leaves no list
// open that the picture does not know.
void OpenPart() {
    auto& steps = Gl::PartsAccess::Steps(*recordingParts);
    auto& made = Gl::PartsAccess::Made(*recordingParts);
    steps.push_back({});
    try {
        made.push_back(0);
    } catch (...) {
        steps.pop_back();
        throw;
    }
    const GLuint list = glGenLists(1);
    if (list == 0) {
        steps.pop_back();
        made.pop_back();
        // GL gives no name when it has no memory for it.
        throw std::bad_alloc();
    }
    steps.back().list = list;
    made.back() = list;
    partStep = steps.size() - 1;
    glNewList(list, GL_COMPILE);
    recordingList = list;
    recordingCount = BinnedCount();
    ++partsOpened;
    ForgetState();
}

// Ends the part being recorded: its step holds what it holds.
void EndPart() {
    SyncPrimitive();
    glEndList();
    Gl::PartsAccess::Steps(*recordingParts)[partStep].count = recordingCount;
    recordingList = 0;
    recordingCount = BinnedCount();
    ForgetState();
}

// Room in the part for what comes next (`next`, not yet counted): opens a
// part where none is open, and ends a part that `next` would fill beyond
// PartUnits and opens the next (outside a primitive); state commands alone
// fill it up to PartSlack beyond.
void MakeRoom(const BinnedCount& next) {
    if (recordingParts == nullptr) return;
    if (recordingList == 0) {
        // A part after the first: its list's own room.
        if (partsOpened > 0) MemoryJudge::Charge(Gl::PartBytes);
        OpenPart();
        return;
    }
    const std::int64_t room = next.primitives > 0 ? PartUnits : PartUnits + PartSlack;
    if (recordingCount.Units() == 0 || recordingCount.Units() + next.Units() <= room) return;
    MemoryJudge::Charge(Gl::PartBytes);
    EndPart();
    OpenPart();
}

// Ends the part within the open primitive and begins the next with it (a
// line strip with its last vertex and that vertex's attributes). The charges
// come first, so that a refusal leaves the part as it was.
void SplitPrimitive() {
    splitPending = false;
    const bool strip = ruleVertices == 0;
    const PrimitiveAttributes& a = primitiveAttributes;
    const std::int64_t attributes = a.normal + a.colour + a.texture;
    MemoryJudge::Charge(Gl::PartBytes + Gl::NewRunBytes + (strip ? vertexBytes + attributes * attributeBytes : 0));
    glEnd();
    EndPart();
    OpenPart();
    glBegin(primitiveMode);
    primitiveVertices = 0;
    countedVertices = 0;
    if (strip) {
        if (a.normal) glNormal3d(a.n[0], a.n[1], a.n[2]);
        if (a.colour) {
            if (a.colourAlpha) glColor4d(a.c[0], a.c[1], a.c[2], a.c[3]);
            else glColor3d(a.c[0], a.c[1], a.c[2]);
        }
        if (a.texture) glTexCoord2d(a.t[0], a.t[1]);
        glVertex3d(lastVertex[0], lastVertex[1], lastVertex[2]);
        primitiveVertices = 1;
    }
    countedVertices = primitiveVertices;
    PlaceSplit();
}

// Before an attribute or a vertex of the open primitive.
void SplitIfPending() {
    if (splitPending) SplitPrimitive();
}

// Counts a vertex about to be recorded into the open primitive; one that
// ends a primitive leaving no room in the part for the next ends the part
// before whatever the primitive records next.
void CountVertex(GLdouble x, GLdouble y, GLdouble z) {
    if (!inPrimitive) return;
    SplitIfPending();
    if (ruleVertices == 0) {
        lastVertex[0] = x;
        lastVertex[1] = y;
        lastVertex[2] = z;
    }
    if (++primitiveVertices == splitAtVertices) splitPending = true;
}

void NoteNormal(GLdouble x, GLdouble y, GLdouble z) {
    primitiveAttributes.normal = true;
    primitiveAttributes.n[0] = x;
    primitiveAttributes.n[1] = y;
    primitiveAttributes.n[2] = z;
}
void NoteColour(GLdouble r, GLdouble g, GLdouble b, GLdouble alpha, bool withAlpha) {
    primitiveAttributes.colour = true;
    primitiveAttributes.colourAlpha = withAlpha;
    primitiveAttributes.c[0] = r;
    primitiveAttributes.c[1] = g;
    primitiveAttributes.c[2] = b;
    primitiveAttributes.c[3] = alpha;
}
void NoteTexture(GLdouble s, GLdouble t) {
    primitiveAttributes.texture = true;
    primitiveAttributes.t[0] = s;
    primitiveAttributes.t[1] = t;
}

// A state command (any but a vertex and its attributes within a primitive):
// room for it, counted, and charged.
void State(std::int64_t bytes = Gl::StateBytes, const BinnedCount& holds = BinnedCount{0, 1}) {
    MakeRoom(holds);
    ++stateMark;
    MemoryJudge::Charge(bytes);
    recordingCount += holds;
}

// An attribute within a primitive is one of the vertices after it; one
// outside is a state command of `nodes` nodes.
void Attribute(std::int64_t nodes) {
    if (inPrimitive) {
        SplitIfPending();
        MemoryJudge::Charge(attributeBytes);
    } else {
        State(nodes * Gl::NodeBytes);
    }
}

// What a call of list `list` counts.
BinnedCount CalledList(GLuint list) {
    const auto found = RecordedLists().find(list);
    return found == RecordedLists().end() ? BinnedCount() : found->second;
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
    BinnedCount& held = RecordedLists()[list];
    held = count;
    if (count.Units() > largestRecorded.Units()) largestRecorded = count;
}

// Pops what a stopped list or picture left pushed, its open primitive ended
// first.
void EndStoppedPrimitiveAndPushes() {
    if (inPrimitive) {
        SyncPrimitive();
        ForgetPrimitive();
        glEnd();
    }
    for (; openMatrices > 0; --openMatrices) glPopMatrix();
    for (; openAttribs > 0; --openAttribs) glPopAttrib();
}

// A stopped list: its open primitive ended and its pushes popped first.
void EndStoppedList() {
    EndStoppedPrimitiveAndPushes();
    EndList();
}

// A stopped picture: its last part ended as a stopped list is. Between two
// parts (a refusal as one opened) what is still pushed is popped in a part of
// its own, where GL gives one.
void EndStoppedParts() {
    if (recordingList == 0) {
        ForgetPrimitive();
        if (openMatrices > 0 || openAttribs > 0) {
            try {
                OpenPart();
            } catch (...) {
            }
        }
    }
    if (recordingList != 0) {
        EndStoppedPrimitiveAndPushes();
        EndPart();
    }
    ForgetRecording();
    ForgetPushes();
    ForgetState();
}

} // namespace

namespace Gl {

std::int64_t StateMark() { return stateMark; }
GLuint RecordingList() { return recordingKey; }
BinnedCount Recorded(GLuint list) { return CalledList(list); }

void Begin(GLenum mode) {
    // Room for the first of its primitives: a full part ends between two
    // primitives rather than within one.
    MakeRoom(BinnedCount{RuleOf(mode).primitives, 0});
    // Charged first: a charge refused leaves no primitive open.
    MemoryJudge::Charge(markAtEnd == stateMark ? MergedBeginBytes : NewRunBytes);
    inPrimitive = true;
    primitiveMode = mode;
    primitiveVertices = 0;
    const ModeRule rule = RuleOf(mode);
    ruleVertices = rule.vertices;
    rulePrimitives = rule.primitives;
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
    listBase = base;
}
void CallList(GLuint list) {
    State(StateBytes, CalledList(list) += BinnedCount{0, 1});
    glCallList(list);
}
void CallLists(GLsizei count, GLenum type, const GLvoid* lists) {
    if (count <= 0) return;
    if (type != GL_BYTE && type != GL_UNSIGNED_BYTE) {
        // Names the recorder does not read: each counted as the largest list.
        BinnedCount holds{0, 1};
        for (GLsizei k = 0; k < count; ++k) holds += largestRecorded;
        State(CallListsBytes + 4 * std::int64_t(count), holds);
        glCallLists(count, type, lists);
        return;
    }
    // One call for as many of the lists as the part has room for: a part
    // ends between two of them.
    const auto* bytes = static_cast<const unsigned char*>(lists);
    const auto held = [&](GLsizei k) {
        if (listBase < 0) return largestRecorded;
        const std::int64_t code = type == GL_BYTE ? std::int64_t(static_cast<signed char>(bytes[k])) : bytes[k];
        return CalledList(GLuint(listBase + code));
    };
    for (GLsizei first = 0; first < count;) {
        // As many as the part being recorded has room for, one at least (a
        // part that has none left ends first).
        const std::int64_t room =
            PartUnits - (recordingParts != nullptr && recordingList != 0 ? recordingCount.Units() : 0);
        BinnedCount holds{0, 1};
        GLsizei last = first;
        holds += held(last++);
        while (last < count && (recordingParts == nullptr || holds.Units() + held(last).Units() <= room))
            holds += held(last++);
        State(CallListsBytes + 4 * std::int64_t(last - first), holds);
        glCallLists(last - first, type, bytes + first);
        first = last;
    }
}

void Sphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks) {
    State(SphereBytes + SphereQuadBytes * slices * stacks, BinnedCount{2 * std::int64_t(slices) * stacks, 1});
    gluSphere(quadric, radius, slices, stacks);
}
void Cylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks) {
    State(CylinderBytes + CylinderQuadBytes * slices * stacks, BinnedCount{2 * std::int64_t(slices) * stacks, 1});
    gluCylinder(quadric, base, top, height, slices, stacks);
}

namespace {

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
}

} // namespace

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

BinnedCount Parts::Count() const {
    BinnedCount total;
    ForEachList([&total](GLuint, const BinnedCount& count) { total += count; });
    return total;
}

void Parts::Delete() {
    for (const GLuint list : made_) glDeleteLists(list, 1);
    Forget();
}

void Parts::Forget() {
    steps_.clear();
    made_.clear();
}

void RecordPartsOf(Parts& into, void (*body)(void*), void* context) {
    BeginRecording(into.Key(), "Gl::RecordParts", "key");
    into.Delete();
    recordingParts = &into;
    partsOpened = 0;
    try {
        body(context);
    } catch (...) {
        EndStoppedParts();
        throw;
    }
    if (recordingList != 0) EndPart();
    ForgetRecording();
    ForgetPushes();
    ForgetState();
}

void CallParts(const Parts& parts) {
    if (recordingParts == nullptr) throw std::logic_error("Gl::CallParts outside a picture recorded in parts");
    if (&parts == recordingParts) throw std::logic_error("Gl::CallParts of the picture being recorded");
    if (inPrimitive) throw std::logic_error("Gl::CallParts within a primitive");
    auto& steps = PartsAccess::Steps(*recordingParts);
    steps.reserve(steps.size() + 1);
    if (recordingList != 0) EndPart();
    steps.push_back({0, BinnedCount(), &parts});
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
