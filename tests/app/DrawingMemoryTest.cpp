// The estimate of a scene's memory (render/GraphMemory.h) against what its
// drawing takes, in the shown main window, for every graph kind and analysis:
// each row's graphs are put into both scenes as the document reader puts
// them, sampled, and the view compiled, measured as bench/drawing_memory
// measures it. The drawing budget's charge must follow the lists kept (each
// command charged at or above what the list keeps of it: a charge far below
// shows a command charged too little, or GL called around the budget). For
// the ordinary rows the estimate ahead must cover the charge (exactly: both
// are counts) and what the compile takes at its peak (the lists, and what
// the drawing and the driver hold while they compile; within the noise of a
// measured peak, a twentieth and 1 MiB), and must not be so far above what
// the drawing takes that a machine that holds it is refused. The rows that
// draw beyond the estimate's allowance (a curve that never merges, an
// analysis point at every segment) are the budget's to stop. Each row's
// lists take some tens of MB, well above the few MB the resident size moves
// by itself.
#include "core/AvailableMemory.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "graph/Cls9.h"
#include "platform/GlDrawingArea.h"
#include "render/GraphMemory.h"
#include "scene/Cls3.h"
#include "scene/Cls8.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/DialogGraphs.h"
#include "tests/support/GlRenderer.h"
#include "tests/support/RecordingServices.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
constexpr std::int64_t MB = 1000 * 1000;
// What a row's measured peak moves by from run to run (the driver's passing
// copies and the allocator's pages): some per cent of a row's tens of MB, and
// a few hundred kB more or less of a small one. The estimate is above the
// highest peak measured by some tenth.
[[maybe_unused]] std::int64_t Noise(std::int64_t estimate) { return estimate / 20 + MiB; }
// The estimate may be above what a drawing takes by this much and twice that.
constexpr std::int64_t Room = 16 * MiB;
// What a machine of 2 or 4 GiB leaves the program for graphs: its address
// space less the program's own (Qt, Mesa's threads) once its window shows,
// less the margin (bench/open_in_window under prlimit --as).
constexpr std::int64_t TwoGiBMachine = 198 * MB;
constexpr std::int64_t FourGiBMachine = 2276 * MB;

using Graphs = std::vector<std::shared_ptr<Cls9>>;

std::int64_t StatusBytes(const char* name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0) return std::stoll(line.substr(std::strlen(name))) * 1024;
    return -1;
}

// The growth of the peak and of the resident size while `run` runs. Memory
// the allocator holds free is given back first, so that what `run` takes
// shows in the resident size instead of filling pages an earlier test left,
// and again after it, so that the resident size holds what `run` kept, not
// what it held meanwhile.
struct Growth {
    std::int64_t peak = 0;
    std::int64_t resident = 0;
};
Growth Measure(const std::function<void()>& run) {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    {
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    const std::int64_t before = StatusBytes("VmRSS:");
    run();
    const std::int64_t peak = StatusBytes("VmHWM:") - before;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return {peak, StatusBytes("VmRSS:") - before};
}

// A graph as the dialogs make it; a plane curve shown.
std::shared_ptr<Cls9> Graph(std::int32_t kind, std::int32_t coord, std::int32_t form, const std::string& x,
                            const std::string& y, const std::string& z, std::int32_t su, std::int32_t sv, float u0,
                            float u1, float v0, float v1, std::int32_t show = Show::FilledSurface) {
    auto g = Cls9::Init(0, "g", kind, coord, x, y, z, su, sv, u0, u1, v0, v1, FillStyle::TopToBottom, 255, 0xFF0000,
                        RGB(0, 0, 255), 1, Material::Metal, show, Smoothness::Smooth);
    g->FunForm = form;
    g->Show2DCurve = true;
    return g;
}

// y = f over v0..v1 in `segments` segments.
std::shared_ptr<Cls9> PlaneCurve(const std::string& f, std::int32_t segments, float v0 = -10, float v1 = 10) {
    return Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x", f, 1, segments, 0, 0,
                 v0, v1, Show::Wireframe);
}

