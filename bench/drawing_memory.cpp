// What the drawing of each graph kind costs in memory, per element the
// estimate of render/GraphMemory.h counts: each case builds a scene of a
// small and of a large graph (or many graphs), each in a process of its own
// with the main window shown, samples it, and measures the peak resident size
// while the window compiles the scene's lists (the lists and what the drawing
// holds meanwhile) and while it samples. The slope between the two sizes,
// over the elements counted, is the cost of one; the table of
// render/GraphMemory.cpp keeps these figures rounded up. Also prints the
// estimate's own figure for the large scene against the measured one.
// Then each command the drawing records (scene/ListElements.h), an axis text
// and a result line, repeated into one list in the window's context: what
// the list keeps of one (the resident growth, between a small and a large
// count) beside what the drawing budget charges for it, which must not be
// less. What is kept is read once the allocator has given back what the
// compile freed (as tests/app/DrawingMemoryTest.cpp reads it): the driver's
// passing copies of a list's vertices, some megabytes whatever the list's
// size, are in the peak only.
// Needs a display (xvfb-run); prints its figures, not a Google Benchmark.
// `drawing_memory commands [text]` prints the commands' table alone (the
// commands whose name holds the text); `drawing_memory <text>` the cases whose
// name holds the text. The commands are recorded as the window records a
// scene, in parts (scene/ListElements.h, Gl::RecordParts).
#include "app/frmF1.h"
#include "bench/BenchMainWindow.h"
#include "bench/ChildMeasure.h"
#include "core/FreedMemory.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "core/ResultPane.h"
#include "graph/Cls9.h"
#include "platform/GlDrawingArea.h"
#include "platform/GlFormat.h"
#include "render/GraphMemory.h"
#include "render/ScreenText.h"
#include "scene/Cls3.h"
#include "scene/Cls8.h"
#include "scene/ListElements.h"
#include "tests/support/DialogGraphs.h"
#include "tests/support/ListMemory.h"
#include "tests/support/ResidentSize.h"

#include <QApplication>

#include <algorithm>

#include <GL/gl.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Graphs = std::vector<std::shared_ptr<Cls9>>;

// One measured scene, which main runs twice through Run, with size 0 and size 1, and turns the
// difference into a cost per element. Only name, element, documentKind, frames and make have to be
// given. The last two members have defaults, so most entries in Cases list just five values.
struct Case {
    // Matched as a substring against the command-line text in main, and printed in a 44-wide
    // column.
    const char* name;
    // Run sums the counts of the DrawnParts whose element equals this one.
    DrawnElement element; // the element whose cost the case measures
    // Copied into the DocumentKind global before the scene is made. DrawnParts and AxesBytes take
    // the same global, so the count and the drawing use one kind.
    std::int32_t documentKind;
    // Copied into FrameCount. A value of 0 lets the size choose instead: 10 frames for size 0 and
    // 100 for size 1, which is how the surface animation case grows.
    std::int32_t frames;
    // Run numbers the returned graphs 1, 2, … and adds each one to both scenes, so make leaves ID
    // as Graph sets it.
    std::function<Graphs(int size)> make; // size 0 small, 1 large
    // Run calls it before make, with the same size. It writes globals such as Axes, and each run
    // is in its own process, so they do not carry into the next case.
    std::function<void(int size)> prepare = [](int) {}; // the document's settings (axes)
    // The elements drawn, where the estimate counts them at an allowance
    // (analysis points, a curve's runs): the scene's graphs, its result text.
    std::function<long(const Graphs&, const std::string& results)> drawn = nullptr;
};

// The analysis points the result text lists (a root's, extremum's or
// inflection point's line: indented, with its x).
long AnalysisLines(const Graphs&, const std::string& results) {
    // Counts each run of four spaces that is followed by a non-space and whose line, up to the
    // next '\n', holds "x=". For example, "    root: x=1.5\n" counts once: the run at 0 is
    // followed by 'r', and "x=" at 10 comes before the '\n' at 15. A last line with no '\n' still
    // counts if it holds "x=", since that find then returns npos.
    long count = 0;
    // The search restarts one past each hit, so a deeper indent is scanned at every offset. Only
    // the run whose next character is not a space passes the first test.
    for (std::size_t at = results.find("    "); at != std::string::npos; at = results.find("    ", at + 1))
        if (results.compare(at + 4, 1, " ") != 0 && results.find("x=", at) < results.find('\n', at)) ++count;
    return count;
}

// A curve that never merges draws a run a segment.
long Segments(const Graphs& graphs, const std::string&) {
    // Sums StepV over the graphs; for the large zigzag this is 1,000,000. Used as drawn, it
    // replaces the estimate's count once the compile has run.
    long count = 0;
    for (const auto& g : graphs) count += g->StepV;
    return count;
}

// Builds a graph with the fill, colours and smoothness that every case shares; the case then sets
// only the flags it measures. The order is su, sv, u0, u1, v0, v1, so the plane curves below pass
// their sample count as sv and their x range as v0..v1.
std::shared_ptr<Cls9> Graph(std::int32_t kind, std::int32_t coord, std::int32_t form, const std::string& x,
                            const std::string& y, const std::string& z, std::int32_t su, std::int32_t sv,
                            float u0, float u1, float v0, float v1, std::int32_t show = Show::FilledSurface) {
    // ID 0 here; Run numbers the graphs before adding them to the scenes.
    auto g = Cls9::Init(0, "g", kind, coord, x, y, z, su, sv, u0, u1, v0, v1, FillStyle::TopToBottom, 255,
                        0xFF0000, 0, 1, 1, show, Smoothness::Smooth);
    // Set after Init, as every caller in these benchmarks does. Point, vector and table graphs
    // pass 0.
    g->FunForm = form;
    // A plane curve draws only when shown, as its dialog sets it by default.
    g->Show2DCurve = true;
    return g;
}

