// What graphs will take once sampled and drawn, judged before anything is
// sampled: the elements each kind draws, the lists of a still and of an
// animated scene, the coordinate system against what its drawing charges, and
// the documents that, measured, asked for more memory than a machine has.
#include "core/AvailableMemory.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "graph/Cls9.h"
#include "render/GraphMemory.h"
#include "scene/Cls15.h"
#include "scene/Cls3.h"
#include "scene/Cls8.h"
#include "scene/ListElements.h"
#include "scene/TextureCache.h"
#include "tests/render/AxesFeedbackFixture.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/ProgramState.h"
#include "tests/support/SparseFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using GraphMemoryTest = ProgramStateTest;
using E = DrawnElement;

std::shared_ptr<Cls9> Graph(std::int32_t kind, std::int32_t coord, std::int32_t form, std::int32_t su,
                            std::int32_t sv, float u0 = 0, float u1 = 1, float v0 = 0, float v1 = 1) {
    auto g = Cls9::Init(1, "g", kind, coord, "u", "v", "u*v", su, sv, u0, u1, v0, v1, FillStyle::TopToBottom, 255,
                        0, 0, 1, 1, Show::FilledSurface, Smoothness::Smooth);
    g->FunForm = form;
    return g;
}

// The parts of a graph's drawing in a document of `kind` (space by default),
// but the set-up every graph has.
std::string Parts(const Cls9& g, std::int32_t kind = 3) {
    static const char* const names[] = {"Marker",         "Vector",       "VectorOperation", "PlaneLine",     "PlaneSegment",
                                        "StepLine",       "PlaneMarker",  "HollowMarker",  "ImplicitNode",
                                        "StripEdge",      "SpaceCurve",   "SurfaceNode",   "ColourMap",
                                        "Arrows",         "ContourNode",  "ContourCrossing", "TableCurve",
                                        "AnalysisPoint",  "GraphSetUp",   "AxisInterval",  "FacetedNode",
                                        "WideRowNode",    "VertexCopy"};
    std::string text;
    for (const DrawnPart& p : DrawnParts(g, kind)) {
        if (p.element == E::GraphSetUp) {
            EXPECT_EQ(p.count, 1);
            continue;
        }
        text += std::string(text.empty() ? "" : " ") + names[int(p.element)] + " " + std::to_string(p.count);
    }
    return text;
}

