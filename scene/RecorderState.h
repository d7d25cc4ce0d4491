#pragma once
// The recorder's own state and the steps its three files share; for them
// alone (scene/ListElements.cpp records each command with its charge,
// scene/BinnedCounts.cpp counts what lists and parts may bin,
// scene/PictureParts.cpp splits a picture into parts). Only the recorder
// thread (the GL context's) touches it.
#include "scene/ListElements.h"

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace Gl::Recorder {

// The list being recorded, 0 while none is (also between two parts of a
// picture, after a picture it calls).
inline GLuint recordingList = 0;
// What RecordingList answers: the list, or the key of the picture being
// recorded in parts; 0 while nothing records.
inline GLuint recordingKey = 0;
inline std::int64_t stateMark = 0;
inline std::int64_t markAtEnd = -1;
inline bool inPrimitive = false;
// The pushes of the list being recorded not yet popped (see RecordList); a
// picture's pushes over all its parts.
inline std::int64_t openMatrices = 0;
inline std::int64_t openAttribs = 0;
// What a vertex and an attribute in the open primitive are charged.
inline std::int64_t vertexBytes = Gl::VertexBytes;
inline std::int64_t attributeBytes = Gl::AttributeBytes;
// What the rows of the open primitive were paid for and left unrecorded.
inline std::int64_t leftUnrecorded = 0;
// The open primitive: its mode, the vertices recorded into it since it began
// or since its part did, and the last vertex, with which a line strip split
// between two parts starts again.
inline GLenum primitiveMode = GL_POINTS;
inline std::int64_t primitiveVertices = 0;
// The open primitive's rule (RuleOf, set as it begins).
inline std::int64_t ruleVertices = 1;
inline std::int64_t rulePrimitives = 2;
inline int ruleKind = 0;
// Of the vertices recorded into the open primitive, those whose primitives
// are counted (the count is brought up to date where it is read: SyncPrimitive),
// and the number of them at which the part is full.
inline std::int64_t countedVertices = 0;
inline std::int64_t splitAtVertices = 0;
inline GLdouble lastVertex[3] = {0, 0, 0};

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
inline PrimitiveAttributes primitiveAttributes;
// The part is full at the end of the last primitive: the next part begins
// before the next vertex's attributes or the vertex, whichever comes first.
inline bool splitPending = false;

// What the list, or the part of a picture, being recorded holds so far.
inline BinnedCount recordingCount;
// The largest count a list recorded holds (a call of lists the recorder
// cannot name counts it for each).
inline BinnedCount largestRecorded;
// Whether the fragment stage may have changed since the last primitive (a
// state command, a colour outside a primitive, a list called, a list or part
// begun), and the kind of that primitive (a triangle, a line, a point; -1 not
// known): a smooth line or point after a triangle, or a triangle after one,
// changes the fragment stage with no command (llvmpipe draws them with
// shaders of their own).
inline bool fragmentChanged = true;
inline int lastKind = -1;
// The widest line and the largest point recorded since the program started:
// a line or point of a list may be drawn with the width another list set.
inline double widestLine = 1;
inline double largestPoint = 1;
// The picture being recorded in parts (nullptr while a single list records or
// none does), the step of its part being recorded, and the parts it opened.
inline Gl::Parts* recordingParts = nullptr;
inline std::size_t partStep = 0;
inline std::int64_t partsOpened = 0;
// The list base a call of several lists adds its names to, as recorded in
// the recording (-1: not recorded there, so not known).
inline std::int64_t listBase = -1;

// Where the list or part being recorded draws (PartBox): the matrix from the
// frame the recording began in to the current one (column-major, as GL's),
// whether it is known, the matrices pushed, and the box of the vertices
// recorded in the current frame since it last changed (moved into `drawnBox`
// by FlushLocalBox, and where the part ends).
inline double frameMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
inline bool frameKnown = true;
inline double localLo[3] = {0, 0, 0};
inline double localHi[3] = {0, 0, 0};
inline bool localEmpty = true;
inline Gl::PartBox drawnBox;

// A vertex in the current frame: the local box grows to hold it.
inline void BoxVertex(double x, double y, double z) {
    if (localEmpty) {
        localLo[0] = localHi[0] = x;
        localLo[1] = localHi[1] = y;
        localLo[2] = localHi[2] = z;
        localEmpty = false;
        return;
    }
    if (x < localLo[0]) localLo[0] = x;
    if (x > localHi[0]) localHi[0] = x;
    if (y < localLo[1]) localLo[1] = y;
    if (y > localHi[1]) localHi[1] = y;
    if (z < localLo[2]) localLo[2] = z;
    if (z > localHi[2]) localHi[2] = z;
}

// ---- scene/BinnedCounts.cpp: what lists and parts hold ----

// The kinds of primitive llvmpipe bins apart.
enum Kind : int { Triangle, Line, Point };
// How a primitive of a mode is counted and split (RuleOf): the vertices each
// of its primitives takes (0: a line strip; -1: strips, fans, loops and
// polygons, never split), how many it makes of its kind, and its kind.
struct ModeRule {
    std::int64_t vertices;
    std::int64_t primitives;
    Kind kind;
};
ModeRule RuleOf(GLenum mode);
// A count of `n` primitives of a kind.
BinnedCount CountOf(int kind, std::int64_t n);
// Counts the primitives the open primitive's vertices recorded since the
// last count began.
void SyncPrimitive();
// A primitive of `kind` begins: a change of fragment state before it is
// counted where one may have come.
void CountPrimitiveBegun(int kind);
// After a list called: the state it leaves is not known.
void CalledUnknown();
// What a call of list `list` counts; what a list recorded holds from now on.
BinnedCount CalledList(GLuint list);
void NoteRecorded(GLuint list, const BinnedCount& count);
// A line width or point size recorded.
void NoteLineWidth(GLfloat width);
void NotePointSize(GLfloat size);
// Forgets every list's count and the strokes (the program state's reset).
void ForgetCounts();
// The local box moved into the drawn box, in the recording's frame.
void FlushLocalBox();
// A recording begins (the frame its own, nothing drawn), or a part does
// (nothing drawn in it yet, the frame going on).
void BeginFrame();
void BeginDrawnBox();
// The drawn box of the list or part ending, the local box moved in first.
Gl::PartBox TakeDrawnBox();
// The matrix commands: the current frame multiplied, pushed, popped.
void FrameTimes(const double matrix[16]);
void FramePush();
void FramePop();
// A box of the current frame drawn (a quadric's).
void BoxDrawn(const double lo[3], const double hi[3]);
// A list called: its box moved into the drawn box, its net matrix applied
// (the recorder's record of it; unknown for another).
void FrameCalled(GLuint list);
// Where the recording can no longer follow the frame.
void FrameLost();

// ---- scene/PictureParts.cpp: a picture's parts ----

// The vertices of the open primitive at which its part is full.
void PlaceSplit();
// Room in the part for what comes next (`next`, not yet counted).
void MakeRoom(const BinnedCount& next);
// Before an attribute or a vertex of the open primitive.
void SplitIfPending();
// Counts a vertex about to be recorded into the open primitive.
void CountVertex(GLdouble x, GLdouble y, GLdouble z);
// The attributes set within the open primitive, as last set.
void NoteNormal(GLdouble x, GLdouble y, GLdouble z);
void NoteColour(GLdouble r, GLdouble g, GLdouble b, GLdouble alpha, bool withAlpha);
void NoteTexture(GLdouble s, GLdouble t);
// Ends the part being recorded.
void EndPart();
// Ends a picture the budget stopped.
void EndStoppedParts();

// ---- scene/ListElements.cpp: the recording ----

void ForgetPushes();
// A list or part begins or ends: the state it runs in is not known.
void ForgetState();
void ForgetPrimitive();
void ForgetRecording();
// Pops what a stopped list or picture left pushed, its open primitive ended
// first.
void EndStoppedPrimitiveAndPushes();
// A recording begins under `key` (a list, or the key of a picture's parts).
void BeginRecording(GLuint key, const char* command, const char* keyName);

} // namespace Gl::Recorder