// Wraps one graph in the vector that make returns, moving the pointer in.
Graphs One(std::shared_ptr<Cls9> g) { return Graphs{std::move(g)}; }

// main calls this once and hands each case to Run, in a child process, for both sizes.
std::vector<Case> Cases() {
    // Picks the count by size: big(0, 100000, 1000000) is 100000, and big(1, …) is 1000000.
    // Captured by the lambdas that need it.
    const auto big = [](int size, std::int32_t small, std::int32_t large) { return size == 0 ? small : large; };
    std::vector<Case> cases;
    // Coordinates cycle through k % 7, k % 5 and k % 3, so marker positions repeat every 105
    // graphs. Document kind 3, 10 frames.
    cases.push_back({"point markers (spheres), 100 / 1000 graphs", DrawnElement::Marker, 3, 10, [](int size) {
                         Graphs gs;
                         for (int k = 0; k < (size == 0 ? 100 : 1000); ++k)
                             gs.push_back(Graph(GraphType::Point, CoordType::Cartesian, 0, std::to_string(k % 7),
                                                std::to_string(k % 5), std::to_string(k % 3), 1, 1, 0, 0, 0, 0));
                         return gs;
                     }});
    // The vector ends run over 1..7, 1..5 and 1..3, so none is at the origin. Both flags are set
    // on every graph, so each graph draws the same parts.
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
    // The frame count is fixed at 100, so the size changes only the number of graphs, 10 or 100. x
    // follows t, so the marker moves from frame to frame.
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
    // 100,000 or 1,000,000 samples over x from -10 to 10, a step of 0.0002 or 0.00002.
    cases.push_back({"plane line y=sin(x)", DrawnElement::PlaneLine, 1, 10, [big](int size) {
                         return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                          "x", "sin(x)", 1, big(size, 100000, 1000000), 0, 0, -10, 10));
                     }});
    // Every sample turns back: no two segments merge.
    cases.push_back({"plane line, a zigzag", DrawnElement::PlaneLine, 1, 10,
                     [big](int size) {
                         // With the small count the step is 0.0002, so 150000·x advances 30
                         // radians a sample; with the large count it advances 3. The runs are
                         // counted by Segments, not by the estimate's allowance.
                         return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                          "x", "sin(150000*x)", 1, big(size, 100000, 1000000), 0, 0, -10, 10));
                     },
                     [](int) {}, Segments});
    // y = sin(pi x / s + 1) / 10 in segments of s = 1/16: a root, an extremum
    // and an inflection point in every segment, told apart by the analyses'
    // checks at 0.05 and 0.1 either side: a marker and a result line each
    // (the hollow circle, a disc and its outline, the most a marker draws).
    const auto crossing = [big](int size) {
        // The range is n/16 wide: -125..125 for n = 4000 and -1250..1250 for 40,000, so every
        // segment is 1/16 long. 50.265482 is the 16π that the comment above gives as π/s.
        const std::int32_t n = big(size, 4000, 40000);
        auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x",
                       "sin(50.265482*x+1)/10", 1, n, 0, 0, -float(n) / 32, float(n) / 32);
        // The curve hidden: it would draw a run a segment.
        g->Show2DCurve = false;
        return g;
    };
    // Root markers only. AnalysisLines counts the points from the result text the compile writes.
    cases.push_back({"roots, one a segment, hollow circles", DrawnElement::AnalysisPoint, 1, 10,
                     [crossing](int size) {
                         auto g = crossing(size);
                         g->ShowRoot = true;
                         g->RootSize = 3;
                         g->RootSymbol = Symbol::HollowCircle;
                         return One(g);
                     },
                     [](int) {}, AnalysisLines});
    // Both kinds are on at once, so a segment can give a maximum line and a minimum line; each
    // line is counted alike.
    cases.push_back({"maxima and minima, one a segment", DrawnElement::AnalysisPoint, 1, 10,
                     [crossing](int size) {
                         auto g = crossing(size);
                         g->ShowMax = g->ShowMin = true;
                         g->MaxSize = g->MinSize = 3;
                         g->MaxSymbol = g->MinSymbol = Symbol::HollowCircle;
                         return One(g);
                     },
                     [](int) {}, AnalysisLines});
    // The same scene as the roots case, with the inflection flags, size and symbol set instead.
    cases.push_back({"inflection points, one a segment", DrawnElement::AnalysisPoint, 1, 10,
                     [crossing](int size) {
                         auto g = crossing(size);
                         g->ShowGuai = true;
                         g->GuaiSize = 3;
                         g->GuaiSymbol = Symbol::HollowCircle;
                         return One(g);
                     },
                     [](int) {}, AnalysisLines});
    // Plane markers in document kind 1, ten times as many graphs as the space case, with z fixed
    // at "0".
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
    // make ignores the size. prepare sets 300 or 3000 labels an axis, and Run replaces the count
    // with AxesBytes over the bytes one interval keeps.
    cases.push_back({"space axes, 300 / 3000 intervals an axis", DrawnElement::AxisInterval, 3, 10,
                     [tiny](int) { return tiny(); },
                     [](int size) {
                         Axes.Show = true;
                         Axes.LabelNumX = Axes.LabelNumY = Axes.LabelNumZ = size == 0 ? 300 : 3000;
                     }});
    // Here the size goes through the x range, ±1000 or ±10000, with π ticks and both grids on.
    // prepare is the same for both sizes.
    cases.push_back({"plane axes and grids with pi ticks", DrawnElement::AxisInterval, 1, 10,
                     [](int size) {
                         return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                          "x", "x", 1, 1, 0, 0, size == 0 ? -1000 : -10000, size == 0 ? 1000 : 10000));
                     },
                     [](int) {
                         Axes.Show = Axes.ShowPI = Axes.ShowprimaryGrid = Axes.ShowSecondaryGrid = true;
                     }});
    // Only OdeFamily's last argument changes with the size, from 100 to 1000; the others are
    // shared.
    cases.push_back({"ODE solutions, 101 / 1001 of 1000 steps", DrawnElement::PlaneSegment, 1, 10, [](int size) {
                         return One(OdeFamily("x-y", 0, 10, 1000, -5, 5, size == 0 ? 100 : 1000));
                     }});
    // Step drawing on, with 10,000 or 100,000 samples.
    cases.push_back({"step plot (line and steps)", DrawnElement::StepLine, 1, 10, [big](int size) {
                         auto g = Graph(GraphType::StepStem, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x",
                                        "sin(x)", 1, big(size, 10000, 100000), 0, 0, -10, 10);
                         g->ShowStep = true;
                         return One(g);
                     }});
    // The integral spans the whole sampled range, -10..10, so its region lies under every segment.
    cases.push_back({"integral region of y=sin(x)", DrawnElement::PlaneSegment, 1, 10, [big](int size) {
                         auto g = Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                        "x", "sin(x)", 1, big(size, 100000, 1000000), 0, 0, -10, 10);
                         g->ShowInt = true;
                         g->IntFrom = -10;
                         g->IntTo = 10;
                         return One(g);
                     }});
    // StepV is overwritten after LimitGraph builds the graph, which sets the sample count for both
    // sizes.
    cases.push_back({"limit, line and points", DrawnElement::PlaneMarker, 1, 10, [big](int size) {
                         auto g = LimitGraph("sin(x)/x", 0);
                         g->StepV = big(size, 10000, 100000);
                         return One(g);
                     }});
    // Stem drawing on, with head size 5 and head symbol 1 on every stem.
    cases.push_back({"stem plot (line and stems)", DrawnElement::PlaneMarker, 1, 10, [big](int size) {
                         auto g = Graph(GraphType::StepStem, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x",
                                        "sin(x)", 1, big(size, 10000, 100000), 0, 0, -10, 10);
                         g->ShowStem = true;
                         g->StemHeadSize = 5;
                         g->StemHeadSymbol = 1;
                         return One(g);
                     }});
    // The square runs -r..r with r = 8 or 25, so the large scene covers (50/16)² ≈ 9.8 times the
    // small one's area. The expression is "-1" in the Inequality form.
    cases.push_back({"inequality, every node", DrawnElement::ImplicitNode, 1, 10, [big](int size) {
                         const float r = float(big(size, 8, 25));
                         return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Inequality, "x",
                                          "y", "-1", 1, 1, -r, r, -r, r));
                     }});
    // Document kind 2; no other case uses it.
    cases.push_back({"strip y=sin(x)", DrawnElement::StripEdge, 2, 10, [big](int size) {
                         return One(Graph(GraphType::Strip25D, CoordType::PlaneCartesian, FunForm::Explicit, "0",
                                          "x", "sin(x)", 1, big(size, 100000, 1000000), 0, 0, -10, 10));
                     }});
    // A parametric curve: su carries the samples, u runs 0..60, and sv is 1.
    cases.push_back({"space curve (helix)", DrawnElement::SpaceCurve, 3, 10, [big](int size) {
                         return One(Graph(GraphType::Curve3D, CoordType::Cartesian, FunForm::Parametric, "cos(u)",
                                          "sin(u)", "u/10", big(size, 100000, 1000000), 1, 0, 60, 0, 0));
                     }});
    // Makes three cases in one loop, differing only in the show style. show is init-captured
    // because, before C++20, a lambda cannot capture a structured binding.
    for (const auto& [name, show] : {std::pair{"surface, filled", Show::FilledSurface},
                                     std::pair{"surface, wires", Show::Wireframe},
                                     std::pair{"surface, vertices", Show::Vertices}})
        cases.push_back({name, DrawnElement::SurfaceNode, 3, 10, [big, show = show](int size) {
                             // An n by n grid of 300 or 1000, so the large scene has about 11
                             // times the nodes.
                             const std::int32_t n = big(size, 300, 1000);
                             return One(Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x",
                                              "y", "sin(x)*cos(y)", n, n, -3, 3, -3, 3, show));
                         }});
    // The same grid as the filled surface, with Smoothness::Faceted, counted as FacetedNode.
    cases.push_back({"surface, faceted", DrawnElement::FacetedNode, 3, 10, [big](int size) {
                         const std::int32_t n = big(size, 300, 1000);
                         auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y",
                                        "sin(x)*cos(y)", n, n, -3, 3, -3, 3);
                         g->Smoothness = Smoothness::Faceted;
                         return One(g);
                     }});
    // Rows past 3,000 nodes: the driver keeps each corner shared with the
    // row before again.
    cases.push_back({"surface of rows of 5,001 nodes", DrawnElement::SurfaceNode, 3, 10, [big](int size) {
                         // 10 or 100 rows, each 5000 segments long along v.
                         return One(Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y",
                                          "sin(x)*cos(y)", big(size, 10, 100), 5000, -3, 3, -3, 3));
                     }});
    // Rows of 8000 segments, 4 or 40 of them, with the colour map on.
    cases.push_back({"colour map beneath a surface of rows of 8,001 nodes", DrawnElement::ColourMap, 3, 10,
                     [big](int size) {
                         auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y",
                                        "sin(x)*cos(y)", big(size, 4, 40), 8000, -3, 3, -3, 3);
                         g->ShowColormap = true;
                         return One(g);
                     }});
    // Document kind 7, as in the vector field and contour cases.
    cases.push_back({"colour map", DrawnElement::ColourMap, 7, 10, [big](int size) {
                         const std::int32_t n = big(size, 300, 1000);
                         return One(Graph(GraphType::ColorMap, CoordType::Cartesian, FunForm::Parametric, "u", "v",
                                          "sin(u)*cos(v)", n, n, -3, 3, -3, 3));
                     }});
    // 200 or 600 a side: nine times the nodes in the large scene.
    cases.push_back({"vector field", DrawnElement::Arrows, 7, 10, [big](int size) {
                         const std::int32_t n = big(size, 200, 600);
                         return One(Graph(GraphType::VectorField, CoordType::Cartesian, FunForm::Parametric, "u",
                                          "v", "u*exp(-u^2-v^2)", n, n, -2, 2, -2, 2));
                     }});
    // The levels stay at 10 while the grid grows, so the count is of nodes.
    cases.push_back({"contour plot, 10 levels", DrawnElement::ContourNode, 7, 10, [big](int size) {
                         const std::int32_t n = big(size, 300, 1000);
                         auto g = Graph(GraphType::Contour, CoordType::Cartesian, FunForm::Parametric, "u", "v",
                                        "sin(u)*cos(v)", n, n, -3, 3, -3, 3);
                         g->ContourLevel = 10;
                         return One(g);
                     }});
    // The grid stays at 1000 by 1000 while the levels grow from 10 to 1000, so the difference
    // measures the crossings alone.
    cases.push_back({"contour plot, 10 / 1000 levels", DrawnElement::ContourCrossing, 7, 10, [](int size) {
                         auto g = Graph(GraphType::Contour, CoordType::Cartesian, FunForm::Parametric, "u", "v",
                                        "sin(u)*cos(v)", 1000, 1000, -3, 3, -3, 3);
                         g->ContourLevel = size == 0 ? 10 : 1000;
                         return One(g);
                     }});
    // Each table's 201 points are written straight into VertTab3D: x from 0 to 20 in steps of 0.1,
    // and y alternating 0 and 5. Run skips GetPoints for Table2D graphs, so these written points
    // are the ones drawn.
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
    // With frames 0, FrameCount is 10 or 100 by size while the 200 by 200 grid stays fixed, so
    // only the frame count grows.
    cases.push_back({"surface animation, 10 / 100 frames", DrawnElement::SurfaceNode, 3, 0, [](int) {
                         auto g = Graph(GraphType::Surface3DAnimation, CoordType::Cartesian, FunForm::Explicit, "x",
                                        "y", "sin(x+t)*cos(y)", 200, 200, -3, 3, -3, 3);
                         g->Animation = true;
                         g->MaxT = 6;
                         return One(g);
                     }});
    return cases;
}