// One list's elements by kind: the samples each drawing walks, the views
// beneath a surface, the grids of implicit plots and tables.
TEST_F(GraphMemoryTest, EachKindDrawsItsElements) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Cls9>()> make;
        std::string parts;
    };
    const Case cases[] = {
        {"surface 10 x 20", [] { return Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 10, 20); },
         "SurfaceNode 231 VertexCopy 924"},
        {"surface of rows of 512 nodes", [] { return Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 4, 511); },
         "SurfaceNode 2560 VertexCopy 6144"},
        {"surface of rows of 513 nodes: each corner again",
         [] { return Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 4, 512); },
         "SurfaceNode 2565 WideRowNode 2565 VertexCopy 6144"},
        {"surface of rows of 513 nodes with the colour map beneath: its corners again too",
         [] {
             auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 4, 512);
             g->ShowColormap = true;
             return g;
         },
         "SurfaceNode 2565 WideRowNode 2565 ColourMap 2565 WideRowNode 2565 VertexCopy 6144"},
        {"surface of rows of 512 nodes with the colour map beneath",
         [] {
             auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 4, 511);
             g->ShowColormap = true;
             return g;
         },
         "SurfaceNode 2560 ColourMap 2560 VertexCopy 6144"},
        {"surface of 3,000 rows of 512 nodes: the row's length counts",
         [] { return Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 2999, 511); },
         "SurfaceNode 1536000 VertexCopy 6144"},
        {"faceted surface: no corner shared, none kept twice",
         [] {
             auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 4, 3000);
             g->Smoothness = Smoothness::Smoother;
             return g;
         },
         "FacetedNode 15005 VertexCopy 6144"},
        {"surface with every view beneath",
         [] {
             auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 10, 20);
             g->ShowColormap = g->ShowContour = g->ShowVector = true;
             g->ContourLevel = 10;
             return g;
         },
         "SurfaceNode 231 ColourMap 231 ContourNode 231 ContourCrossing 320 Arrows 231 VertexCopy 6144"},
        {"vector field", [] { return Graph(GraphType::VectorField, CoordType::Cartesian, FunForm::Parametric, 10, 20); },
         "Arrows 231 VertexCopy 6144"},
        {"contour plot of 5000 levels: at most 1000",
         [] {
             auto g = Graph(GraphType::Contour, CoordType::Cartesian, FunForm::Parametric, 10, 20);
             g->ContourLevel = 5000;
             return g;
         },
         "ContourNode 231 ContourCrossing 32000"},
        {"colour map", [] { return Graph(GraphType::ColorMap, CoordType::Cartesian, FunForm::Parametric, 3, 3); },
         "ColourMap 16 VertexCopy 64"},
        {"revolution: 41 rings", [] { return Graph(GraphType::RevolutionX, CoordType::PlaneCartesian, FunForm::Explicit, 1, 10); },
         "SurfaceNode 451 VertexCopy 1804"},
        {"surface table: at most its 201 x 201 grid",
         [] { return Graph(GraphType::Table3D, CoordType::Cartesian, 0, 500, 500); },
         "SurfaceNode 40401 VertexCopy 6144"},
        {"plane function with inverse and derivative",
         [] {
             auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 100);
             g->ShowInverse = g->ShowDev = true;
             return g;
         },
         "PlaneLine 300"},
        {"plane function with its integral",
         [] {
             auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 100);
             g->ShowInt = true;
             return g;
         },
         "PlaneLine 100 PlaneSegment 202"},
        {"implicit plot: a tenth of 81 x 81 nodes, each copied by the driver as it compiles",
         [] { return Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Implicit, 1, 1, -1, 1, -1, 1); },
         "ImplicitNode 657 VertexCopy 657"},
        {"inequality: every one of 61 x 61 nodes",
         [] { return Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Inequality, 1, 1, -1, 1, -1, 1); },
         "ImplicitNode 3721 VertexCopy 3721"},
        {"implicit plot of 2001 x 2001 nodes: the driver's copy at most 12 MiB",
         [] {
             return Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Implicit, 1, 1, -25, 25, -25, 25);
         },
         "ImplicitNode 400401 VertexCopy 6144"},
        {"step and stem plot",
         [] {
             auto g = Graph(GraphType::StepStem, CoordType::PlaneCartesian, FunForm::Explicit, 1, 50);
             g->ShowStep = g->ShowStem = true;
             return g;
         },
         "PlaneLine 50 StepLine 51 PlaneMarker 51"},
        {"ODE: every solution's steps", [] { return Graph(GraphType::ODE, CoordType::PlaneCartesian, FunForm::Explicit, 100, 9); },
         "PlaneSegment 1010"},
        {"strip", [] { return Graph(GraphType::Strip25D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 70); },
         "StripEdge 71"},
        {"space curve", [] { return Graph(GraphType::Curve3D, CoordType::Cartesian, FunForm::Parametric, 70, 1); },
         "SpaceCurve 71"},
        {"plane function with f(-x)",
         [] {
             auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 100);
             g->ShowJO = true;
             return g;
         },
         "PlaneLine 200"},
        {"plane function with roots, maxima, minima and inflection points: one of each a segment at most (an extremum)",
         [] {
             auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 100);
             g->ShowRoot = g->ShowMax = g->ShowMin = g->ShowGuai = true;
             return g;
         },
         "PlaneLine 100 AnalysisPoint 100 PlaneMarker 100 AnalysisPoint 100 PlaneMarker 100 AnalysisPoint 100 "
         "PlaneMarker 100"},
        {"plane function with maxima as hollow circles and minima: one extremum a segment, the larger marker",
         [] {
             auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 100);
             g->ShowMax = g->ShowMin = true;
             g->MaxSymbol = Symbol::HollowCircle;
             return g;
         },
         "PlaneLine 100 AnalysisPoint 100 HollowMarker 100"},
        {"plane function of 1,000 segments: every analysis at its allowance",
         [] {
             auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 1000);
             g->ShowRoot = g->ShowGuai = true;
             g->GuaiSymbol = Symbol::HollowCircle;
             return g;
         },
         "PlaneLine 1000 AnalysisPoint 1000 PlaneMarker 1000 AnalysisPoint 1000 HollowMarker 1000"},
        {"plane function of 1,001 segments: its analyses beyond the allowance are the budget's",
         [] {
             auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 1001);
             g->ShowMax = true;
             g->MaxSymbol = Symbol::HollowCircle;
             return g;
         },
         "PlaneLine 1001 AnalysisPoint 1000 HollowMarker 1000"},
        {"plane function of 20,000 segments: a run each at most",
         [] { return Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 20000); },
         "PlaneLine 20000"},
        {"plane function of 20,001 segments: runs beyond the allowance are the budget's",
         [] {
             auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 20001);
             g->ShowDev = true;
             return g;
         },
         "PlaneLine 40000"},
        {"stem plot of hollow circles",
         [] {
             auto g = Graph(GraphType::StepStem, CoordType::PlaneCartesian, FunForm::Explicit, 1, 50);
             g->ShowStem = true;
             g->StemHeadSymbol = Symbol::HollowCircle;
             return g;
         },
         "PlaneLine 50 HollowMarker 51"},
        {"plane function with its minima alone",
         [] {
             auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 1, 100);
             g->ShowMin = true;
             return g;
         },
         "PlaneLine 100 AnalysisPoint 100 PlaneMarker 100"},
        {"intersection: both curves", [] { return Graph(GraphType::Intersection, CoordType::PlaneCartesian, FunForm::Explicit, 1, 60); },
         "PlaneLine 120"},
        {"plane table: the points of its one row, by StepV",
         [] { return Graph(GraphType::Table2D, CoordType::PlaneCartesian, 0, 3, 40); }, "TableCurve 41 PlaneMarker 41"},
        {"plane table of hollow circles, no line",
         [] {
             auto g = Graph(GraphType::Table2D, CoordType::PlaneCartesian, 0, 3, 40);
             g->Symbol = Symbol::HollowCircle;
             return g;
         },
         "TableCurve 41 HollowMarker 41"},
        {"plane table without markers",
         [] {
             auto g = Graph(GraphType::Table2D, CoordType::PlaneCartesian, 0, 3, 40);
             g->Show2DScatter = false;
             return g;
         },
         "TableCurve 41"},
        {"limit: line and points",
         [] {
             auto g = Graph(GraphType::Limit, CoordType::PlaneCartesian, FunForm::Explicit, 1, 30);
             g->LimitShowL = g->LimitShowP = true;
             return g;
         },
         "PlaneSegment 31 PlaneMarker 31"},
        {"point: its sphere, drawn twice", [] { return Graph(GraphType::Point, CoordType::Cartesian, 0, 1, 1); },
         "Marker 2"},
        {"point animation: its sphere", [] { return Graph(GraphType::PointAnimation, CoordType::Cartesian, 0, 1, 1); },
         "Marker 1"},
        {"vector", [] { return Graph(GraphType::Vector, CoordType::Cartesian, 0, 1, 1); }, "Vector 1"},
        {"vector operation: up to three arrows",
         [] { return Graph(GraphType::VectorOperation, CoordType::Cartesian, 0, 1, 1); }, "VectorOperation 1"},
        {"counts of 0 drawn as 1", [] { return Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 0, 0); },
         "SurfaceNode 4 VertexCopy 16"},
        {"no kind", [] { return Graph(16, CoordType::Cartesian, 0, 10, 10); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Parts(*c.make()), c.parts);
    }
    // A plane document's point is a flat marker, drawn twice; a hollow one
    // a disc and its outline.
    EXPECT_EQ(Parts(*Graph(GraphType::Point, CoordType::PlaneCartesian, 0, 1, 1), 1), "PlaneMarker 2");
    auto hollow = Graph(GraphType::PointAnimation, CoordType::PlaneCartesian, 0, 1, 1);
    hollow->PointHollow = true;
    EXPECT_EQ(Parts(*hollow, 1), "HollowMarker 1");
}

