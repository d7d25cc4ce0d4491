// What the drawing of each graph kind costs in memory, per element the
// estimate of render/GraphMemory.h counts: each case builds a scene of a
// small and of a large graph (or many graphs), each in a process of its own
// with the main window shown, samples it, and measures the peak resident size
// while the window compiles the scene's lists (the lists and what the drawing
// holds meanwhile) and while it samples. The slope between the two sizes,
// over the elements counted, is the cost of one; the table of
// render/GraphMemory.cpp keeps these figures rounded up. Also prints the
// estimate's own figure for the large scene against the measured one.
// Needs a display (xvfb-run); prints its figures, not a Google Benchmark.
#include "app/frmF1.h"
#include "bench/BenchMainWindow.h"
#include "bench/ChildMeasure.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "graph/Cls9.h"
#include "platform/GlDrawingArea.h"
#include "platform/GlFormat.h"
#include "render/GraphMemory.h"
#include "scene/Cls3.h"
#include "scene/Cls8.h"
#include "tests/support/DialogGraphs.h"

#include <QApplication>

#include <GL/gl.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The peak resident size starts again from the resident size now.
void ResetPeak() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
}

using Graphs = std::vector<std::shared_ptr<Cls9>>;

struct Case {
    const char* name;
    DrawnElement element; // the element whose cost the case measures
    std::int32_t documentKind;
    std::int32_t frames;
    std::function<Graphs(int size)> make; // size 0 small, 1 large
    std::function<void(int size)> prepare = [](int) {}; // the document's settings (axes)
};

std::shared_ptr<Cls9> Graph(std::int32_t kind, std::int32_t coord, std::int32_t form, const std::string& x,
                            const std::string& y, const std::string& z, std::int32_t su, std::int32_t sv,
                            float u0, float u1, float v0, float v1, std::int32_t show = Show::FilledSurface) {
    auto g = Cls9::Init(0, "g", kind, coord, x, y, z, su, sv, u0, u1, v0, v1, FillStyle::TopToBottom, 255,
                        0xFF0000, 0, 1, 1, show, Smoothness::Smooth);
    g->FunForm = form;
    // A plane curve draws only when shown, as its dialog sets it by default.
    g->Show2DCurve = true;
    return g;
}

Graphs One(std::shared_ptr<Cls9> g) { return Graphs{std::move(g)}; }