// A curve whose every segment turns back: no two of them merge into one run.
std::shared_ptr<Cls9> Zigzag(std::int32_t segments) { return PlaneCurve("sin(150000*x)", segments); }

// y = sin(pi x / s + 1) / 10 in segments of s = 1/16: a root, an extremum
// and an inflection point in every segment; the analyses' checks at 0.05 and
// 0.1 either side still tell them, and f'' stays within the view's range of
// 500 (the sampling leaves out what lies beyond it).
std::shared_ptr<Cls9> CrossingEverySegment(std::int32_t segments) {
    const float half = float(segments) / 32;
    return PlaneCurve("sin(50.265482*x+1)/10", segments, -half, half);
}

// A plane table of 201 points by StepV (StepU 1, as its dialog sets it).
std::shared_ptr<Cls9> PlaneTable(int k, std::int32_t symbol) {
    auto g = Graph(GraphType::Table2D, CoordType::PlaneCartesian, FunForm::Explicit, "", "", "", 1, 200, 0, 0, 0, 0,
                   Show::Wireframe);
    for (int j = 0; j <= 200; ++j) {
        g->VertTab3D(0, j).x = float(j) / 10;
        g->VertTab3D(0, j).y = float((j + k) % 2) * 5;
    }
    g->Show2DLine = g->Show2DScatter = g->ShowSmoothCurve = true;
    g->ScatterSize = 5;
    g->Symbol = symbol;
    g->SmoothCurveWidth = 1;
    return g;
}

std::shared_ptr<Cls9> PlanePoint(int k, bool hollow) {
    auto g = Graph(GraphType::Point, CoordType::PlaneCartesian, 0, "0", std::to_string(k % 100),
                   std::to_string(k / 100), 1, 1, 0, 0, 0, 0);
    g->PointSize = 5;
    g->PointHollow = hollow;
    return g;
}

std::shared_ptr<Cls9> StemPlot(std::int32_t segments, std::int32_t head) {
    auto g = PlaneCurve("sin(x)", segments);
    g->GraphType = GraphType::StepStem;
    g->ShowStem = true;
    g->StemBodyWidth = 1;
    g->StemHeadSize = 5;
    g->StemHeadSymbol = head;
    return g;
}

std::shared_ptr<Cls9> VectorOperation(int k, std::int32_t operation) {
    return VectorOperationGraph(operation, {float(k % 7) + 1, 1, 2}, {1, float(k % 5) + 1, 3}, 2);
}

Graphs One(std::shared_ptr<Cls9> g) { return Graphs{std::move(g)}; }

template <class Make>
Graphs Many(int count, Make make) {
    Graphs gs;
    for (int k = 0; k < count; ++k) gs.push_back(make(k));
    return gs;
}

std::shared_ptr<Cls9> Animated(std::shared_ptr<Cls9> g, std::int32_t kind) {
    g->GraphType = kind;
    g->Animation = true;
    g->MinT = 0;
    g->MaxT = 6;
    return g;
}

// y = sin(x) x over -10..10 in `segments` segments with its roots, maxima,
// minima and inflection points shown as its dialog shows them (filled
// circles): a handful of each, however fine.
std::shared_ptr<Cls9> AnalysedCurve(std::int32_t segments) {
    auto g = PlaneCurve("sin(x)*x", segments);
    g->ShowRoot = g->ShowMax = g->ShowMin = g->ShowGuai = true;
    g->RootSize = g->MaxSize = g->MinSize = g->GuaiSize = 3;
    g->RootSymbol = g->MaxSymbol = g->MinSymbol = g->GuaiSymbol = Symbol::FilledCircle;
    return g;
}

struct Row {
    std::string what;
    std::int32_t kind; // the document's
    std::int32_t frames;
    std::function<Graphs()> graphs;
    // The memory the machine leaves for graphs, when the row plays one: the
    // estimate must let the row in, and the drawing fill no more than that.
    std::optional<std::int64_t> machine = std::nullopt;
    // The document's axes, when the row sets them.
    std::function<void(Cls3&)> axes = nullptr;
};