// A still scene is one list; an animated one a list per frame 0..N, each
// holding every graph shown, animated or not.
TEST_F(GraphMemoryTest, AnAnimatedSceneDrawsEveryGraphIntoEveryFrame) {
    auto surface = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 10, 20);
    auto point = Graph(GraphType::PointAnimation, CoordType::Cartesian, 0, 1, 1);
    point->Animation = true;
    const std::int64_t setUp = KeptBytesPerDrawn(E::GraphSetUp);
    const std::int64_t setUpUnits = DrawnUnits(E::GraphSetUp);
    const std::int64_t surfaceList = 231 * KeptBytesPerDrawn(E::SurfaceNode) + setUp +
                                     PartsBytes(231 * DrawnUnits(E::SurfaceNode) + setUpUnits);
    const std::int64_t pointList = KeptBytesPerDrawn(E::Marker) + setUp + PartsBytes(DrawnUnits(E::Marker) + setUpUnits);

    GraphMemory still(20);
    // The axes are drawn once, with the first graph shown.
    EXPECT_EQ(still.ListBytes(), 0);
    still.AddShown(*surface);
    EXPECT_FALSE(still.animated);
    EXPECT_GT(still.axes, 0);
    EXPECT_EQ(still.ListBytes(), surfaceList + still.axes);
    EXPECT_EQ(still.working, 231 * WorkingBytesPerDrawn(E::SurfaceNode) + 924 * WorkingBytesPerDrawn(E::VertexCopy));

    GraphMemory animated = still;
    animated.AddShown(*point);
    EXPECT_TRUE(animated.animated);
    // The frames call one list of the axes.
    EXPECT_EQ(animated.ListBytes(), 21 * (surfaceList + pointList) + still.axes);
    // Sampled: the grid, and the point's frames with its grid.
    animated.AddSampled(*surface);
    animated.AddSampled(*point);
    EXPECT_EQ(animated.samples, 231 * 16 + (4 + 21) * 16);
}