// The figures of one run. main subtracts the small run's figures from the large run's.
struct Measured {
    long sampling = 0;  // peak growth while sampling
    long drawing = 0;   // peak growth while compiling
    long kept = 0;      // what the lists keep after (what the compile freed given back)
    long estimate = 0;  // the estimate's bytes for the scene
    // Replaced later for AxisInterval cases and for every case that has drawn.
    long counted = 0;   // the measured element counted by the estimate, in every list
    long samples = 0;   // the estimate's bytes for the samples
    long charged = 0;   // what the drawing budget was charged while compiling
};

// Builds the application, the shown main window, the scene in both DocumentScene and VisibleScene,
// and the estimate. It then reads the resident size around sampling and around the compile. Each
// phase starts after GiveBackFreed and ResetPeak, so VmHWM minus the VmRSS read at that moment is
// the growth of that phase alone.
Measured Run(const Case& c, int size) {
    // QApplication keeps a reference to argc, so argc and argv are declared before app and outlive
    // it.
    int argc = 1;
    char name[] = "drawing_memory";
    char* argv[] = {name, nullptr};
    InstallDrawingSurfaceFormat();
    QApplication app(argc, argv);
    frmF1 w;
    // Shows w with its GL context, which BuildDisplayLists and picDraw use below.
    ShowWithContext(w);
    Measured m;
    DocumentKind = c.documentKind;
    // For example, the surface animation case gets 100 frames at size 1, while a case with frames
    // 10 gets 10 at both sizes.
    FrameCount = c.frames > 0 ? c.frames : (size == 0 ? 10 : 100);
    // Called before make, so the globals prepare sets are in place when the graphs are built and
    // counted.
    c.prepare(size);
    Graphs graphs = c.make(size);
    // IDs run 1..n in make's order, and each graph gets the same key in both scenes.
    std::int32_t id = 0;
    for (auto& g : graphs) {
        g->ID = ++id;
        DocumentScene.FunSurfs.Add(g, GraphKey(id));
        VisibleScene.FunSurfs.Add(g, GraphKey(id));
    }
    // Fed as bench_graph_memory feeds it. DrawnParts gives the counts the estimate charges for
    // this document kind, and only those for c.element are added.
    GraphMemory estimate(FrameCount);
    for (auto& g : graphs) {
        estimate.AddShown(*g);
        estimate.AddSampled(*g);
        for (const DrawnPart& p : DrawnParts(*g, DocumentKind))
            if (p.element == c.element) m.counted += long(p.count);
    }
    // An animated scene counts every element once per frame plus once: 101 times with 100 frames.
    m.counted *= long(estimate.animated ? FrameCount + 1 : 1);
    // The axes are counted by converting bytes: AxesBytes divided by the bytes one interval keeps.
    if (c.element == DrawnElement::AxisInterval)
        m.counted = long(AxesBytes(Axes, DocumentKind) / KeptBytesPerDrawn(DrawnElement::AxisInterval));
    // The scene's bytes, asked against an empty scene with the same frame count.
    m.estimate = long(MemoryAsked(GraphMemory(FrameCount), estimate));
    m.samples = long(estimate.samples);
    // Memory is given back and the peak reset first, so the sampling peak is measured from this
    // point.
    GiveBackFreed();
    ResetPeak();
    long before = StatusBytes("VmRSS:");
    // Tables keep the points make wrote; every other graph is sampled here.
    for (auto& g : graphs)
        if (g->GraphType != GraphType::Table2D) g->GetPoints();
    m.sampling = StatusBytes("VmHWM:") - before;
    GiveBackFreed();
    ResetPeak();
    before = StatusBytes("VmRSS:");
    // TotalCharged is a running total, so the difference across the build is what this compile was
    // charged.
    const std::int64_t charged = MemoryJudge::TotalCharged();
    w.BuildDisplayLists();
    m.charged = long(MemoryJudge::TotalCharged() - charged);
    // Read after the build, because the compile writes the result text that AnalysisLines parses.
    if (c.drawn) m.counted = c.drawn(graphs, Result().Text());
    // glFinish waits until the driver has finished with the lists before the peak is read.
    w.picDraw()->makeCurrent();
    glFinish();
    w.picDraw()->doneCurrent();
    m.drawing = StatusBytes("VmHWM:") - before;
    // What the compile freed goes back first, so kept is the resident growth the lists and the
    // drawing still hold.
    GiveBackFreed();
    m.kept = StatusBytes("VmRSS:") - before;
    return m;
}


