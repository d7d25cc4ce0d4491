// The cost of judging a document's memory before it is opened: the estimate
// of every graph of a document of 10,001 graphs of many kinds (plane
// functions, surfaces with views beneath, vector fields, contours, points,
// animations, tables), as opening it asks for it. Nothing is sampled.
#include "core/Globals.h"
#include "graph/Cls9.h"
#include "render/GraphMemory.h"
#include "scene/Cls8.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::vector<std::shared_ptr<Cls9>> MixedGraphs(int n) {
    std::vector<std::shared_ptr<Cls9>> graphs;
    const std::int32_t kinds[] = {GraphType::Function2D, GraphType::Surface3D, GraphType::VectorField,
                                  GraphType::Contour,    GraphType::Point,     GraphType::Surface3DAnimation,
                                  GraphType::Table2D,    GraphType::Strip25D,  GraphType::Curve3D};
    for (int k = 0; k < n; ++k) {
        const std::int32_t kind = kinds[k % 9];
        auto g = Cls9::Init(k + 1, "g", kind, CoordType::Cartesian, "x", "y", "x*y", 40 + k % 7, 40 + k % 5, -1, 1,
                            -1, 1, FillStyle::TopToBottom, 255, 0, 0, 1, 1, Show::FilledSurface, Smoothness::Smooth);
        g->FunForm = k % 4 == 0 ? FunForm::Implicit : FunForm::Explicit;
        g->ShowContour = g->ShowVector = kind == GraphType::Surface3D;
        g->ContourLevel = 10;
        g->Animation = kind == GraphType::Surface3DAnimation;
        graphs.push_back(g);
    }
    return graphs;
}

void BM_EstimateDocument(benchmark::State& state) {
    const std::vector<std::shared_ptr<Cls9>> graphs = MixedGraphs(int(state.range(0)));
    const Cls8 shown;
    for (auto _ : state) {
        GraphMemory next(10);
        for (const auto& g : graphs) {
            next.AddShown(*g);
            next.AddSampled(*g);
        }
        benchmark::DoNotOptimize(MemoryAsked(GraphMemory(shown, 10), next));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EstimateDocument)->Arg(10001)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
