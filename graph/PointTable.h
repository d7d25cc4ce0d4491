#pragma once
// The points of a table graph: a grid (0..200, 0..200) of shared point
// references, every element empty at first. Reading an empty element creates
// a point with the Cls2 defaults there, so a read never yields an empty
// reference. Indexes outside 0..200 raise the subscript error (9).
//
// Storage: one row-major block that spans the rows and columns written so
// far (nothing for a table never written), grown by half again in the
// direction an element beyond it is written, so a table's memory follows the
// points it holds either way: a column of 201 points takes 201 elements, not
// 201 rows of the grid. Points are held by reference and never move; only
// the block does.
#include "graph/Cls2.h"

#include <cstdint>
#include <memory>

class PointTable {
public:
    static constexpr std::int32_t Upper = 200;

    PointTable() = default;
    PointTable(const PointTable&) = delete;
    PointTable& operator=(const PointTable&) = delete;

    // The stored point, created when the element is empty.
    Cls2& operator()(std::int64_t u, std::int64_t v) { return *Filled(u, v); }
    // The stored reference, created when the element is empty.
    Cls2Ptr Get(std::int64_t u, std::int64_t v);
    // Stores the given reference (an empty one empties the element).
    void Set(std::int64_t u, std::int64_t v, Cls2Ptr point);
    // The stored point or nullptr, creating nothing; nullptr also for an index
    // outside 0..200.
    Cls2* Find(std::int64_t u, std::int64_t v) const noexcept;

    // The bytes the table holds: its block of references and the points in
    // it (a point is counted at every element that holds it).
    std::int64_t HeldBytes() const noexcept;

    // Holds the points `from` holds, at the same elements (the same point
    // objects, in a block of its own): what this table held goes.
    void ShareAll(const PointTable& from);
    // Exchanges the two tables' points without asking for memory.
    void Swap(PointTable& other) noexcept;

    static bool InRange(std::int64_t u, std::int64_t v) noexcept {
        return u >= 0 && u <= Upper && v >= 0 && v <= Upper;
    }

private:
    static constexpr std::int32_t Side = Upper + 1;
    // The element (u, v), the block grown to reach it; raises the subscript
    // error outside 0..200.
    Cls2Ptr& Cell(std::int64_t u, std::int64_t v);
    // The element (u, v), a new point made there when it is empty.
    Cls2Ptr& Filled(std::int64_t u, std::int64_t v);
    // Lays the elements out in a block of `rows` by `columns`, each kept at
    // its (u, v). The new block is allocated before anything moves, so a
    // failed allocation leaves the table as it was.
    void Respan(std::int32_t rows, std::int32_t columns);

    // rows_ × columns_ references, row u at u * columns_.
    std::unique_ptr<Cls2Ptr[]> cells_;
    std::int32_t rows_ = 0;
    std::int32_t columns_ = 0;
};