// A command (or a few that always come together) recorded `count` times into
// one list.
struct Command {
    const char* name;
    // Only printed beside the figures; nothing computes with it.
    const char* charge; // the charge constants it is charged by
    // Records count repetitions into the list that RecordMeasured opens.
    std::function<void(long count)> record;
    // The two repetition counts, each measured in its own child process.
    long small, large;
    // Made before the measured recording (a list it calls).
    std::function<void()> prepare = nullptr;
};

// A sphere's list as the compile prepares the points' spheres.
GLuint sphereList = 0;
// Records a 32 by 32 sphere into a new list while a MemoryJudge exists, as a compile is judged.
// The sphere-marker command calls sphereList, so this must run before it records.
void PrepareSphereList() {
    const MemoryJudge judge;
    sphereList = glGenLists(1);
    Gl::RecordList(sphereList, [] {
        GLUquadric* q = gluNewQuadric();
        Gl::Sphere(q, 1, 32, 32);
        gluDeleteQuadric(q);
    });
}

// Distinct coordinates, so that the driver finds no vertex it holds already.
float At(long k) { return float(k % 100000) * 0.001f + float(k / 100000); }

std::vector<Command> Commands() {
    std::vector<Command> commands;
    // One strip of n vertices, with y alternating 0 and 1; Begin and End are paid for once.
    commands.push_back({"vertex of a line strip", "VertexBytes",
                        [](long n) {
                            Gl::Begin(GL_LINE_STRIP);
                            for (long k = 0; k < n; ++k) Gl::Vertex3f(At(k), float(k % 2), 0);
                            Gl::End();
                        },
                        100000, 1000000});
    // A normal and a colour come before every vertex, so the charge adds two attributes to the
    // vertex.
    commands.push_back({"vertex with a normal and a colour", "VertexBytes + 2 AttributeBytes",
                        [](long n) {
                            Gl::Begin(GL_LINE_STRIP);
                            for (long k = 0; k < n; ++k) {
                                Gl::Normal3f(0, float(k % 3), 1);
                                Gl::Color3f(float(k % 5) / 5, 0, 1);
                                Gl::Vertex3f(At(k), float(k % 2), 0);
                            }
                            Gl::End();
                        },
                        100000, 1000000});
    commands.push_back({"vertex with a colour", "VertexBytes + AttributeBytes",
                        [](long n) {
                            Gl::Begin(GL_LINE_STRIP);
                            for (long k = 0; k < n; ++k) {
                                Gl::Color3f(float(k % 5) / 5, 0, 1);
                                Gl::Vertex3f(At(k), float(k % 2), 0);
                            }
                            Gl::End();
                        },
                        100000, 1000000});
    commands.push_back({"vertex with a normal", "VertexBytes + AttributeBytes",
                        [](long n) {
                            Gl::Begin(GL_LINE_STRIP);
                            for (long k = 0; k < n; ++k) {
                                Gl::Normal3f(0, float(k % 3), 1);
                                Gl::Vertex3f(At(k), float(k % 2), 0);
                            }
                            Gl::End();
                        },
                        100000, 1000000});
    // The same strip at 1M and 3M, to see whether the slope holds past a million.
    commands.push_back({"vertex of a line strip, 1M / 3M", "VertexBytes",
                        [](long n) {
                            Gl::Begin(GL_LINE_STRIP);
                            for (long k = 0; k < n; ++k) Gl::Vertex3f(At(k), float(k % 2), 0);
                            Gl::End();
                        },
                        1000000, 3000000});
    // n/4 quads of four vertices each, so n vertices in all. q / 100 is the row and q % 100 the
    // column, so an inner corner is given four times.
    commands.push_back({"vertex, a quad's corner shared by four", "VertexBytes",
                        [](long n) {
                            // Rows of 100 quads, as a surface draws them.
                            Gl::Begin(GL_QUADS);
                            for (long q = 0; q < n / 4; ++q) {
                                const float i = float(q / 100), j = float(q % 100);
                                Gl::Vertex3f(i, j, 0);
                                Gl::Vertex3f(i + 1, j, 0);
                                Gl::Vertex3f(i + 1, j + 1, 0);
                                Gl::Vertex3f(i, j + 1, 0);
                            }
                            Gl::End();
                        },
                        100000, 1000000});
    // Rows of quads as a surface draws them, each row paid for at once:
    // rows of 100 quads (the row before within the driver's reach), and of
    // 5,000 (beyond it).
    const auto gridCorners = [](long rowQuads) { return [rowQuads](long n) { RecordGridCorners(n, rowQuads); }; };
    commands.push_back({"grid corner with a normal, colour, texture coordinate", "GridVertexBytes + 3 GridAttributeBytes",
                        gridCorners(100), 100000, 1000000});
    // 511 and 512 quads a row give rows of 512 and 513 nodes. By the charge texts, the charge
    // changes from GridVertexBytes to WideGridVertexBytes between these two.
    commands.push_back({"grid corner, rows of 512 nodes", "GridVertexBytes + 3 GridAttributeBytes",
                        gridCorners(511), 200000, 2000000});
    commands.push_back({"grid corner, rows of 513 nodes", "WideGridVertexBytes + 3 GridAttributeBytes",
                        gridCorners(512), 200000, 2000000});
    commands.push_back({"grid corner, rows of 1,001 nodes", "WideGridVertexBytes + 3 GridAttributeBytes",
                        gridCorners(1000), 200000, 2000000});
    commands.push_back({"grid corner, rows of 1,825 nodes", "WideGridVertexBytes + 3 GridAttributeBytes",
                        gridCorners(1824), 200000, 2000000});
    commands.push_back({"grid corner, rows of 5,001 nodes", "WideGridVertexBytes + 3 GridAttributeBytes",
                        gridCorners(5000), 200000, 2000000});
    // One Begin and End per line. Each line's first end is the previous line's second: line k ends
    // at At(k+1), and line k+1 starts there.
    commands.push_back({"line after the last, ends shared (a curve that never merges)",
                        "MergedBeginBytes + 2 VertexBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::Begin(GL_LINES);
                                Gl::Vertex3f(At(k), float(k % 2), 0);
                                Gl::Vertex3f(At(k + 1), float((k + 1) % 2), 0);
                                Gl::End();
                            }
                        },
                        100000, 1000000});
    // The ends are At(2k) and At(2k+1), so no line shares a vertex with the line before.
    commands.push_back({"line after the last, ends apart", "MergedBeginBytes + 2 VertexBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::Begin(GL_LINES);
                                Gl::Vertex3f(At(2 * k), 0, 0);
                                Gl::Vertex3f(At(2 * k + 1), 1, 0);
                                Gl::End();
                            }
                        },
                        100000, 1000000});
    commands.push_back({"triangle after the last", "MergedBeginBytes + 3 VertexBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::Begin(GL_TRIANGLES);
                                Gl::Vertex3f(At(3 * k), 0, 0);
                                Gl::Vertex3f(At(3 * k + 1), 1, 0);
                                Gl::Vertex3f(At(3 * k + 2), 0, 1);
                                Gl::End();
                            }
                        },
                        100000, 1000000});
    commands.push_back({"point after the last", "MergedBeginBytes + VertexBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::Begin(GL_POINTS);
                                Gl::Vertex3f(At(k), 0, 0);
                                Gl::End();
                            }
                        },
                        100000, 1000000});
    // The width alternates between 1 and 2, so every line follows a state change. The counts are
    // 20,000 and 200,000.
    commands.push_back({"line width, then a line: a new run", "StateBytes + NewRunBytes + 2 VertexBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::LineWidth(float(1 + k % 2));
                                Gl::Begin(GL_LINES);
                                Gl::Vertex3f(At(2 * k), 0, 0);
                                Gl::Vertex3f(At(2 * k + 1), 1, 0);
                                Gl::End();
                            }
                        },
                        20000, 200000});
    // Alternates, so no call repeats the one before.
    commands.push_back({"enable or disable", "StateBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) k % 2 ? Gl::Disable(GL_BLEND) : Gl::Enable(GL_BLEND);
                        },
                        100000, 1000000});
    commands.push_back({"line width", "StateBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) Gl::LineWidth(float(1 + k % 2));
                        },
                        100000, 1000000});
    // Outside Begin and End, so each colour is a command of its own.
    commands.push_back({"colour outside a primitive", "6 NodeBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) Gl::Color3d(double(k % 7) / 7, 0, 1);
                        },
                        100000, 1000000});
    // Each colour is followed by a call of list 1, so the charge adds a state change for the call.
    commands.push_back({"colour, then a call of a list", "6 NodeBytes + StateBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::Color3d(double(k % 7) / 7, 0, 1);
                                Gl::CallList(1);
                            }
                        },
                        100000, 1000000});
    commands.push_back({"normal, then a call of a list", "5 NodeBytes + StateBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::Normal3d(double(k % 7) / 7, 0, 1);
                                Gl::CallList(1);
                            }
                        },
                        100000, 1000000});
    // Five commands recorded together per marker, charged as 17 and 6 nodes.
    commands.push_back({"a space marker: push, move, colour, call, pop", "17 NodeBytes + 6 NodeBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::PushMatrix();
                                Gl::Translated(double(k % 7), 1, 2);
                                Gl::Color3f(float(k % 5) / 5, 0, 1);
                                Gl::CallList(1);
                                Gl::PopMatrix();
                            }
                        },
                        100000, 1000000});
    // A Cylinder with top radius 0 gives the cone. Lighting is switched on before each cone and
    // off after it; the counts are 1000 and 10,000.
    commands.push_back({"a cone as a vector's arrowhead: lit, moved, turned", "CylinderBytes + CylinderQuadBytes a quad",
                        [](long n) {
                            GLUquadric* q = gluNewQuadric();
                            for (long k = 0; k < n; ++k) {
                                Gl::Enable(GL_LIGHTING);
                                Gl::PushMatrix();
                                Gl::Translatef(float(k % 7), 1, 2);
                                Gl::Rotated(double(k % 90), 1, 1, 0);
                                Gl::Cylinder(q, 0.3, 0, 0.82, 16, 16);
                                Gl::PopMatrix();
                                Gl::Disable(GL_LIGHTING);
                            }
                            gluDeleteQuadric(q);
                        },
                        1000, 10000});
    commands.push_back({"normal outside a primitive", "5 NodeBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) Gl::Normal3d(double(k % 7) / 7, 0, 1);
                        },
                        100000, 1000000});
    commands.push_back({"material", "7 NodeBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                const GLfloat v[4] = {float(k % 7) / 7, 0.5f, 0.5f, 1};
                                Gl::Materialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, v);
                            }
                        },
                        100000, 1000000});
    commands.push_back({"translation", "4 NodeBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) Gl::Translated(double(k % 7), 0, 1);
                        },
                        100000, 1000000});
    commands.push_back({"rotation", "5 NodeBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) Gl::Rotated(double(k % 7), 0, 0, 1);
                        },
                        100000, 1000000});
    commands.push_back({"push and pop the matrix", "2 NodeBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::PushMatrix();
                                Gl::PopMatrix();
                            }
                        },
                        100000, 1000000});
    // Like the space marker, but it calls the 32 by 32 list PrepareSphereList made, which the
    // charge counts as a part each.
    commands.push_back({"a space marker's sphere: push, move, colour, call, pop (a part each)",
                        "PartBytes + 17 NodeBytes + 6 NodeBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) {
                                Gl::PushMatrix();
                                Gl::Translated(double(k % 7), 1, 2);
                                Gl::Color3f(float(k % 5) / 5, 0, 1);
                                Gl::CallList(sphereList);
                                Gl::PopMatrix();
                            }
                        },
                        10000, 100000, PrepareSphereList});
    commands.push_back({"call of a list", "StateBytes",
                        [](long n) {
                            for (long k = 0; k < n; ++k) Gl::CallList(1);
                        },
                        100000, 1000000});
    // Three commands from one loop; count is init-captured because a structured binding cannot be
    // captured before C++20. By the charge text, 1 list costs CallListsBytes + 4 and 64 lists cost
    // CallListsBytes + 256.
    for (const auto& [name, count] : {std::pair{"call of 1 list by name", 1}, std::pair{"call of 8 lists", 8},
                                      std::pair{"call of 64 lists", 64}})
        commands.push_back({name, "CallListsBytes + 4 a list",
                            [count = count](long n) {
                                // Static, so it is built once. Only the first eight names are
                                // given; the rest are zero.
                                static const GLubyte lists[64] = {1, 2, 3, 4, 5, 6, 7, 8};
                                for (long k = 0; k < n; ++k) Gl::CallLists(count, GL_UNSIGNED_BYTE, lists);
                            },
                            100000, 1000000});
    // The radius grows by 1e-4 a sphere, so no two spheres share vertices. Slices and stacks set
    // the number of quads the charge counts.
    for (const auto& [name, slices, stacks] : {std::tuple{"sphere 32 x 32", 32, 32}, std::tuple{"sphere 16 x 16", 16, 16},
                                               std::tuple{"sphere 8 x 4", 8, 4}})
        commands.push_back({name, "SphereBytes + SphereQuadBytes a quad",
                            [slices = slices, stacks = stacks](long n) {
                                GLUquadric* q = gluNewQuadric();
                                for (long k = 0; k < n; ++k) Gl::Sphere(q, 1 + double(k) * 1e-4, slices, stacks);
                                gluDeleteQuadric(q);
                            },
                            200, 2000});
    // The height grows by 1e-4 a cylinder for the same reason. The 16 x 1 and 4 x 1 cylinders have
    // a single stack.
    for (const auto& [name, slices, stacks] :
         {std::tuple{"cylinder 16 x 16", 16, 16}, std::tuple{"cylinder 16 x 1", 16, 1}, std::tuple{"cylinder 4 x 1", 4, 1}})
        commands.push_back({name, "CylinderBytes + CylinderQuadBytes a quad",
                            [slices = slices, stacks = stacks](long n) {
                                GLUquadric* q = gluNewQuadric();
                                for (long k = 0; k < n; ++k) Gl::Cylinder(q, 1, 0, 1 + double(k) * 1e-4, slices, stacks);
                                gluDeleteQuadric(q);
                            },
                            1000, 10000});
    for (const auto& [name, length] : {std::pair{"axis text of 4 characters", 4}, std::pair{"axis text of 40 characters", 40}})
        commands.push_back({name, "ScreenTextBytes + its characters",
                            [length = length](long n) {
                                // One ScreenText is reused. Its text is k % 10000 padded with '0'
                                // to the length, so "37" becomes "3700" at 4 characters.
                                ScreenText t;
                                for (long k = 0; k < n; ++k) {
                                    t.text = std::to_string(k % 10000);
                                    t.text.resize(std::size_t(length), '0');
                                    AddScreenText(t);
                                }
                            },
                            20000, 200000});
    for (const auto& [name, length] : {std::pair{"result line of 24 characters", 24},
                                       std::pair{"result line of 100 characters", 100}})
        commands.push_back({name, "ResultLineBytes(characters)",
                            [length = length](long n) {
                                // The line is "    root: x=" plus k, resized to the length. At 24,
                                // k = 42 gives the 14 characters "    root: x=42" plus ten '0's.
                                // That is the indented "x=" form that AnalysisLines counts.
                                std::string line;
                                for (long k = 0; k < n; ++k) {
                                    line = "    root: x=" + std::to_string(k);
                                    line.resize(std::size_t(length), '0');
                                    AppendResultLine(line);
                                }
                            },
                            5000, 50000});
    return commands;
}