std::vector<Case> Cases() {
    const auto big = [](int size, std::int32_t small, std::int32_t large) { return size == 0 ? small : large; };
    std::vector<Case> cases;
    cases.push_back({"point markers (spheres), 100 / 1000 graphs", DrawnElement::Marker, 3, 10, [](int size) {
                         Graphs gs;
                         for (int k = 0; k < (size == 0 ? 100 : 1000); ++k)
                             gs.push_back(Graph(GraphType::Point, CoordType::Cartesian, 0, std::to_string(k % 7),
                                                std::to_string(k % 5), std::to_string(k % 3), 1, 1, 0, 0, 0, 0));
                         return gs;
                     }});
    cases.push_back({"space vectors, 100 / 1000 graphs", DrawnElement::Vector, 3, 10, [](int size) {
                         Graphs gs;
                         for (int k = 0; k < (size == 0 ? 100 : 1000); ++k) {
                             auto g = Graph(GraphType::Vector, CoordType::Cartesian, 0, "", "", "", 1, 1, 0, 0, 0, 0);
                             g->VecEndX = float(k % 7) + 1;
                             g->VecEndY = float(k % 5) + 1;
                             g->VecEndZ = float(k % 3) + 1;
                             g->ShowVecPrj = g->ShowVecB = true;
                             gs.push_back(g);
                         }
                         return gs;
                     }});
    cases.push_back({"point animations of 100 frames, 10 / 100 graphs", DrawnElement::Marker, 3, 100, [](int size) {
                         Graphs gs;
                         for (int k = 0; k < (size == 0 ? 10 : 100); ++k) {
                             auto g = Graph(GraphType::PointAnimation, CoordType::Cartesian, 0, "t", "1", "1", 1, 1,
                                            0, 0, 0, 0);
                             g->Animation = true;
                             g->MaxT = 5;
                             gs.push_back(g);
                         }
                         return gs;
                     }});
    cases.push_back({"plane line y=sin(x)", DrawnElement::PlaneLine, 1, 10, [big](int size) {
                         return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                          "x", "sin(x)", 1, big(size, 100000, 1000000), 0, 0, -10, 10));
                     }});
    // Every sample turns back: no two segments merge.
    cases.push_back({"plane line, a zigzag", DrawnElement::PlaneLine, 1, 10, [big](int size) {
                         return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                          "x", "sin(150000*x)", 1, big(size, 100000, 1000000), 0, 0, -10, 10));
                     }});
    // y = sin(k x) crossing the x axis at nearly every segment: a marker and
    // a result line at every root, extremum or inflection point.
    const auto crossing = [big](int size) {
        const std::int32_t n = big(size, 20000, 200000);
        return Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x",
                     "sin(" + std::to_string(n) + "*x/20*3.14159)", 1, n, 0, 0, -10, 10);
    };
    cases.push_back({"roots of sin(kx) at every other segment", DrawnElement::AnalysisPoint, 1, 10, [crossing](int size) {
                         auto g = crossing(size);
                         g->ShowRoot = true;
                         g->RootSize = 3;
                         g->RootSymbol = 1;
                         return One(g);
                     }});
    cases.push_back({"maxima and minima of sin(kx)", DrawnElement::AnalysisPoint, 1, 10, [crossing](int size) {
                         auto g = crossing(size);
                         g->ShowMax = g->ShowMin = true;
                         g->MaxSize = g->MinSize = 3;
                         g->MaxSymbol = g->MinSymbol = 1;
                         return One(g);
                     }});
    cases.push_back({"inflection points of sin(kx)", DrawnElement::AnalysisPoint, 1, 10, [crossing](int size) {
                         auto g = crossing(size);
                         g->ShowGuai = true;
                         g->GuaiSize = 3;
                         g->GuaiSymbol = 1;
                         return One(g);
                     }});
    cases.push_back({"plane points, 2000 / 20000 graphs", DrawnElement::Marker, 1, 10, [](int size) {
                         Graphs gs;
                         for (int k = 0; k < (size == 0 ? 2000 : 20000); ++k)
                             gs.push_back(Graph(GraphType::Point, CoordType::PlaneCartesian, 0, std::to_string(k % 7),
                                                std::to_string(k % 5), "0", 1, 1, 0, 0, 0, 0));
                         return gs;
                     }});
    // What every graph costs in every list besides what it draws: one-segment
    // plane functions beside an animation of 100 frames.
    cases.push_back({"graphs beside an animation, 100 / 1000 graphs", DrawnElement::GraphSetUp, 1, 100, [](int size) {
                         Graphs gs;
                         auto moving = Graph(GraphType::Function2DAnimation, CoordType::PlaneCartesian,
                                             FunForm::Explicit, "0", "x", "sin(x+t)", 1, 1, 0, 0, -10, 10);
                         moving->Animation = true;
                         moving->MaxT = 6;
                         gs.push_back(moving);
                         for (int k = 0; k < (size == 0 ? 100 : 1000); ++k)
                             gs.push_back(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit,
                                                "0", "x", "x+" + std::to_string(k), 1, 1, 0, 0, -10, 10));
                         return gs;
                     }});
    // The axes: drawn once, whatever the frames.
    const auto tiny = [] {
        return One(Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y", "x*y", 1, 1, -1,
                         1, -1, 1));
    };
    cases.push_back({"space axes, 300 / 3000 intervals an axis", DrawnElement::AxisInterval, 3, 10,
                     [tiny](int) { return tiny(); },
                     [](int size) {
                         Axes.Show = true;
                         Axes.LabelNumX = Axes.LabelNumY = Axes.LabelNumZ = size == 0 ? 300 : 3000;
                     }});
    cases.push_back({"plane axes and grids with pi ticks", DrawnElement::AxisInterval, 1, 10,
                     [](int size) {
                         return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                          "x", "x", 1, 1, 0, 0, size == 0 ? -1000 : -10000, size == 0 ? 1000 : 10000));
                     },
                     [](int) {
                         Axes.Show = Axes.ShowPI = Axes.ShowprimaryGrid = Axes.ShowSecondaryGrid = true;
                     }});
    cases.push_back({"ODE solutions, 101 / 1001 of 1000 steps", DrawnElement::PlaneSegment, 1, 10, [](int size) {
                         return One(OdeFamily("x-y", 0, 10, 1000, -5, 5, size == 0 ? 100 : 1000));
                     }});
    cases.push_back({"step plot (line and steps)", DrawnElement::StepLine, 1, 10, [big](int size) {
                         auto g = Graph(GraphType::StepStem, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x",
                                        "sin(x)", 1, big(size, 10000, 100000), 0, 0, -10, 10);
                         g->ShowStep = true;
                         return One(g);
                     }});
    cases.push_back({"integral region of y=sin(x)", DrawnElement::PlaneSegment, 1, 10, [big](int size) {
                         auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                        "x", "sin(x)", 1, big(size, 100000, 1000000), 0, 0, -10, 10);
                         g->ShowInt = true;
                         g->IntFrom = -10;
                         g->IntTo = 10;
                         return One(g);
                     }});
    cases.push_back({"limit, line and points", DrawnElement::PlaneMarker, 1, 10, [big](int size) {
                         auto g = LimitGraph("sin(x)/x", 0);
                         g->StepV = big(size, 10000, 100000);
                         return One(g);
                     }});
    cases.push_back({"stem plot (line and stems)", DrawnElement::PlaneMarker, 1, 10, [big](int size) {
                         auto g = Graph(GraphType::StepStem, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x",
                                        "sin(x)", 1, big(size, 10000, 100000), 0, 0, -10, 10);
                         g->ShowStem = true;
                         g->StemHeadSize = 5;
                         g->StemHeadSymbol = 1;
                         return One(g);
                     }});
    cases.push_back({"inequality, every node", DrawnElement::ImplicitNode, 1, 10, [big](int size) {
                         const float r = float(big(size, 8, 25));
                         return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Inequality, "x",
                                          "y", "-1", 1, 1, -r, r, -r, r));
                     }});
    cases.push_back({"strip y=sin(x)", DrawnElement::StripEdge, 2, 10, [big](int size) {
                         return One(Graph(GraphType::Strip25D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                          "x", "sin(x)", 1, big(size, 100000, 1000000), 0, 0, -10, 10));
                     }});
    cases.push_back({"space curve (helix)", DrawnElement::SpaceCurve, 3, 10, [big](int size) {
                         return One(Graph(GraphType::Curve3D, CoordType::Cartesian, FunForm::Parametric, "cos(u)",
                                          "sin(u)", "u/10", big(size, 100000, 1000000), 1, 0, 60, 0, 0));
                     }});
    for (const auto& [name, show] : {std::pair{"surface, filled", Show::FilledSurface},
                                     std::pair{"surface, wires", Show::Wireframe},
                                     std::pair{"surface, vertices", Show::Vertices}})
        cases.push_back({name, DrawnElement::SurfaceNode, 3, 10, [big, show = show](int size) {
                             const std::int32_t n = big(size, 300, 1000);
                             return One(Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x",
                                              "y", "sin(x)*cos(y)", n, n, -3, 3, -3, 3, show));
                         }});
    cases.push_back({"colour map", DrawnElement::ColourMap, 7, 10, [big](int size) {
                         const std::int32_t n = big(size, 300, 1000);
                         return One(Graph(GraphType::ColorMap, CoordType::Cartesian, FunForm::Parametric, "u", "v",
                                          "sin(u)*cos(v)", n, n, -3, 3, -3, 3));
                     }});
    cases.push_back({"vector field", DrawnElement::Arrows, 7, 10, [big](int size) {
                         const std::int32_t n = big(size, 200, 600);
                         return One(Graph(GraphType::VectorField, CoordType::Cartesian, FunForm::Parametric, "u",
                                          "v", "u*exp(-u^2-v^2)", n, n, -2, 2, -2, 2));
                     }});
    cases.push_back({"contour plot, 10 levels", DrawnElement::ContourNode, 7, 10, [big](int size) {
                         const std::int32_t n = big(size, 300, 1000);
                         auto g = Graph(GraphType::Contour, CoordType::Cartesian, FunForm::Parametric, "u", "v",
                                        "sin(u)*cos(v)", n, n, -3, 3, -3, 3);
                         g->ContourLevel = 10;
                         return One(g);
                     }});
    cases.push_back({"contour plot, 10 / 1000 levels", DrawnElement::ContourCrossing, 7, 10, [](int size) {
                         auto g = Graph(GraphType::Contour, CoordType::Cartesian, FunForm::Parametric, "u", "v",
                                        "sin(u)*cos(v)", 1000, 1000, -3, 3, -3, 3);
                         g->ContourLevel = size == 0 ? 10 : 1000;
                         return One(g);
                     }});
    cases.push_back({"plane tables of 201 points, 10 / 100 graphs", DrawnElement::TableCurve, 1, 10, [](int size) {
                         Graphs gs;
                         for (int k = 0; k < (size == 0 ? 10 : 100); ++k) {
                             auto g = Graph(GraphType::Table2D, CoordType::PlaneCartesian, 0, "", "", "", 1, 200, 0,
                                            0, 0, 0);
                             for (int j = 0; j <= 200; ++j) {
                                 g->VertTab3D(0, j).x = float(j) / 10;
                                 g->VertTab3D(0, j).y = float(j % 2) * 5;
                             }
                             gs.push_back(g);
                         }
                         return gs;
                     }});
    cases.push_back({"surface animation, 10 / 100 frames", DrawnElement::SurfaceNode, 3, 0, [](int) {
                         auto g = Graph(GraphType::Surface3DAnimation, CoordType::Cartesian, FunForm::Explicit, "x",
                                        "y", "sin(x+t)*cos(y)", 200, 200, -3, 3, -3, 3);
                         g->Animation = true;
                         g->MaxT = 6;
                         return One(g);
                     }});
    return cases;
}

