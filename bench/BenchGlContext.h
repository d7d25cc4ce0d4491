#pragma once
// The main of the benchmarks that draw: a current GL context of the drawing
// area's format on an offscreen surface, then the benchmarks.
#include "bench/OffscreenGlContext.h"
#include "platform/GlFormat.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

inline int RunBenchmarksWithGlContext(int argc, char** argv) {
    InstallDrawingSurfaceFormat();
    QGuiApplication app(argc, argv);
    const OffscreenGlContext context;
    if (!context.Made()) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