// The command recorded `count` times into a list of the window's context.
ListMeasured RunCommand(const Command& c, long count) {
    // As in Run, argc and argv outlive the QApplication.
    int argc = 1;
    char name[] = "drawing_memory";
    char* argv[] = {name, nullptr};
    InstallDrawingSurfaceFormat();
    QApplication app(argc, argv);
    frmF1 w;
    ShowWithContext(w);
    // Made current before prepare, so the sphere list and the measured list both belong to the
    // window's context.
    w.picDraw()->makeCurrent();
    if (c.prepare) c.prepare();
    // RecordMeasured returns kept, peak and charged for the recording.
    const ListMeasured m = RecordMeasured([&] { c.record(count); });
    w.picDraw()->doneCurrent();
    return m;
}

// Filters by name only. An empty text matches every command, since find("") returns 0.
void PrintCommands(const std::string& only = "") {
    // The slope between the counts, and the large count's growth over its
    // commands (the list's fixed part and the room its buffers grew by
    // included): the charge must cover both. The peak also holds the
    // driver's passing copies, which the list does not keep.
    std::printf("\n%-62s %10s %10s %10s %10s %9s  %s\n", "command", "kept/cmd", "all/cmd", "peak/cmd",
                "charge/cmd", "chg/kept", "charged by");
    for (const Command& c : Commands()) {
        if (std::string(c.name).find(only) == std::string::npos) continue;
        const ListMeasured a = InChild([&] { return RunCommand(c, c.small); }, ListMeasured{});
        const ListMeasured b = InChild([&] { return RunCommand(c, c.large); }, ListMeasured{});
        // For example, counts of 100,000 and 1,000,000 give n = 900,000, and a kept growth of
        // 16,200,000 bytes between them is 18 bytes a command.
        const double n = double(c.large - c.small);
        // all divides the large run's whole kept size by its count, so the list's fixed part and
        // buffer growth weigh in. kept is the slope without them.
        const double kept = double(b.kept - a.kept) / n, peak = double(b.peak - a.peak) / n,
                     charge = double(b.charged - a.charged) / n, all = double(b.kept) / double(c.large);
        // The ratio uses the larger of the two, so it falls below 1 if the charge falls short of
        // either. It is 0 when neither is positive.
        const double most = std::max(kept, all);
        std::printf("%-62s %10.1f %10.1f %10.1f %10.1f %9.2f  %s\n", c.name, kept, all, peak, charge,
                    most > 0 ? charge / most : 0, c.charge);
        // Flushed after every row, so each row appears as soon as it is measured.
        std::fflush(stdout);
    }
}

} // namespace

