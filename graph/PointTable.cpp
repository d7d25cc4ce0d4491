#include "graph/PointTable.h"

#include "core/Errors.h"

#include <algorithm>
#include <utility>

namespace {

// The side a block grows to so that it reaches index `need`: half as much
// again as it had (at least `need` + 1, at most the grid's side), so filling
// a table element by element moves each reference a few times only.
std::int32_t GrownSide(std::int32_t had, std::int64_t need, std::int32_t side) {
    return std::int32_t(std::min<std::int64_t>(side, std::max<std::int64_t>(need + 1, had + had / 2)));
}

} // namespace

void PointTable::Respan(std::int32_t rows, std::int32_t columns) {
    auto cells = std::make_unique<Cls2Ptr[]>(std::size_t(rows) * std::size_t(columns));
    for (std::int32_t u = 0; u < rows_; ++u)
        std::move(&cells_[std::size_t(u) * columns_], &cells_[std::size_t(u) * columns_] + columns_,
                  &cells[std::size_t(u) * columns]);
    cells_ = std::move(cells);
    rows_ = rows;
    columns_ = columns;
}

Cls2Ptr& PointTable::Cell(std::int64_t u, std::int64_t v) {
    if (!InRange(u, v)) RaiseSubscriptError();
    if (u >= rows_ || v >= columns_)
        Respan(u < rows_ ? rows_ : GrownSide(rows_, u, Side), v < columns_ ? columns_ : GrownSide(columns_, v, Side));
    return cells_[std::size_t(u) * columns_ + std::size_t(v)];
}

Cls2Ptr& PointTable::Filled(std::int64_t u, std::int64_t v) {
    Cls2Ptr& cell = Cell(u, v);
    if (!cell) cell = std::make_shared<Cls2>();
    return cell;
}

void PointTable::ShareAll(const PointTable& from) {
    if (&from == this) return;
    const std::size_t cells = std::size_t(from.rows_) * std::size_t(from.columns_);
    auto block = cells == 0 ? nullptr : std::make_unique<Cls2Ptr[]>(cells);
    std::copy(from.cells_.get(), from.cells_.get() + cells, block.get());
    cells_ = std::move(block);
    rows_ = from.rows_;
    columns_ = from.columns_;
}

void PointTable::Swap(PointTable& other) noexcept {
    cells_.swap(other.cells_);
    std::swap(rows_, other.rows_);
    std::swap(columns_, other.columns_);
}

Cls2Ptr PointTable::Get(std::int64_t u, std::int64_t v) { return Filled(u, v); }

void PointTable::Set(std::int64_t u, std::int64_t v, Cls2Ptr point) { Cell(u, v) = std::move(point); }

Cls2* PointTable::Find(std::int64_t u, std::int64_t v) const noexcept {
    if (u < 0 || u >= rows_ || v < 0 || v >= columns_) return nullptr;
    return cells_[std::size_t(u) * columns_ + std::size_t(v)].get();
}

std::int64_t PointTable::HeldBytes() const noexcept {
    const std::size_t cells = std::size_t(rows_) * std::size_t(columns_);
    std::int64_t points = 0;
    for (std::size_t k = 0; k < cells; ++k)
        if (cells_[k]) ++points;
    // A point is made with its reference counts in one allocation
    // (make_shared), with the allocator's header, in steps of 16 bytes: 64.
    constexpr std::int64_t PointBytes = (sizeof(Cls2) + 32 + 15) / 16 * 16;
    return std::int64_t(cells * sizeof(Cls2Ptr)) + points * PointBytes;
}