struct Measured {
    long sampling = 0;  // peak growth while sampling
    long drawing = 0;   // peak growth while compiling
    long kept = 0;      // what the lists keep after
    long estimate = 0;  // the estimate's bytes for the scene
    long counted = 0;   // the measured element counted by the estimate, in every list
    long samples = 0;   // the estimate's bytes for the samples
    long charged = 0;   // what the drawing budget was charged while compiling
};

Measured Run(const Case& c, int size) {
    int argc = 1;
    char name[] = "drawing_memory";
    char* argv[] = {name, nullptr};
    InstallDrawingSurfaceFormat();
    QApplication app(argc, argv);
    frmF1 w;
    ShowWithContext(w);
    Measured m;
    DocumentKind = c.documentKind;
    FrameCount = c.frames > 0 ? c.frames : (size == 0 ? 10 : 100);
    c.prepare(size);
    Graphs graphs = c.make(size);
    std::int32_t id = 0;
    for (auto& g : graphs) {
        g->ID = ++id;
        DocumentScene.FunSurfs.Add(g, GraphKey(id));
        VisibleScene.FunSurfs.Add(g, GraphKey(id));
    }
    GraphMemory estimate(FrameCount);
    for (auto& g : graphs) {
        estimate.AddShown(*g);
        estimate.AddSampled(*g);
        for (const DrawnPart& p : DrawnParts(*g, DocumentKind))
            if (p.element == c.element) m.counted += long(p.count);
    }
    m.counted *= long(estimate.animated ? FrameCount + 1 : 1);
    if (c.element == DrawnElement::AxisInterval)
        m.counted = long(AxesBytes(Axes, DocumentKind) / KeptBytesPerDrawn(DrawnElement::AxisInterval));
    m.estimate = long(MemoryAsked(GraphMemory(FrameCount), estimate));
    m.samples = long(estimate.samples);
    ResetPeak();
    long before = StatusBytes("VmRSS:");
    for (auto& g : graphs)
        if (g->GraphType != GraphType::Table2D) g->GetPoints();
    m.sampling = StatusBytes("VmHWM:") - before;
    ResetPeak();
    before = StatusBytes("VmRSS:");
    const std::int64_t charged = MemoryJudge::TotalCharged();
    w.BuildDisplayLists();
    m.charged = long(MemoryJudge::TotalCharged() - charged);
    w.picDraw()->makeCurrent();
    glFinish();
    w.picDraw()->doneCurrent();
    m.drawing = StatusBytes("VmHWM:") - before;
    m.kept = StatusBytes("VmRSS:") - before;
    return m;
}

} // namespace

int main() {
    std::printf("%-44s %10s %10s %10s %12s %12s %8s %8s %12s %12s\n", "case", "bytes/elem", "kept/elem",
                "charge/el", "large peak", "estimate", "est/peak", "chg/kept", "sampled", "est samples");
    for (const Case& c : Cases()) {
        const Measured a = InChild([&] { return Run(c, 0); }, Measured{});
        const Measured b = InChild([&] { return Run(c, 1); }, Measured{});
        const double elements = double(b.counted - a.counted);
        const double perDrawing = elements > 0 ? double(b.drawing - a.drawing) / elements : 0;
        const double perKept = elements > 0 ? double(b.kept - a.kept) / elements : 0;
        const double perCharged = elements > 0 ? double(b.charged - a.charged) / elements : 0;
        const long peak = b.sampling + b.drawing;
        std::printf("%-44s %10.1f %10.1f %10.1f %12ld %12ld %8.2f %8.2f %12ld %12ld\n", c.name, perDrawing, perKept,
                    perCharged, peak, b.estimate, peak > 0 ? double(b.estimate) / double(peak) : 0,
                    b.kept > 0 ? double(b.charged) / double(b.kept) : 0, b.sampling, b.samples);
        std::fflush(stdout);
    }
    return 0;
}