// Prints the case table and then the command table, or one of them alone when a filter is given.
int main(int argc, char** argv) {
    // Before any thread starts, as the program does.
    KeepAllocatorArenasFew();
    // In commands mode, the optional third argument is the name filter.
    if (argc > 1 && std::strcmp(argv[1], "commands") == 0) {
        PrintCommands(argc > 2 ? argv[2] : "");
        return 0;
    }
    // The cases' table header; its columns match the printf in the loop below.
    std::printf("%-44s %10s %10s %10s %12s %12s %8s %8s %12s %12s\n", "case", "bytes/elem", "kept/elem",
                "charge/el", "large peak", "estimate", "est/peak", "chg/kept", "sampled", "est samples");
    // `drawing_memory <text>`: the cases whose name holds the text, alone.
    const std::string only = argc > 1 ? argv[1] : "";
    for (const Case& c : Cases()) {
        if (std::string(c.name).find(only) == std::string::npos) continue;
        // Each size runs in its own child, so neither run sees what the other allocated.
        const Measured a = InChild([&] { return Run(c, 0); }, Measured{});
        const Measured b = InChild([&] { return Run(c, 1); }, Measured{});
        // The elements counted in the large run minus the small run's. Each per-element figure
        // divides by this and is 0 when it is not positive.
        const double elements = double(b.counted - a.counted);
        const double perDrawing = elements > 0 ? double(b.drawing - a.drawing) / elements : 0;
        const double perKept = elements > 0 ? double(b.kept - a.kept) / elements : 0;
        const double perCharged = elements > 0 ? double(b.charged - a.charged) / elements : 0;
        // The large run's sampling and drawing growth, added together. est/peak above 1 means the
        // estimate asks for more than was measured.
        const long peak = b.sampling + b.drawing;
        // chg/kept uses the large run's totals, not the slopes.
        std::printf("%-44s %10.1f %10.1f %10.1f %12ld %12ld %8.2f %8.2f %12ld %12ld\n", c.name, perDrawing, perKept,
                    perCharged, peak, b.estimate, peak > 0 ? double(b.estimate) / double(peak) : 0,
                    b.kept > 0 ? double(b.charged) / double(b.kept) : 0, b.sampling, b.samples);
        std::fflush(stdout);
    }
    // The command table follows only when no filter was given.
    if (only.empty()) PrintCommands();
    return 0;
}