struct Figures {
    std::int64_t charged = 0;  // C: what the drawing budget was charged by the compile
    std::int64_t estimate = 0; // E: the lists' bytes and working bytes estimated
    std::int64_t lists = 0;    // the lists' bytes estimated
    std::int64_t peak = 0;     // P: the peak growth while compiling
    std::int64_t kept = 0;     // K: the resident growth the compile left
    std::int64_t sampling = 0; // S: the peak growth while sampling
    std::int64_t samples = 0;  // the samples' bytes estimated
};

class DrawingMemory : public MainWindowFixture {
protected:
    // The figures are llvmpipe's: on another renderer there is nothing to
    // hold them to.
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (const auto missing = MeasuredRendererMissing()) GTEST_SKIP() << *missing;
    }

    void NewDocument(std::int32_t kind) {
        switch (kind) {
        case 1: W().mnuFileNew2D_Click(); break;
        case 2: W().mnuFileNew25D_Click(); break;
        case 3: W().mnuFileNew3D_Click(); break;
        default: W().mnuFileSpe_Click(); break;
        }
        ASSERT_EQ(DocumentKind, kind);
        ASSERT_EQ(VisibleScene.FunSurfs.Count(), 0);
    }

    // The row's graphs in both scenes as the document reader puts them,
    // sampled, then compiled into the view's lists; on the row's machine,
    // judged first as a change is (MemoryAsked from an empty document), and
    // its memory filled by the drawing's charge on top of the samples.
    Figures Draw(const Row& row) {
        Figures f;
        // A window of its own: memory the driver kept from the last row's
        // lists (its buffers, which the next lists would fill) is gone.
        Start(QString(), QSize(640, 480));
        NewDocument(row.kind);
        if (row.axes) row.axes(Axes);
        FrameCount = row.frames;
        Graphs graphs = row.graphs();
        std::int32_t id = 0;
        for (auto& g : graphs) {
            g->ID = ++id;
            DocumentScene.FunSurfs.Add(g, GraphKey(*g));
            VisibleScene.FunSurfs.Add(g, GraphKey(*g));
        }
        GraphIDCounter = id + 1;
        GraphMemory estimate(FrameCount);
        for (auto& g : graphs) {
            estimate.AddShown(*g);
            estimate.AddSampled(*g);
        }
        f.estimate = estimate.ListBytes() + estimate.working;
        f.lists = estimate.ListBytes();
        f.samples = estimate.samples;
        std::optional<FakeAvailableMemory> machine;
        if (row.machine) {
            machine.emplace(FakeAvailableMemory::AvailableFor(*row.machine));
            EXPECT_TRUE(FitsInMemory(MemoryAsked(GraphMemory(FrameCount), estimate)))
                << "asks " << MemoryAsked(GraphMemory(FrameCount), estimate) << " of " << *row.machine;
        }

        f.sampling = Measure([&] {
                         for (auto& g : graphs) {
                             if (SampledKind(g->GraphType)) {
                                 EXPECT_TRUE(g->GetPoints());
                             }
                         }
                     }).peak;
        if (machine) machine->DrawingTakesIt(FakeAvailableMemory::AvailableFor(*row.machine - f.samples));
        box.Clear();
        const std::int64_t before = MemoryJudge::TotalCharged();
        const Growth compile = Measure([&] {
            W().BuildDisplayLists();
            W().picDraw()->makeCurrent();
            glFinish();
            W().picDraw()->doneCurrent();
        });
        f.charged = MemoryJudge::TotalCharged() - before;
        f.peak = compile.peak;
        f.kept = compile.resident;
        // Drawn whole: no message, every frame's list.
        EXPECT_EQ(box.Count(), 0u) << box.Last().text;
        if (VisibleScene.Animation()) {
            EXPECT_EQ(W().FrameListsHeld(), FrameCount + 1);
        }
        machine.reset();
        // Nothing left for the next row's window to draw.
        box.Answer(MsgAnswer::No);
        W().mnuFileNew2D_Click();
        return f;
    }

    static double Mb(std::int64_t bytes) { return double(bytes) / MiB; }
    static void PrintHead() {
        std::printf("%-58s %4s %8s %8s %8s %8s %8s %8s\n", "row", "kind", "C", "E", "P", "K", "S", "samples");
    }
    static void Print(const Row& row, const Figures& f) {
        std::printf("%-58s %4d %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n", row.what.c_str(), row.kind, Mb(f.charged),
                    Mb(f.estimate), Mb(f.peak), Mb(f.kept), Mb(f.sampling), Mb(f.samples));
        std::fflush(stdout);
    }

    // The charge follows the lists kept: every command is charged at or above
    // what the list keeps of it (the kept growth also holds what the drawing
    // left in the allocator, and the graphs' materials, which are a graph's
    // fixed set-up).
    static void ExpectChargedAsKept([[maybe_unused]] const Figures& f) {
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_GE(f.charged, f.kept * 3 / 4);
#endif
    }

    // Each row drawn, its figures printed (MB) and held to the bounds.
    void ExpectWithinTheEstimate(const std::vector<Row>& rows) {
        PrintHead();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            const Figures f = Draw(row);
            Print(row, f);
            // The estimate of the lists covers what the budget will charge.
            EXPECT_LE(f.charged, f.lists);
            ExpectChargedAsKept(f);
#if !defined(__SANITIZE_ADDRESS__)
            // The address sanitizer's quarantine and redzones change the
            // resident sizes: the measured bounds hold for the ordinary
            // allocator only.
            // What the compile and the sampling take at their peaks within
            // their estimates (but for the noise of a measured peak), and
            // the estimates within twice those, or twice what the budget
            // charges where that is more (a picture's parts keep the
            // driver's passing copies of their vertices small, and the peak
            // may fall below the charge, which is what the work is judged
            // by): what fits is not refused.
            EXPECT_LE(f.peak, f.estimate + Noise(f.estimate));
            EXPECT_LE(f.estimate, 2 * std::max(f.peak, f.charged) + Room);
            EXPECT_LE(f.sampling, f.samples + Noise(f.samples));
            EXPECT_LE(f.samples, 2 * f.sampling + Room);
#endif
        }
    }

    // Rows that draw more than the estimate's allowance: the budget charges
    // them as they are drawn (and stops them when memory runs short,
    // MemoryBound's tests): charged beyond the estimate, and as kept.
    void ExpectBeyondTheAllowance(const std::vector<Row>& rows) {
        PrintHead();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            const Figures f = Draw(row);
            Print(row, f);
            EXPECT_GT(f.charged, f.estimate);
            ExpectChargedAsKept(f);
        }
    }
};