// A single list is freed only once its successor is finished: the new one
// is asked for whole. Frame lists replace the same frames one by one: only
// their growth and one frame are asked for.
TEST_F(GraphMemoryTest, WhatARebuildAsksFor) {
    auto surface = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 10, 20);
    auto moving = Graph(GraphType::Surface3DAnimation, CoordType::Cartesian, FunForm::Explicit, 10, 20);
    moving->Animation = true;
    const std::int64_t grid = 231 * KeptBytesPerDrawn(E::SurfaceNode) + KeptBytesPerDrawn(E::GraphSetUp) +
                              PartsBytes(231 * DrawnUnits(E::SurfaceNode) + DrawnUnits(E::GraphSetUp));
    const std::int64_t working = 231 * WorkingBytesPerDrawn(E::SurfaceNode) + 924 * WorkingBytesPerDrawn(E::VertexCopy);

    GraphMemory none(10);
    GraphMemory one(10);
    const std::int64_t axes = one.axes;
    one.AddShown(*surface);
    one.AddSampled(*surface);
    EXPECT_EQ(MemoryAsked(none, one), one.samples + grid + axes + working);
    // The same still scene built again: asked for whole.
    GraphMemory again(10);
    again.AddShown(*surface);
    EXPECT_EQ(MemoryAsked(one, again), grid + axes + working);

    GraphMemory frames(10);
    frames.AddShown(*moving);
    EXPECT_EQ(MemoryAsked(none, frames), 11 * grid + axes + working);
    GraphMemory more = frames;
    more.AddShown(*surface);
    // Ten frames more of the surface, and the one being compiled.
    EXPECT_EQ(MemoryAsked(frames, more), 11 * grid + 2 * grid + working);
    // Fewer: one frame.
    EXPECT_EQ(MemoryAsked(more, frames), grid + working);

    // What the graphics driver holds to paint is in the reserve, not asked
    // with the lists, however large it is.
    SetDriverMemory(DriverMemory{std::int64_t(1) << 40});
    EXPECT_EQ(MemoryAsked(none, frames), 11 * grid + axes + working);
    EXPECT_EQ(MemoryAsked(frames, more), 11 * grid + 2 * grid + working);
    EXPECT_EQ(MemoryAsked(one, none), 0);
    SetDriverMemory(DriverMemory{});
}

// The parts a picture is split into, as the estimates count them: a part
// holds half of PartUnits (2,048) at the least, so a drawing of `units`
// takes one part of 512 bytes per 1,024 units and one where it begins.
TEST_F(GraphMemoryTest, PartsAreCountedHalfFull) {
    const struct {
        std::int64_t units, bytes;
    } cases[] = {{0, 512}, {1023, 512}, {1024, 1024}, {100000, 50176}};
    for (const auto& c : cases) EXPECT_EQ(PartsBytes(c.units), c.bytes) << c.units;
}

// The coordinate system's estimate (AxesBytes) against what its drawing is
// charged (the background, grids and axes of a plane document; the axes of
// the others), made before the box is known: never below the charge over
// any box, so that the estimate lets in no axes the budget stops, and over
// the box that gives the most ticks within twice the charge and 64 KiB, so
// that it refuses nothing that fits. Recorded in parts as a scene records
// them, the parts apart too: the units they record within AxesUnits, and
// what the parts are charged within PartsBytes of it (the estimate's other
// bytes leave room enough to hide a part left out).
class AxesMemoryTest : public AxesFeedbackFixture {};

