// What the lists and the parts of a picture hold of what llvmpipe bins
// (core/DriverMemory.h, BinnedCount), counted as they record: primitives by
// kind as their vertices come, a change of fragment state before a primitive
// where a state command, a colour outside a primitive, a call of a list, a
// list or part begun, or a primitive of another kind may have made one; and
// the widest line and largest point recorded.
#include "scene/RecorderState.h"

#include "core/Globals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace Gl::Recorder;

namespace {
// What a list the recorder recorded holds, where it draws in the frame it is
// called in, and the matrix it leaves that frame multiplied by.
struct ListRecord {
    BinnedCount count;
    Gl::PartBox box;
    std::array<double, 16> net{};
    bool netKnown = true;
};
// By name.
std::unordered_map<GLuint, ListRecord>& Lists() {
    static std::unordered_map<GLuint, ListRecord> lists;
    return lists;
}

// The frames pushed (the matrix and whether it was known).
struct PushedFrame {
    std::array<double, 16> matrix;
    bool known;
};
std::vector<PushedFrame>& Pushed() {
    static std::vector<PushedFrame> pushed;
    return pushed;
}

constexpr std::array<double, 16> Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// p' = m p for a point (column-major m).
void Apply(const double m[16], const double p[3], double out[3]) {
    for (int r = 0; r < 3; ++r) out[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
}

// The box `lo`..`hi` of the current frame into the drawn box.
void IntoDrawnBox(const double lo[3], const double hi[3]) {
    if (!frameKnown) drawnBox.known = false;
    if (!drawnBox.known) return;
    for (int c = 0; c < 8; ++c) {
        const double corner[3] = {c & 1 ? hi[0] : lo[0], c & 2 ? hi[1] : lo[1], c & 4 ? hi[2] : lo[2]};
        double p[3];
        Apply(frameMatrix, corner, p);
        for (int k = 0; k < 3; ++k) {
            if (!std::isfinite(p[k])) {
                drawnBox.known = false;
                return;
            }
            if (drawnBox.empty || p[k] < drawnBox.lo[k]) drawnBox.lo[k] = p[k];
            if (drawnBox.empty || p[k] > drawnBox.hi[k]) drawnBox.hi[k] = p[k];
        }
        drawnBox.empty = false;
    }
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
    return found == Lists().end() ? BinnedCount() : found->second.count;
}

void CountPrimitiveBegun(int kind) {
    if (fragmentChanged || lastKind != kind) ++recordingCount.fragmentChanges;
    fragmentChanged = false;
    lastKind = kind;
}

void NoteRecorded(GLuint list, const BinnedCount& count) {
    ListRecord& r = Lists()[list];
    r.count = count;
    r.box = TakeDrawnBox();
    std::copy(frameMatrix, frameMatrix + 16, r.net.begin());
    r.netKnown = frameKnown;
    if (count.Units() > largestRecorded.Units()) largestRecorded = count;
}

void FlushLocalBox() {
    if (localEmpty) return;
    IntoDrawnBox(localLo, localHi);
    localEmpty = true;
}

void BeginFrame() {
    std::copy(Identity.begin(), Identity.end(), frameMatrix);
    frameKnown = true;
    Pushed().clear();
    BeginDrawnBox();
}

void BeginDrawnBox() {
    localEmpty = true;
    drawnBox = Gl::PartBox();
    drawnBox.known = frameKnown;
}

Gl::PartBox TakeDrawnBox() {
    FlushLocalBox();
    const Gl::PartBox box = drawnBox;
    drawnBox = Gl::PartBox();
    drawnBox.known = frameKnown;
    return box;
}

void FrameTimes(const double matrix[16]) {
    FlushLocalBox();
    double product[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += frameMatrix[4 * k + r] * matrix[4 * c + k];
            product[4 * c + r] = sum;
        }
    std::copy(product, product + 16, frameMatrix);
}

void FramePush() {
    PushedFrame f{};
    std::copy(frameMatrix, frameMatrix + 16, f.matrix.begin());
    f.known = frameKnown;
    Pushed().push_back(f);
}

void FramePop() {
    FlushLocalBox();
    if (Pushed().empty()) {
        // A pop of the frame the recording began in: not known from here.
        FrameLost();
        return;
    }
    std::copy(Pushed().back().matrix.begin(), Pushed().back().matrix.end(), frameMatrix);
    frameKnown = Pushed().back().known;
    Pushed().pop_back();
}

void BoxDrawn(const double lo[3], const double hi[3]) {
    FlushLocalBox();
    IntoDrawnBox(lo, hi);
}

void FrameCalled(GLuint list) {
    FlushLocalBox();
    const auto found = Lists().find(list);
    if (found == Lists().end()) {
        FrameLost();
        return;
    }
    const ListRecord& r = found->second;
    if (!r.box.known) drawnBox.known = false;
    else if (!r.box.empty) IntoDrawnBox(r.box.lo, r.box.hi);
    if (!r.netKnown) FrameLost();
    else FrameTimes(r.net.data());
}

void FrameLost() {
    FlushLocalBox();
    frameKnown = false;
    drawnBox.known = false;
}

void NoteLineWidth(GLfloat width) {
    if (!(width <= widestLine)) widestLine = std::isfinite(width) ? double(width) : 255.0;
}
void NotePointSize(GLfloat size) {
    if (!(size <= largestPoint)) largestPoint = std::isfinite(size) ? double(size) : 255.0;
}

void ForgetCounts() {
    Lists().clear();
    Pushed().clear();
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