TEST_F(DrawingMemory, EveryKindAndAnalysisDrawsWithinItsEstimate) {
    const std::vector<Row> rows = {
        // ---- plane documents ----
        // Curves that never merge, each within its allowance of runs.
        {"curves that never merge", 1, 10, [] { return Many(15, [](int) { return Zigzag(20000); }); }},
        // Curves whose derivative graphs never merge either: y = 6 sin(pi x /
        // s + 1) over -400..400 in segments of s = 1/25 is +5 and -5 in turn
        // at the samples, and y' = 471 cos(pi x / s + 1) is +254 and -254,
        // within the view's range of 500 (the sampling leaves out what lies
        // beyond it). The view fits x's range, against which the curve's
        // segments still span some pixels: both draw a run a segment, as the
        // estimate counts them.
        {"their derivative graphs", 1, 10,
         [] {
             return Many(15, [](int) {
                 auto g = PlaneCurve("sin(78.539816*x+1)*6", 20000, -400, 400);
                 g->ShowDev = true;
                 g->DevWidth = 1;
                 return g;
             });
         }},
        {"their f(-x)", 1, 10,
         [] {
             return Many(15, [](int) {
                 auto g = Zigzag(20000);
                 g->ShowJO = true;
                 g->JOWidth = 1;
                 return g;
             });
         }},
        {"an integral", 1, 10,
         [] {
             auto g = PlaneCurve("sin(x)", 250000);
             g->ShowInt = true;
             g->IntFrom = -10;
             g->IntTo = 10;
             return One(g);
         }},
        // Each of 1,000 segments a root, an extremum and an inflection point:
        // the allowance of each, the most a marker draws (a white disc with an
        // outline).
        {"roots, one a segment", 1, 10,
         [] {
             return Many(12, [](int) {
                 auto g = CrossingEverySegment(1000);
                 g->ShowRoot = true;
                 g->RootSize = 3;
                 g->RootSymbol = Symbol::HollowCircle;
                 return g;
             });
         }},
        {"maxima and minima, one a segment", 1, 10,
         [] {
             return Many(12, [](int) {
                 auto g = CrossingEverySegment(1000);
                 g->ShowMax = g->ShowMin = true;
                 g->MaxSize = g->MinSize = 3;
                 g->MaxSymbol = g->MinSymbol = Symbol::HollowCircle;
                 return g;
             });
         }},
        {"inflection points, one a segment", 1, 10,
         [] {
             return Many(12, [](int) {
                 auto g = CrossingEverySegment(1000);
                 g->ShowGuai = true;
                 g->GuaiSize = 3;
                 g->GuaiSymbol = Symbol::HollowCircle;
                 return g;
             });
         }},
        // Lines x = k pi / 4: some 6 % of the nodes.
        {"an implicit curve", 1, 10,
         [] {
             return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Implicit, "x", "y",
                              "sin(4*x)/4", 1, 1, -25, 25, -25, 25));
         }},
        {"an inequality", 1, 10,
         [] {
             return One(Graph(GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Inequality, "x", "y",
                              "x*x+y*y-400", 1, 1, -20, 20, -20, 20));
         }},
        // Six crossings with their markers, and the area between the curves.
        {"an intersection of two curves", 1, 10,
         [] {
             auto g = PlaneCurve("sin(x)", 400000);
             g->GraphType = GraphType::Intersection;
             g->Exp2 = "cos(x)";
             g->Width2 = 1;
             g->ShowInter = g->ShowArea = true;
             g->InterSize = 3;
             g->InterSymbol = Symbol::HollowCircle;
             return One(g);
         }},
        {"a step plot", 1, 10,
         [] {
             auto g = PlaneCurve("sin(x)", 80000);
             g->GraphType = GraphType::StepStem;
             g->ShowStep = true;
             g->StepWidth = 1;
             return One(g);
         }},
        {"a stem plot", 1, 10, [] { return One(StemPlot(15000, Symbol::FilledCircle)); }},
        {"ODE solutions", 1, 10, [] { return One(OdeFamily("x-y", 0, 10, 1000, -5, 5, 600)); }},
        {"a limit, line and points", 1, 10,
         [] {
             auto g = LimitGraph("sin(x)/x", 0);
             g->StepV = 20000;
             return One(g);
         }},
        {"series that never merge", 1, 10,
         [] { return Many(15, [](int) { return SeriesGraph("sin(150000*n*x)", 0, 1, 1, -10, 10, 20000); }); }},
        {"plane tables", 1, 10, [] { return Many(100, [](int k) { return PlaneTable(k, Symbol::FilledCircle); }); }},
        {"points", 1, 10, [] { return Many(10000, [](int k) { return PlanePoint(k, false); }); }},
        {"point animations", 1, 200,
         [] {
             return Many(60, [](int k) {
                 auto g = Graph(GraphType::PointAnimation, CoordType::PlaneCartesian, 0, "0", "t",
                                std::to_string(k), 1, 1, 0, 0, 0, 0);
                 g->PointSize = 5;
                 g->PointHollow = true;
                 return Animated(g, GraphType::PointAnimation);
             });
         }},
        // ---- strip documents ----
        {"a strip", 2, 10,
         [] {
             return One(Graph(GraphType::Strip25D, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x",
                              "sin(150000*x)", 1, 200000, 0, 0, -10, 10));
         }},
        {"strip tables", 2, 10,
         [] {
             return Many(1000, [](int k) {
                 auto g = Graph(GraphType::Table25D, CoordType::PlaneCartesian, FunForm::Explicit, "", "", "", 1, 200,
                                0, 0, 0, 0);
                 for (int j = 0; j <= 200; ++j) {
                     g->VertTab3D(0, j).x = float(j) / 10;
                     g->VertTab3D(0, j).y = float((j + k) % 2) * 5;
                 }
                 return g;
             });
         }},
        // ---- space documents ----
        // A space curve's sampling holds its whole line of positions: 1.5
        // times what a grid's sampling holds and more.
        {"a space curve", 3, 10,
         [] {
             return One(Graph(GraphType::Curve3D, CoordType::Cartesian, FunForm::Parametric, "cos(u)", "sin(u)",
                              "u/10", 1400000, 1, 0, 60, 0, 0));
         }},
        {"a surface, filled", 3, 10,
         [] {
             return One(Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y",
                              "sin(x)*cos(y)", 500, 500, -3, 3, -3, 3));
         }},
        {"a surface with the colour map, contour and vector views beneath", 3, 10,
         [] {
             auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y", "sin(x)*cos(y)",
                            200, 200, -3, 3, -3, 3);
             g->ShowColormap = g->ShowContour = g->ShowVector = true;
             g->ContourLevel = 20;
             return One(g);
         }},
        // Small grids whose vector views draw more vertices in their arrows'
        // dots than in their quads: the driver's copy is the dots'.
        {"surfaces of 60 x 60 with their vector views beneath", 3, 10,
         [] {
             return Many(6, [](int k) {
                 auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y",
                                "sin(x)*cos(y)+" + std::to_string(k), 60, 60, -3, 3, -3, 3);
                 g->ShowVector = true;
                 return g;
             });
         }},
        {"surfaces of revolution", 3, 10,
         [] {
             return Many(5, [](int k) {
                 return Graph(GraphType::RevolutionX, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x",
                              "sin(x)+" + std::to_string(k + 2), 0, 1000, 0, 0, 0, 6.283f);
             });
         }},
        {"surface tables", 3, 10,
         [] {
             return Many(8, [](int k) {
                 auto g = Graph(GraphType::Table3D, CoordType::Cartesian, FunForm::Explicit, "", "", "", 200, 200, 0,
                                0, 0, 0);
                 for (int i = 0; i <= 200; ++i)
                     for (int j = 0; j <= 200; ++j) {
                         Cls2& p = g->VertTab3D(i, j);
                         p.x = float(i) / 20;
                         p.z = float(j) / 20;
                         p.y = float((i + j + k) % 3);
                     }
                 return g;
             });
         }},
        // Beside an animation every frame's list holds every point.
        {"points", 3, 200,
         [] {
             Graphs gs{Animated(Graph(GraphType::PointAnimation, CoordType::Cartesian, 0, "t", "1", "1", 1, 1, 0, 0,
                                      0, 0),
                                GraphType::PointAnimation)};
             for (int k = 0; k < 200; ++k)
                 gs.push_back(Graph(GraphType::Point, CoordType::Cartesian, 0, std::to_string(k % 7),
                                    std::to_string(k % 5), std::to_string(k % 3), 1, 1, 0, 0, 0, 0));
             return gs;
         }},
        {"point animations", 3, 400,
         [] {
             return Many(100, [](int k) {
                 return Animated(Graph(GraphType::PointAnimation, CoordType::Cartesian, 0, "t", "1",
                                       std::to_string(k % 5), 1, 1, 0, 0, 0, 0),
                                 GraphType::PointAnimation);
             });
         }},
        // Everything a vector shows: its legs, projections and both ends.
        {"vectors", 3, 10,
         [] {
             return Many(200, [](int k) {
                 auto g = SpaceVector({0, 0, 0}, {float(k % 7) + 1, float(k % 5) + 1, float(k % 3) + 1});
                 g->ShowVecB = g->ShowVecPrj = g->ShowVecBegin = g->ShowVecEnd = true;
                 return g;
             });
         }},
        {"vector operations: multiples and dot products", 3, 10,
         [] {
             return Many(200, [](int k) {
                 return VectorOperation(k, k % 2 == 0 ? VecOperation::Multiple : VecOperation::DotProduct);
             });
         }},
        {"a surface animation", 3, 40,
         [] {
             return One(Animated(Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y",
                                       "sin(x+t)*cos(y)", 100, 100, -3, 3, -3, 3),
                                 GraphType::Surface3DAnimation));
         }},
        // ---- special documents ----
        {"a colour map", 7, 10,
         [] {
             return One(Graph(GraphType::ColorMap, CoordType::Cartesian, FunForm::Parametric, "u", "v",
                              "sin(u)*cos(v)", 500, 500, -3, 3, -3, 3));
         }},
        {"a contour plot", 7, 10,
         [] {
             auto g = Graph(GraphType::Contour, CoordType::Cartesian, FunForm::Parametric, "u", "v", "sin(u)*cos(v)",
                            600, 600, -3, 3, -3, 3);
             g->ContourLevel = 100;
             return One(g);
         }},
        {"a vector field", 7, 10,
         [] {
             return One(Graph(GraphType::VectorField, CoordType::Cartesian, FunForm::Parametric, "u", "v",
                              "u*exp(-u^2-v^2)", 200, 200, -2, 2, -2, 2));
         }},

        // The curve and its inverse drawn segment by segment in one loop:
        // each run sets its colour and width again after the other's.
        {"curves that never merge with their inverses", 1, 10,
         [] {
             return Many(8, [](int) {
                 auto g = Zigzag(20000);
                 g->ShowInverse = true;
                 g->InvWidth = 1;
                 return g;
             });
         }},
        // The same with an intersection's two curves (apart: no crossing).
        {"intersections of two curves that never merge", 1, 10,
         [] {
             return Many(8, [](int) {
                 auto g = Zigzag(20000);
                 g->GraphType = GraphType::Intersection;
                 g->Exp2 = "sin(150000*x)+3";
                 g->Width2 = 1;
                 return g;
             });
         }},
        // A hollow circle (a disc and its outline) takes more than the
        // filled one a plane marker is costed at.
        {"a stem plot with hollow heads", 1, 10, [] { return One(StemPlot(15000, Symbol::HollowCircle)); }},
        {"plane tables with hollow markers", 1, 10,
         [] { return Many(100, [](int k) { return PlaneTable(k, Symbol::HollowCircle); }); }},
        {"hollow points", 1, 10, [] { return Many(10000, [](int k) { return PlanePoint(k, true); }); }},
        // A grid whose rows are long (a revolution's 41 rings of 5000
        // segments; a surface of 40 x 5000) keeps each node's vertex twice:
        // the driver no longer sees the row before as it draws the next.
        {"a surface of revolution of 5000 segments", 3, 10,
         [] {
             return One(Graph(GraphType::RevolutionX, CoordType::PlaneCartesian, FunForm::Explicit, "0", "x",
                              "sin(x)+2", 0, 5000, 0, 0, 0, 6.283f));
         }},
        {"a surface of 40 x 5000", 3, 10,
         [] {
             return One(Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y",
                              "sin(x)*cos(y)", 40, 5000, -3, 3, -3, 3));
         }},
        // Faceted, the quad's own normal at its corners: none is shared.
        {"a surface, faceted", 3, 10,
         [] {
             auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y", "sin(x)*cos(y)",
                            300, 300, -3, 3, -3, 3);
             g->Smoothness = Smoothness::Faceted;
             return One(g);
         }},
        // The colour map beneath a surface of rows past 3,000 nodes: its
        // corners kept again too.
        {"a surface of 4 x 8000 with the colour map beneath", 3, 10,
         [] {
             auto g = Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y",
                            "sin(x)*cos(y)", 4, 8000, -3, 3, -3, 3);
             g->ShowColormap = true;
             return One(g);
         }},
        // The axes' ticks, labels and grid lines, drawn once.
        {"space axes of 3,332 intervals an axis", 3, 10,
         [] {
             return One(Graph(GraphType::Surface3D, CoordType::Cartesian, FunForm::Explicit, "x", "y", "x*y", 1, 1,
                              -1, 1, -1, 1));
         },
         std::nullopt,
         [](Cls3& a) {
             a.Show = true;
             a.LabelNumX = a.LabelNumY = a.LabelNumZ = 3332;
         }},
        // Three arrows with two spheres each, against one vector's cost.
        {"vector operations: sums, differences, cross products", 3, 10,
         [] {
             return Many(200, [](int k) {
                 const std::int32_t operations[] = {VecOperation::Sum, VecOperation::Difference,
                                                    VecOperation::CrossProduct};
                 return VectorOperation(k, operations[k % 3]);
             });
         }},
    };
    ExpectWithinTheEstimate(rows);
}

