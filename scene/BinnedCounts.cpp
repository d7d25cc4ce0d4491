// What the lists and the parts of a picture hold of what llvmpipe bins
// (core/DriverMemory.h, BinnedCount), counted as they record: primitives by
// kind as their vertices come, a change of fragment state before a primitive
// where a state command, a colour outside a primitive, a call of a list, a
// list or part begun, or a primitive of another kind may have made one; and
// the widest line and largest point recorded.
#include "scene/RecorderState.h"

#include "core/Globals.h"

#include <algorithm>
#include <cmath>

using namespace Gl::Recorder;

namespace {
// What the lists the recorder recorded hold, by name.
std::unordered_map<GLuint, BinnedCount>& Lists() {
    static std::unordered_map<GLuint, BinnedCount> lists;
    return lists;
}

// The primitives begun by the first `vertices` of the open primitive.
std::int64_t PrimitivesBegun(std::int64_t vertices) {
    if (ruleVertices > 0) return (vertices + ruleVertices - 1) / ruleVertices;
    if (ruleVertices == 0) return vertices > 0 ? vertices - 1 : 0;
    return vertices;
}
} // namespace

namespace Gl::Recorder {

// How a primitive of a mode is counted and split: the vertices each of its
// primitives takes (0: a line strip, a line at every vertex after the first;
// -1: strips, fans, loops and polygons, counted at every vertex and never
// split), how many it makes of its kind (a quad two triangles), and its kind.
ModeRule RuleOf(GLenum mode) {
    switch (mode) {
    case GL_POINTS: return {1, 1, Point};
    case GL_LINES: return {2, 1, Line};
    case GL_TRIANGLES: return {3, 1, Triangle};
    case GL_QUADS: return {4, 2, Triangle};
    case GL_LINE_STRIP: return {0, 1, Line};
    case GL_LINE_LOOP: return {-1, 1, Line};
    default: return {-1, 1, Triangle};
    }
}

// A count of `n` primitives of a kind.
BinnedCount CountOf(int kind, std::int64_t n) {
    BinnedCount c;
    if (kind == Point) c.points = n;
    else if (kind == Line) c.lines = n;
    else c.triangles = n;
    return c;
}


// Counts the primitives the open primitive's vertices recorded since the
// last count began.
void SyncPrimitive() {
    if (!inPrimitive || countedVertices == primitiveVertices) return;
    recordingCount += CountOf(ruleKind, (PrimitivesBegun(primitiveVertices) - PrimitivesBegun(countedVertices)) * rulePrimitives);
    countedVertices = primitiveVertices;
}


// After a list called: the state it leaves is not known.
void CalledUnknown() {
    fragmentChanged = true;
    lastKind = -1;
}

// What a call of list `list` counts.
BinnedCount CalledList(GLuint list) {
    const auto found = Lists().find(list);
    return found == Lists().end() ? BinnedCount() : found->second;
}

void CountPrimitiveBegun(int kind) {
    if (fragmentChanged || lastKind != kind) ++recordingCount.fragmentChanges;
    fragmentChanged = false;
    lastKind = kind;
}

void NoteRecorded(GLuint list, const BinnedCount& count) {
    Lists()[list] = count;
    if (count.Units() > largestRecorded.Units()) largestRecorded = count;
}

void NoteLineWidth(GLfloat width) {
    if (!(width <= widestLine)) widestLine = std::isfinite(width) ? double(width) : 255.0;
}
void NotePointSize(GLfloat size) {
    if (!(size <= largestPoint)) largestPoint = std::isfinite(size) ? double(size) : 255.0;
}

void ForgetCounts() {
    Lists().clear();
    largestRecorded = BinnedCount();
    widestLine = 1;
    largestPoint = 1;
}

} // namespace Gl::Recorder

namespace Gl {

BinnedCount Recorded(GLuint list) { return CalledList(list); }
BinArea BinAreaOf(const DrawableSize& drawable) { return BinArea::Of(drawable, widestLine, largestPoint); }

BinnedCount Parts::Count() const {
    BinnedCount total;
    ForEachList([&total](GLuint, const BinnedCount& count) { total += count; });
    return total;
}

} // namespace Gl
