#pragma once
// A surface folding at every cell of its n x n grid: its quads, tall as the
// view, bin into most tiles (as bench/memory_documents' folded_surface, whose
// grid is 1824 x 1824).
#include "graph/Cls9.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

inline std::shared_ptr<Cls9> FoldedSurface(std::int32_t n) {
    const std::string z = "80*sin(" + std::to_string(std::lround(2865.0 * n / 1824)) + "*x)";
    auto g = Cls9::Init(1, "s", GraphType::Surface3D, CoordType::Cartesian, "x", "y", z, n, n, -3, 3, -3, 3,
                        FillStyle::TopToBottom, 255, 0xFF0000, 0, 1, 1, Show::FilledSurface, Smoothness::Smooth);
    g->FunForm = FunForm::Explicit;
    return g;
}