TEST_F(AxesMemoryTest, TheAxesAreEstimatedAtWhatTheirDrawingCharges) {
    struct Case {
        const char* what;
        std::int32_t kind;
        float extent; // the box is -extent..extent on every axis
        std::function<void(Cls3&)> set;
        bool most = true; // the box gives the most ticks the axes draw
    };
    const auto plain = [](Cls3& a) {
        a.Show = true;
        a.ShowSecondaryLabel = false;
    };
    const Case cases[] = {
        {"plane axes", 1, 10, plain},
        {"plane axes over a large box", 1, 100000, plain},
        {"plane axes with secondary labels", 1, 100000, [](Cls3& a) { a.Show = a.ShowSecondaryLabel = true; }},
        {"plane axes with ticks at multiples of pi", 1, 100000,
         [](Cls3& a) {
             a.Show = a.ShowPI = true;
             a.ShowSecondaryLabel = false;
         }},
        {"plane axes with ticks at multiples of pi, over a smaller box", 1, 3000,
         [](Cls3& a) {
             a.Show = a.ShowPI = true;
             a.ShowSecondaryLabel = false;
         },
         false},
        {"plane axes with pi ticks and secondary labels", 1, 100000,
         [](Cls3& a) { a.Show = a.ShowPI = a.ShowSecondaryLabel = true; }},
        {"polar document's axes with pi ticks", 4, 100000,
         [](Cls3& a) {
             a.Show = a.ShowPI = true;
             a.ShowSecondaryLabel = false;
         }},
        {"plane grids, background and shadow, no axes", 1, 100000,
         [](Cls3& a) {
             a.Show = false;
             a.ShowprimaryGrid = a.ShowSecondaryGrid = a.ShowBackground = a.ShowShadow = true;
         }},
        {"plane axes, grids and background, pi ticks", 1, 100000,
         [](Cls3& a) {
             a.Show = a.ShowPI = a.ShowSecondaryLabel = true;
             a.ShowprimaryGrid = a.ShowSecondaryGrid = a.ShowBackground = true;
         }},
        {"space axes", 3, 3, [](Cls3& a) { a.Show = true; }},
        {"space axes of 3,332 intervals an axis", 3, 3,
         [](Cls3& a) {
             a.Show = true;
             a.LabelNumX = a.LabelNumY = a.LabelNumZ = 3332;
         }},
        {"space axes of 5,000 intervals an axis: as many as a pass draws", 3, 3,
         [](Cls3& a) {
             a.Show = true;
             a.LabelNumX = a.LabelNumY = a.LabelNumZ = 5000;
         }},
        {"space axes with long titles", 3, 3,
         [](Cls3& a) {
             a.Show = true;
             a.LabelNumX = 7;
             a.TitleX = std::string(100000, 'X');
             a.TitleZ = std::string(1000, 'Z');
         }},
        {"strip axes", 2, 3,
         [](Cls3& a) {
             a.Show = true;
             a.LabelNumX = 40;
             a.LabelNumY = 3;
         }},
        {"space axes hidden", 3, 3, [](Cls3& a) { a.Show = false; }},
        {"the special frame over a large box", 7, 100000, [](Cls3& a) { a.Show = true; }},
        {"the special frame over a small box", 7, 10, [](Cls3& a) { a.Show = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cls3 a;
        c.set(a);
        DocumentKind = c.kind;
        const float e = c.extent;
        Scale2D = e / 10;
        axes_ = a;
        const auto draw = [&] {
            if (c.kind == 1 || c.kind == 4) {
                axes_.DrawBackground(-e, e, -e, e, -e, e);
                axes_.Draw2DGrid(-e, e, -e, e, -e, e);
            }
            if (axes_.Show) axes_.Draw(2, -e, e, -e, e, -e, e);
        };
        std::int64_t before = MemoryJudge::TotalCharged();
        draw();
        const std::int64_t charged = MemoryJudge::TotalCharged() - before;
        // As a scene records them: in parts, each charged.
        Gl::Parts picture(glGenLists(1));
        before = MemoryJudge::TotalCharged();
        Gl::RecordParts(picture, draw);
        const std::int64_t chargedInParts = MemoryJudge::TotalCharged() - before;
        const std::int64_t recorded = picture.Count().Units();
        const std::size_t parts = picture.ListsMade();
        picture.Delete();
        const std::int64_t estimate = AxesBytes(a, c.kind), units = AxesUnits(a, c.kind);
        std::printf("%-64s charged %9lld, in %3zu parts %9lld; estimate %9lld, of parts %6lld; units %6lld of %6lld\n",
                    c.what, static_cast<long long>(charged), parts, static_cast<long long>(chargedInParts),
                    static_cast<long long>(estimate), static_cast<long long>(PartsBytes(units)),
                    static_cast<long long>(recorded), static_cast<long long>(units));
        EXPECT_GE(estimate, charged);
        EXPECT_GE(estimate, chargedInParts);
        // The parts apart: the units recorded within those estimated, and
        // what the parts are charged beyond the drawing within what the
        // estimate counts for them.
        EXPECT_LE(recorded, units);
        EXPECT_GE(PartsBytes(units), chargedInParts - charged);
        if (c.most) {
            EXPECT_LE(estimate, 2 * charged + 64 * 1024);
        }
    }
}

// A graph its sampling refuses (beyond the point cap) is never sampled nor
// drawn: it asks for nothing, and its own message says why.
TEST_F(GraphMemoryTest, AGraphBeyondItsCapAsksForNothing) {
    auto huge = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 5000, 5000);
    GraphMemory m(10);
    m.AddShown(*huge);
    m.AddSampled(*huge);
    EXPECT_EQ(m.perList, 0);
    EXPECT_EQ(m.working, 0);
    EXPECT_EQ(m.samples, 0);
    // Tables and vectors are not sampled.
    auto table = Graph(GraphType::Table3D, CoordType::Cartesian, 0, 10, 10);
    EXPECT_EQ(SampleBytes(*table, 10), 0);
    EXPECT_GT(DrawingBytes(*table, 3), 0);
}

// Each figure of the estimate against the highest that bench/drawing_memory
// and DrawingMemory measured for it (bytes an element drawn: what the lists
// keep of it, and what its drawing holds only while it compiles; bytes a
// sample point while the graph is sampled). A figure kept for an element
// covers its measure: the kept one what the lists keep, the two together
// what the element takes at its peak (some elements, drawn once, count what
// their compile holds in the kept figure). A run's measure moves by some per
// cent, so that a figure lowered below its highest measure would pass a
// measured test now and then: held here against that measure itself.
TEST_F(GraphMemoryTest, EveryFigureCoversTheHighestMeasuredForIt) {
    struct Measured {
        DrawnElement element;
        std::int64_t kept, working;
    };
    const Measured elements[] = {
        {E::Marker, 233, 0},
        // 200 vectors with their legs, projections and end spheres kept
        // 179,000 to 197,000 bytes each.
        {E::Vector, 197000, 0},
        {E::VectorOperation, 217000, 0},
        {E::PlaneLine, 62, 0},
        {E::PlaneSegment, 40, 0},
        {E::StepLine, 350, 0},
        {E::PlaneMarker, 1480, 0},
        {E::HollowMarker, 2430, 0},
        {E::ImplicitNode, 16, 0},
        {E::StripEdge, 162, 60},
        {E::SpaceCurve, 24, 1},
        {E::SurfaceNode, 96, 60},
        {E::FacetedNode, 210, 59},
        {E::WideRowNode, 15, 0},
        {E::ColourMap, 80, 35},
        {E::Arrows, 546, 40},
        {E::ContourNode, 0, 28},
        {E::ContourCrossing, 26, 0},
        {E::TableCurve, 400, 0},
        {E::AnalysisPoint, 850, 0},
        {E::GraphSetUp, 281, 0},
        {E::AxisInterval, 252, 325},
        {E::VertexCopy, 0, 88},
    };
    // Every element has its measure.
    EXPECT_EQ(std::size(elements), std::size_t(E::VertexCopy) + 1);
    for (const Measured& m : elements) {
        SCOPED_TRACE(int(m.element));
        EXPECT_GE(KeptBytesPerDrawn(m.element), m.kept);
        EXPECT_GE(KeptBytesPerDrawn(m.element) + WorkingBytesPerDrawn(m.element), m.kept + m.working);
    }

    // Bytes a sample point, in tenths: a grid's sampling holds the point
    // and little more; a line's the positions it evaluates at once; a space
    // curve's its whole line (26 to 28.2 bytes a point).
    struct Rate {
        const char* what;
        std::int32_t kind, coord, form;
        std::int64_t tenths;
    };
    const Rate rates[] = {
        {"a surface", GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, 120},
        {"a surface animation", GraphType::Surface3DAnimation, CoordType::Cartesian, FunForm::Explicit, 120},
        {"a plane curve", GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, 160},
        {"a strip", GraphType::Strip25D, CoordType::PlaneCartesian, FunForm::Explicit, 160},
        {"a space curve", GraphType::Curve3D, CoordType::Cartesian, FunForm::Parametric, 282},
    };
    for (const Rate& r : rates) {
        SCOPED_TRACE(r.what);
        auto g = Graph(r.kind, r.coord, r.form, 100, 100);
        g->Animation = r.kind == GraphType::Surface3DAnimation;
        const std::int64_t points = PlannedSamplePoints(*g, 10);
        ASSERT_GT(points, 0);
        EXPECT_GE(10 * SampleBytes(*g, 10), r.tenths * points);
    }
}

// Documents whose graphs, each legal alone, ask for gigabytes together: their
// estimate against what opening them took, measured (the program's peak
// resident size, Mesa's llvmpipe, less the 147 MB of the program with a
// document of one point): never below it, and not so far above that a
// machine that can hold them is refused.
TEST_F(GraphMemoryTest, TheMeasuredDocumentsAreJudgedAboveTheirPeaks) {
    constexpr std::int64_t MB = 1000 * 1000;
    const auto surface = [](std::int32_t kind, std::int32_t coord, std::int32_t n) {
        auto g = Graph(kind, coord, kind == GraphType::VectorField ? FunForm::Parametric : FunForm::Explicit, n, n);
        g->Animation = kind == GraphType::Surface3DAnimation;
        return g;
    };
    struct Case {
        const char* what;
        int count;
        std::int32_t kind, coord, segments, frames;
        std::int64_t measured;
        double most; // the estimate at most this many times the peak
    };
    const Case cases[] = {
        {"2 vector fields at the point cap", 2, GraphType::VectorField, CoordType::Cartesian, 1824, 10,
         (4045 - 147) * MB, 1.3},
        {"8 spheres at the point cap", 8, GraphType::Surface3D, CoordType::Spherical, 1824, 10, (3714 - 147) * MB, 1.3},
        {"4 animated surfaces of 1,000 frames", 4, GraphType::Surface3DAnimation, CoordType::Cartesian, 98, 1000,
         (3445 - 147) * MB, 1.5},
        {"1 surface at the point cap", 1, GraphType::Surface3D, CoordType::Cartesian, 1824, 10, (760 - 147) * MB, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GraphMemory next(c.frames);
        for (int k = 0; k < c.count; ++k) {
            auto g = surface(c.kind, c.coord, c.segments);
            next.AddShown(*g);
            next.AddSampled(*g);
        }
        const std::int64_t asked = MemoryAsked(GraphMemory(10), next);
        EXPECT_GE(asked, c.measured);
        EXPECT_LE(double(asked), c.most * double(c.measured));
    }
    // 64 surfaces at the cap ask for more than 20 GB.
    GraphMemory many(10);
    for (int k = 0; k < 64; ++k) {
        auto g = surface(GraphType::Surface3D, CoordType::Cartesian, 1824);
        many.AddShown(*g);
        many.AddSampled(*g);
    }
    EXPECT_GT(MemoryAsked(GraphMemory(10), many), 20000 * MB);
}

// The next scene's textures: each file its textured surfaces use once, none
// that is uploaded already, at what its texture keeps, and the most one load
// holds beside that (scene/Cls15.h): the loads run one by one, each freeing
// its pictures before the next. A graph that draws no texture (a colour map,
// ShowTex off) and a file that gives none ask for nothing. The term is apart
// from the lists': the same graphs without their textures ask for exactly
// that much less.
TEST_F(GraphMemoryTest, TexturesNotUploadedYetAreCountedOncePerFile) {
    QTemporaryDir dir;
    // A raw file of w x h texels, `bytes` bytes of rows.
    const auto raw = [&dir](const char* name, std::int32_t w, std::int32_t h, std::size_t bytes) {
        const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
        std::ofstream out(path, std::ios::binary);
        for (std::int32_t v : {w, h})
            for (int k = 0; k < 4; ++k) out.put(char((std::uint32_t(v) >> (8 * k)) & 0xff));
        out << std::string(bytes, '\x40');
        return path;
    };
    const std::string a = raw("a.mot", 64, 64, 64 * 64 * 3);
    const std::string b = raw("b.mot", 128, 64, 128 * 64 * 3);
    const std::string c = raw("c.mot", 16, 16, 16 * 16 * 3);
    const std::string lying = raw("lying.mot", 64, 64, 64 * 64 * 3 - 1);
    // Pictures of 1000 x 1000 and 600 x 400: all but their scaled textures passing.
    const std::string photo = SparseBmp(dir.filePath("photo.bmp").toStdString(), 1000, 1000);
    const std::string small = SparseBmp(dir.filePath("small.bmp").toStdString(), 600, 400);
    const TextureLoad loadA = TextureLoadMemory(a), loadB = TextureLoadMemory(b);
    const TextureLoad loadPhoto = TextureLoadMemory(photo), loadSmall = TextureLoadMemory(small);
    ASSERT_GT(loadA.Peak(), 64 * 64 * 7);
    ASSERT_GT(loadB.passing, loadA.passing);
    ASSERT_GT(loadPhoto.passing, 16 * loadPhoto.kept);
    ASSERT_GT(loadPhoto.passing, loadSmall.passing);
    ASSERT_GT(loadSmall.passing, loadB.Peak());
    ASSERT_EQ(TextureLoadMemory(lying).Peak(), 0);

    struct Shown {
        std::int32_t kind;
        const std::string* file;
        bool textured;
    };
    const Shown shown[] = {
        {GraphType::Surface3D, &a, true},    {GraphType::Surface3DAnimation, &a, true}, // a twice
        {GraphType::RevolutionX, &b, true},  {GraphType::ColorMap, &c, true}, // never textured
        {GraphType::Surface3D, &c, false},   {GraphType::Table3D, &lying, true},
        {GraphType::RevolutionY, &photo, true}, {GraphType::Surface3D, &small, true},
        {GraphType::Surface3D, &photo, true},
    };
    std::vector<std::shared_ptr<Cls9>> graphs;
    for (const Shown& g : shown) {
        graphs.push_back(Graph(g.kind, CoordType::Cartesian, FunForm::Explicit, 10, 10));
        graphs.back()->TexName = *g.file;
        graphs.back()->ShowTex = g.textured;
    }
    // The first `count` graphs shown, with their textures or without.
    const auto next = [&graphs](bool textured, std::size_t count) {
        GraphMemory m(10);
        for (std::size_t k = 0; k < count; ++k) {
            const auto& g = graphs[k];
            const bool on = g->ShowTex;
            g->ShowTex = on && textured;
            m.AddShown(*g);
            m.AddSampled(*g);
            g->ShowTex = on;
        }
        return m;
    };
    const GraphMemory held(10);
    const auto textures = [&](std::size_t count) {
        return MemoryAsked(held, next(true, count)) - MemoryAsked(held, next(false, count));
    };
    const std::size_t rawOnly = 6, all = std::size(shown);
    EXPECT_EQ(textures(rawOnly), loadA.kept + loadB.kept + loadB.passing);
    EXPECT_EQ(next(true, rawOnly).TextureBytes(), loadA.kept + loadB.kept + loadB.passing);
    // The photo's load is the largest: its passing memory once, beside every
    // texture kept; the photo shown twice kept once.
    const std::int64_t kept = loadA.kept + loadB.kept + loadPhoto.kept + loadSmall.kept;
    EXPECT_EQ(textures(all), kept + loadPhoto.passing);
    EXPECT_LT(textures(all), loadPhoto.Peak() + loadSmall.Peak());

    // Once uploaded, a texture is held already.
    GlTestContext gl;
    ASSERT_TRUE(gl.Ok());
    Cls8 scene;
    scene.FunSurfs.Add(graphs[0], "a");
    scene.FunSurfs.Add(graphs[6], "photo");
    UploadSceneTextures(scene);
    ASSERT_NE(CachedTextureName(a), 0u);
    ASSERT_NE(CachedTextureName(photo), 0u);
    EXPECT_EQ(textures(rawOnly), loadB.Peak());
    EXPECT_EQ(textures(all), loadB.kept + loadSmall.Peak());
    ReleaseTextures();
    EXPECT_EQ(textures(all), kept + loadPhoto.passing);
}

} // namespace
