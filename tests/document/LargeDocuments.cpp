/*
 * Builds large and hostile inputs for the document tests. It makes filled graphs of the plane
 * kinds, a large table of distinct values, thousands of point graphs, texts of one-point table
 * records, and multi-megabyte byte strings that are no document. Graphs come from FilledGraph or
 * Cls9::Init and are then adjusted. Record texts come from each graph's own SaveTable, so they
 * follow the writer's format. TinyTablesDocument puts a header and a count before those records,
 * and LargeHostileDocuments passes its texts through FrameDocumentText.
 */
#include "tests/document/LargeDocuments.h"

#include "document/DocumentContainer.h"
#include "document/RecordFormat.h"
#include "graph/GraphEnums.h"
#include "tests/document/SampleDocuments.h"

std::shared_ptr<Cls9> LargestDistinctTable(std::int32_t id, std::int32_t rows, std::int32_t columns) {
    auto t = FilledGraph(id, GraphType::Table3D, 0, 0);
    t->NameS = "最大的 表";
    // StepU and StepV hold the last row and column index, so a table of rows by columns points
    // stores rows - 1 and columns - 1; at 201 by 201 both are 200.
    t->StepU = rows - 1;
    t->StepV = columns - 1;
    // k counts coordinates, not points, so the x, y and z of each point take three consecutive
    // values. Point (0,0) gets 0/7 - 8000, 1/7 - 8000 and 2/7 - 8000, and at 201 by 201 the last
    // of 121,203 values is about 9314.6.
    int k = 0;
    for (std::int32_t i = 0; i < rows; ++i)
        for (std::int32_t j = 0; j < columns; ++j) {
            Cls2& p = t->VertTab3D(i, j);
            // Distinct values, most of them needing every digit of a float.
            p.x = static_cast<float>(k++) / 7.0f - 8000.0f;
            p.y = static_cast<float>(k++) / 7.0f - 8000.0f;
            p.z = static_cast<float>(k++) / 7.0f - 8000.0f;
        }
    return t;
}

std::vector<std::shared_ptr<Cls9>> MixedPlaneGraphs(int count) {
    std::vector<std::shared_ptr<Cls9>> graphs;
    for (int id = 1; id <= count; ++id) {
        std::shared_ptr<Cls9> g;
        // The remainder picks the kind, so IDs cycle through the six cases. Of 60 graphs each kind
        // gets ten: ID 1 is animated parametric, ID 6 explicit.
        switch (id % 6) {
        case 0: g = FilledGraph(id, GraphType::Function2D, CoordType::PlaneCartesian, FunForm::Explicit); break;
        case 1:
            g = FilledGraph(id, GraphType::Function2DAnimation, CoordType::PlaneCartesian, FunForm::Parametric);
            g->Animation = true;
            // The parameter range grows with the ID, so each animated graph has its own; ID 7
            // gives -3.5 to 1.75.
            g->MinT = -0.5f * static_cast<float>(id);
            g->MaxT = 0.25f * static_cast<float>(id);
            break;
        case 2: g = FilledGraph(id, GraphType::ODE, CoordType::PlaneCartesian, FunForm::Explicit); break;
        case 3: g = FilledGraph(id, GraphType::Limit, CoordType::PlaneCartesian, FunForm::Explicit); break;
        case 4: g = FilledGraph(id, GraphType::Series, CoordType::PlaneCartesian, FunForm::Explicit); break;
        default:
            g = FilledGraph(id, GraphType::Table2D, 0, 0);
            g->StepU = 1;
            g->StepV = 9;
            // Only row 0 is filled, its ten points j = 0 to 9 matching StepV. For ID 5 and j = 3,
            // x is 5.375 and y is 5.
            for (int j = 0; j <= 9; ++j) {
                g->VertTab3D(0, j).x = static_cast<float>(id) + 0.125f * static_cast<float>(j);
                g->VertTab3D(0, j).y = static_cast<float>(id * j) / 3.0f;
            }
            break;
        }
        // Set after the switch, so it overrides whatever name FilledGraph gave; the name carries
        // the ID.
        g->NameS = "graph " + std::to_string(id);
        graphs.push_back(std::move(g));
    }
    return graphs;
}

