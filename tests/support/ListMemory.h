#pragma once
// What a display list keeps of the commands recorded into it, beside what the
// drawing budget charges for them (scene/ListElements.h): measured in the
// current GL context by bench/drawing_memory for every command and by the
// measured tests.
#include "core/MemoryJudge.h"
#include "scene/ListElements.h"
#include "tests/support/ResidentSize.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>

struct ListMeasured {
    long kept = 0;    // the resident growth the list left (what the compile freed given back)
    long peak = 0;    // the peak growth while it was recorded
    long charged = 0; // what the drawing budget was charged
};

// How a measured drawing is recorded: as the window records a scene, in parts
// (Gl::RecordParts), or into one list (Gl::RecordList), as a font's glyph or a
// sphere is.
enum class Recorded { InParts, InOneList };

// `record` recorded into new lists of the current context, within a judge of
// its own (the lists are left to the context).
inline ListMeasured RecordMeasured(const std::function<void()>& record, Recorded how = Recorded::InParts) {
    const GLuint list = glGenLists(1);
    Gl::Parts parts(list);
    ListMeasured m;
    MemoryJudge judge;
    GiveBackFreed();
    ResetPeak();
    const long before = StatusBytes("VmRSS:");
    const std::int64_t charged = MemoryJudge::TotalCharged();
    if (how == Recorded::InParts) Gl::RecordParts(parts, record);
    else Gl::RecordList(list, record);
    glFinish();
    m.charged = long(MemoryJudge::TotalCharged() - charged);
    m.peak = StatusBytes("VmHWM:") - before;
    GiveBackFreed();
    m.kept = StatusBytes("VmRSS:") - before;
    return m;
}

// `corners` corners of a grid of quads in rows of `rowQuads`, each row paid
// for at once, as a surface draws them: each corner with a normal, a colour
// and a texture coordinate, the corners distinct.
inline void RecordGridCorners(long corners, long rowQuads) {
    const auto corner = [rowQuads](Gl::PaidRow& row, long i, long j) {
        row.TexCoord2d(double(i) / 1000, double(j) / double(rowQuads));
        row.Normal3d(0, double(j % 3), 1);
        row.Color3d(double(i % 5) / 5, 0, 1);
        row.Vertex3d(double(i), double(j), 0);
    };
    Gl::BeginGrid(GL_QUADS, rowQuads + 1);
    for (long first = 0; first < corners / 4; first += rowQuads) {
        const long quads = std::min(rowQuads, corners / 4 - first);
        Gl::PaidRow row = Gl::PayVertices(4 * quads, 3);
        for (long q = first; q < first + quads; ++q) {
            const long i = q / rowQuads, j = q % rowQuads;
            corner(row, i, j);
            corner(row, i + 1, j);
            corner(row, i + 1, j + 1);
            corner(row, i, j + 1);
        }
    }
    Gl::End();
}

// `corners` corners of triangles fanned about points, as a vector field's
// dots are drawn (render/FieldDrawing.cpp), priced as a grid of `rowNodes`
// nodes a row: 20 triangles about each point, each repeating the point and a
// rim point of the one before, the points distinct.
inline void RecordFanCorners(long corners, long rowNodes) {
    Gl::BeginGrid(GL_TRIANGLES, rowNodes);
    for (long t = 0; t < corners / 3; ++t) {
        const long dot = t / 20, k = t % 20;
        const float x = float(dot % 1000), y = float(dot / 1000);
        const auto rim = [x, y](long r) {
            const float angle = float(r) * 0.31416f;
            Gl::Vertex3f(x + 0.04f * std::cos(angle), y + 0.04f * std::sin(angle), 0);
        };
        rim(k);
        rim(k + 1);
        Gl::Vertex3f(x, y, 0);
    }
    Gl::End();
}
