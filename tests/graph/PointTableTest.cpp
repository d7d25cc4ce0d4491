// The table points of a graph: every element of 0..200 x 0..200 keeps its
// point whatever order the elements are written in, and a table takes memory
// for the rows and columns it holds, not for the whole grid.
#include "core/Errors.h"
#include "graph/Cls9.h"
#include "graph/PointTable.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Element = std::pair<std::int64_t, std::int64_t>;

// The elements of rows 0..lastRow and columns 0..lastColumn, row by row (as
// the reader, the table dialogs and the copy write them) or column by column.
std::vector<Element> RowByRow(std::int64_t lastRow, std::int64_t lastColumn) {
    std::vector<Element> out;
    for (std::int64_t u = 0; u <= lastRow; ++u)
        for (std::int64_t v = 0; v <= lastColumn; ++v) out.push_back({u, v});
    return out;
}
std::vector<Element> ColumnByColumn(std::int64_t lastRow, std::int64_t lastColumn) {
    std::vector<Element> out;
    for (std::int64_t v = 0; v <= lastColumn; ++v)
        for (std::int64_t u = 0; u <= lastRow; ++u) out.push_back({u, v});
    return out;
}
std::vector<Element> Joined(std::vector<Element> first, const std::vector<Element>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The elements of the table that hold a point.
std::size_t FilledElements(const PointTable& t) {
    std::size_t n = 0;
    for (std::int64_t u = 0; u <= PointTable::Upper; ++u)
        for (std::int64_t v = 0; v <= PointTable::Upper; ++v) n += t.Find(u, v) != nullptr ? 1 : 0;
    return n;
}

bool RaisesSubscriptError(const std::function<void()>& action) {
    try {
        action();
    } catch (const RaisedError& e) {
        return e.Number() == ErrNo::Subscript;
    }
    return false;
}

// Bytes the heap has handed out and not had back. The address sanitizer
// serves every allocation from its own heap, where the C library's counts
// stay at 0; it keeps a count of its own.
#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
std::int64_t HeapBytes() { return std::int64_t(__sanitizer_get_current_allocated_bytes()); }
#else
std::int64_t HeapBytes() { return std::int64_t(mallinfo2().uordblks); }
#endif

// Elements written in any order, and again later beyond what the table held
// (a table edited to more rows or columns), keep the point each was given:
// the same object, with its coordinates; elements never written stay empty.
TEST(PointTable, ElementsKeepTheirPointsInAnyOrderOfWriting) {
    struct Case {
        const char* name;
        std::vector<Element> writes;
    };
    std::vector<Element> scattered = {{200, 200}, {0, 0}, {100, 5}, {5, 100}, {200, 0}, {0, 200}};
    for (std::int64_t k = 0; k <= 200; k += 7) scattered.push_back({k, 200 - k});
    const Case cases[] = {
        {"one column", RowByRow(200, 0)},
        {"one row", RowByRow(0, 200)},
        {"the whole grid row by row", RowByRow(200, 200)},
        {"the whole grid column by column", ColumnByColumn(200, 200)},
        {"a column, then widened to the whole grid", Joined(RowByRow(200, 0), RowByRow(200, 200))},
        {"a row, then deepened to 50 rows", Joined(RowByRow(0, 200), RowByRow(49, 200))},
        {"a small table grown both ways, column by column", Joined(RowByRow(3, 2), ColumnByColumn(120, 80))},
        {"scattered elements, the far corner first", scattered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointTable t;
        std::map<Element, Cls2*> points;
        for (std::size_t k = 0; k < c.writes.size(); ++k) {
            const auto [u, v] = c.writes[k];
            const auto found = points.find({u, v});
            if (found != points.end()) {
                // Written before: the same point is read again.
                ASSERT_EQ(&t(u, v), found->second) << u << ", " << v;
                continue;
            }
            ASSERT_EQ(t.Find(u, v), nullptr) << u << ", " << v;
            Cls2* p = nullptr;
            if (k % 2 == 0) {
                p = &t(u, v); // a read creates the point
            } else {
                auto given = std::make_shared<Cls2>();
                p = given.get();
                t.Set(u, v, std::move(given));
            }
            p->x = float(u);
            p->y = float(v);
            points[{u, v}] = p;
        }
        for (const auto& [at, p] : points) {
            ASSERT_EQ(t.Find(at.first, at.second), p) << at.first << ", " << at.second;
            EXPECT_EQ(p->x, float(at.first));
            EXPECT_EQ(p->y, float(at.second));
            EXPECT_EQ(t.Get(at.first, at.second).get(), p);
        }
        EXPECT_EQ(FilledElements(t), points.size());
    }
}

// An index outside 0..200 raises the subscript error, on a read and on a
// set, and changes nothing: the points held stay, no element is filled.
TEST(PointTable, IndexesOutsideTheGridRaiseAndChangeNothing) {
    PointTable t;
    Cls2& kept = t(3, 4);
    kept.x = 7;
    const std::vector<Element> outside = {{201, 0},  {0, 201},  {-1, 0},           {0, -1},
                                          {201, 201}, {-1, 300}, {INT64_MAX, 0},    {0, INT64_MIN}};
    for (const auto& [u, v] : outside) {
        SCOPED_TRACE(testing::Message() << u << ", " << v);
        EXPECT_TRUE(RaisesSubscriptError([&] { (void)t(u, v); }));
        EXPECT_TRUE(RaisesSubscriptError([&] { (void)t.Get(u, v); }));
        EXPECT_TRUE(RaisesSubscriptError([&] { t.Set(u, v, std::make_shared<Cls2>()); }));
        EXPECT_EQ(t.Find(u, v), nullptr);
    }
    EXPECT_EQ(FilledElements(t), 1u);
    EXPECT_EQ(t.Find(3, 4), &kept);
    EXPECT_EQ(kept.x, 7.0f);
    // An empty reference set in empties the element; a read fills it anew.
    t.Set(3, 4, nullptr);
    EXPECT_EQ(t.Find(3, 4), nullptr);
    EXPECT_EQ(t(3, 4).x, 0.0f);
}

// The heap a table of the given rows and columns takes, its points
// included, written row by row as the reader writes it; and what a copy of
// it (TabEqualTo, sharing the points) takes besides. A point takes some 64
// bytes (the point and its count) and its reference 16; a table of 201
// points that took a row of 201 elements for each of its rows took 650 KB.
// Measured over some 40,000 points in as many tables as that makes, so that
// the blocks the heap keeps aside for reuse do not count.
TEST(PointTable, MemoryFollowsThePointsHeld) {
    struct Case {
        const char* name;
        std::int32_t graphType, stepU, stepV;
        std::int64_t lastRow, lastColumn;
    };
    const Case cases[] = {
        {"a surface table of one column", GraphType::Table3D, 200, 0, 200, 0},
        {"a surface table of one row", GraphType::Table3D, 0, 200, 0, 200},
        {"a plane table of 201 points", GraphType::Table2D, 1, 200, 0, 200},
        {"a surface table of 11 x 11", GraphType::Table3D, 10, 10, 10, 10},
        {"the whole grid", GraphType::Table3D, 200, 200, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t points = (c.lastRow + 1) * (c.lastColumn + 1);
        const std::size_t count = std::size_t(std::max<std::int64_t>(1, 40'000 / points));
        std::vector<Cls9> sources(count), copies(count);
        const std::vector<Element> writes = RowByRow(c.lastRow, c.lastColumn);
        const std::int64_t before = HeapBytes();
        for (Cls9& g : sources) {
            g.GraphType = c.graphType;
            g.StepU = c.stepU;
            g.StepV = c.stepV;
            for (const auto& [u, v] : writes) g.VertTab3D(u, v).x = float(u + v);
        }
        const std::int64_t table = (HeapBytes() - before) / std::int64_t(count);
        // At least the references: the measure sees the tables at all.
        EXPECT_GE(table, points * 16) << table << " bytes for " << points << " points";
        EXPECT_LE(table, points * 100) << table << " bytes for " << points << " points";

        const std::int64_t beforeCopies = HeapBytes();
        for (std::size_t k = 0; k < count; ++k) copies[k].TabEqualTo(sources[k]);
        const std::int64_t copy = (HeapBytes() - beforeCopies) / std::int64_t(count);
        EXPECT_LE(copy, points * 32) << copy << " bytes for a copy of " << points << " points";
        EXPECT_EQ(copies[0].VertTab3D.Find(c.lastRow, c.lastColumn),
                  sources[0].VertTab3D.Find(c.lastRow, c.lastColumn));
    }
}

} // namespace