std::vector<std::shared_ptr<Cls9>> ManyPoints(int count) {
    std::vector<std::shared_ptr<Cls9>> graphs;
    graphs.reserve(std::size_t(count));
    for (int id = 1; id <= count; ++id) {
        // id % 200 picks the column and id / 200 the row. ID 1 gives "-99/10" and "-25/5"; ID 200
        // gives "-100/10" and "-24/5".
        std::string x = std::to_string(id % 200 - 100);
        x += "/10";
        std::string y = std::to_string(id / 200 - 25);
        y += "/5";
        std::string name = std::to_string(id);
        name.insert(0, 1, 'P');
        graphs.push_back(Cls9::Init(id, name, GraphType::Point, CoordType::PlaneCartesian, x, y,
                                    "0", 1, 1, 0, 0, 0, 0, FillStyle::OneColor, 0, 0, 0, 1, 0, Show::FilledSurface,
                                    Smoothness::Smooth));
    }
    return graphs;
}

std::shared_ptr<Cls9> OnePointTable(std::int32_t id, std::int32_t type) {
    auto g = std::make_shared<Cls9>();
    g->GraphType = type;
    g->ID = id;
    g->StepU = 0;
    g->StepV = 0;
    g->VertTab3D(0, 0).x = float(id % 10);
    return g;
}

std::string TinyTableRecords(int count, std::int32_t type, const std::string& lastType) {
    std::string text;
    for (int id = 1; id <= count; ++id) {
        std::string record = OnePointTable(id, type)->SaveTable();
        // The first token of a table record is its type, ending at the first blank, and everything
        // from that blank on is kept. With lastType "99", "4 0 @t@ ..." becomes "99 0 @t@ ...".
        if (id == count && !lastType.empty()) record = lastType + record.substr(record.find(' '));
        // Every record, the last one included, is followed by a blank, so the closing "0" added by
        // TinyTablesDocument stands as a token of its own.
        text += record + ' ';
    }
    return text;
}

std::string TinyTablesDocument(int count, std::int32_t kind, std::int32_t type, const std::string& lastType) {
    // For a count of 2 the text is header, blank, "2", blank, two records each with its blank,
    // then "0".
    return std::string(DocumentHeaderFor(kind)) + " " + std::to_string(count) + " " +
           TinyTableRecords(count, type, lastType) + "0";
}

std::vector<LargeDocument> LargeDocuments() {
    return {
        {"table of 201 by 201", 3, {LargestDistinctTable(1)}},
        {"60 graphs", 1, MixedPlaneGraphs(60)},
    };
}

LargeDocument ManyGraphsDocument() { return {"10,001 points", 1, ManyPoints(10001)}; }

std::vector<HostileDocument> LargeHostileDocuments() {
    // 4 MiB is 4,194,304 bytes, which is over 65,535, so FrameDocumentText gives every text below
    // the long frame.
    constexpr std::size_t kBytes = 4 * 1024 * 1024;
    // Whole units are appended until the size reaches kBytes, so a text may pass kBytes by less
    // than one unit. "S71 1 " plus two-byte units lands on kBytes exactly.
    const auto repeated = [](std::string text, const std::string& unit) {
        while (text.size() < kBytes) text += unit;
        return text;
    };
    std::string noise(kBytes, '\0');
    // The fixed seed makes the noise the same on every run. Each byte is the top 8 bits of a
    // 32-bit state advanced by multiply-and-add, wrapping modulo 2^32.
    std::uint32_t state = 12345;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return {
        {"blanks after the count", FrameDocumentText("S71 1" + std::string(kBytes, ' '))},
        {"one-letter tokens", FrameDocumentText(repeated("S71 1 ", "x "))},
        {"zeros under a count of 9000", FrameDocumentText(repeated("S71 9000 ", "0 "))},
        {"zeros under a count of two million", FrameDocumentText(repeated("S71 2000000 ", "0 "))},
        {"random bytes", FrameDocumentText(noise)},
        {"NUL bytes", FrameDocumentText(std::string(kBytes, '\0'))},
    };
}