// Drawings beyond the estimate's allowance: curves that never merge over
// more segments than the runs allowed, and a root, extremum or inflection
// point at each of more segments than the points allowed.
TEST_F(DrawingMemory, DrawingsBeyondTheAllowanceAreChargedAsTheyAreDrawn) {
    const std::vector<Row> rows = {
        {"a curve that never merges", 1, 10, [] { return One(Zigzag(300000)); }},
        {"its f(-x)", 1, 10,
         [] {
             auto g = Zigzag(300000);
             g->ShowJO = true;
             g->JOWidth = 1;
             return One(g);
         }},
        {"a series that never merges", 1, 10, [] { return One(SeriesGraph("sin(150000*n*x)", 0, 1, 1, -10, 10, 300000)); }},
        {"its roots, one a segment", 1, 10,
         [] {
             auto g = CrossingEverySegment(8000);
             g->ShowRoot = true;
             g->RootSize = 3;
             g->RootSymbol = Symbol::HollowCircle;
             return One(g);
         }},
        // A crosshair is two short lines: the result lines are most of it.
        {"its roots as crosshairs, one a segment", 1, 10,
         [] {
             auto g = CrossingEverySegment(20000);
             g->Show2DCurve = false;
             g->ShowRoot = true;
             g->RootSize = 3;
             g->RootSymbol = Symbol::Crosshair;
             return One(g);
         }},
        {"its maxima, minima and inflection points, one a segment", 1, 10,
         [] {
             auto g = CrossingEverySegment(8000);
             g->ShowMax = g->ShowMin = g->ShowGuai = true;
             g->MaxSize = g->MinSize = g->GuaiSize = 3;
             g->MaxSymbol = g->MinSymbol = g->GuaiSymbol = Symbol::HollowCircle;
             return One(g);
         }},
    };
    ExpectBeyondTheAllowance(rows);
}

// An ordinary curve with every analysis shown, however finely sampled, on
// machines of 2 and 4 GiB: let in by the estimate, and drawn whole within
// what the machine leaves. (At 1,666,665 segments, the most its six arrays
// hold, its sampling alone takes 194 MB at its peak: more than a 2 GiB
// machine leaves with its margin.)
TEST_F(DrawingMemory, AnOrdinaryCurveWithItsAnalysesIsLetInAndDrawn) {
    std::vector<Row> rows;
    for (const std::int32_t segments : {20000, 50000, 400000, 1666665})
        for (const auto& [name, machine] : {std::pair{"2 GiB", TwoGiBMachine}, std::pair{"4 GiB", FourGiBMachine}}) {
            if (segments > 400000 && machine == TwoGiBMachine) continue;
            rows.push_back({"y = sin(x) x, " + std::to_string(segments) + " segments, analyses, " + name, 1, 10,
                            [segments = segments] { return One(AnalysedCurve(segments)); }, machine});
        }
    ExpectWithinTheEstimate(rows);
}


} // namespace
