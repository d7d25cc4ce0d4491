// A picture recorded in parts (Gl::RecordParts): where a part is full, the
// recorder ends its list and opens the next, between two primitives, within
// separate primitives after a whole one, within a line strip at a vertex
// (the next part starts again from it with its attributes), between two
// lists of a call; a picture stopped ends its last part with its pushes
// popped.
#include "scene/RecorderState.h"

#include "core/MemoryJudge.h"
#include "graph/FaultInjection.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace Gl {
// The recorder's access to a picture's lists.
struct PartsAccess {
    static std::vector<Parts::Step>& Steps(Parts& p) { return p.steps_; }
    static std::vector<GLuint>& Made(Parts& p) { return p.made_; }
};
} // namespace Gl

using namespace Gl::Recorder;

namespace {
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
    const GLuint list = Faults().PartListFails() ? 0 : glGenLists(1);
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
    BeginDrawnBox();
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
        BoxVertex(lastVertex[0], lastVertex[1], lastVertex[2]);
        primitiveVertices = 1;
    }
    countedVertices = primitiveVertices;
    PlaceSplit();
}

} // namespace

namespace Gl::Recorder {

// The vertices of the open primitive, from what its part holds now, at which
// the part is full: the end of the primitive after which the next would not
// fit (never within strips, fans, loops and polygons, nor outside a picture).
void PlaceSplit() {
    splitAtVertices = 0;
    if (recordingParts == nullptr || ruleVertices < 0) return;
    SyncPrimitive();
    const std::int64_t room = (PartUnits - recordingCount.Units()) / CountOf(ruleKind, rulePrimitives).Units();
    if (ruleVertices > 0)
        splitAtVertices = primitiveVertices + std::max<std::int64_t>(room, 1) * ruleVertices;
    else
        splitAtVertices = primitiveVertices + std::max<std::int64_t>(room, 1) + (primitiveVertices == 0 ? 1 : 0);
}


// Ends the part being recorded: its step holds what it holds.
void EndPart() {
    SyncPrimitive();
    glEndList();
    Gl::Parts::Step& step = Gl::PartsAccess::Steps(*recordingParts)[partStep];
    step.count = recordingCount;
    step.box = TakeDrawnBox();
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
    const bool primitives = next.triangles > 0 || next.lines > 0 || next.points > 0;
    const std::int64_t room = primitives ? PartUnits : PartUnits + PartSlack;
    if (recordingCount.Units() == 0 || recordingCount.Units() + next.Units() <= room) return;
    MemoryJudge::Charge(Gl::PartBytes);
    EndPart();
    OpenPart();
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
    BoxVertex(x, y, z);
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

// A stopped picture: its last part ended as a stopped list is. Between two
// parts (a refusal as one opened) what is still pushed is popped in a part of
// its own; where GL gives none, the parts ended so far would leave the stacks
// deeper at every paint, and the picture keeps none of them.
void EndStoppedParts() {
    if (recordingList == 0) {
        ForgetPrimitive();
        if (openMatrices > 0 || openAttribs > 0) {
            try {
                OpenPart();
            } catch (...) {
                recordingParts->Delete();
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

} // namespace Gl::Recorder

namespace Gl {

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
    // Its boxes hold where it is called in the frame the picture began in;
    // what it leaves the frame is not followed.
    FlushLocalBox();
    bool framed = frameKnown;
    for (int k = 0; k < 16; ++k) framed = framed && frameMatrix[k] == (k % 5 == 0 ? 1.0 : 0.0);
    steps.push_back({0, BinnedCount(), &parts, PartBox(), framed});
    FrameLost();
}

} // namespace Gl
