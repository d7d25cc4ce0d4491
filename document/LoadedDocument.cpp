#include "document/LoadedDocument.h"

#include "core/MemoryJudge.h"
#include "document/GraphLabels.h"
#include "document/TokenReader.h"

#include <limits>
#include <string>

void SetHeaderMode(LoadedDocument& doc, int mode) {
    struct ModeRow {
        std::int32_t kind;
        float roll, pitch, yaw;
    };
    // Modes 1..7: plane, space, strip, plane, strip, space, special graphs.
    static constexpr ModeRow kModes[] = {
        {1, 0, 0, 0}, {3, 0, -15, 45}, {2, 0, -15, 45}, {1, 0, 0, 0},
        {2, 0, -15, 45}, {3, 0, -15, 45}, {7, 0, 0, 0},
    };
    const ModeRow& m = kModes[mode - 1];
    doc.DocumentKind = m.kind;
    doc.RotRoll = m.roll;
    doc.RotPitch = m.pitch;
    doc.RotYaw = m.yaw;
}

void AppendGraph(LoadedDocument& doc, std::shared_ptr<Cls9> graph) {
    const std::int32_t id = graph->ID;
    if (!doc.IDs.insert(id).second) throw DocumentFormatError("the ID " + GraphKey(id) + " is repeated");
    if (doc.GraphIDCounter < id) {
        if (id == std::numeric_limits<std::int32_t>::max())
            throw DocumentFormatError("an ID leaves no room for the next graph");
        doc.GraphIDCounter = id + 1;
    }
    std::string label = DocumentRowLabel(doc.DocumentKind, *graph);
    doc.Rows.push_back(DocumentRow{std::move(graph), std::move(label)});
    doc.Memory.Count(doc.Rows.back());
}

namespace {

// The bytes a text takes beside its object (none while it fits in it).
std::int64_t TextHeapBytes(const std::string& text) {
    static const std::size_t inObject = std::string().capacity();
    return text.capacity() > inObject ? std::int64_t(text.capacity()) + 1 : 0;
}

} // namespace

std::int64_t ReadRowBytes(const DocumentRow& row) {
    const Cls9& g = *row.Graph;
    // The graph and its reference counts in one allocation; the rows' block
    // grows by doubling (twice a row at most), an ID's entry in the set.
    constexpr std::int64_t GraphObjectBytes = sizeof(Cls9) + 32;
    constexpr std::int64_t RowBytes = 2 * sizeof(DocumentRow) + 48;
    std::int64_t bytes = GraphObjectBytes + RowBytes + TextHeapBytes(row.Label);
    for (const std::string* text : {&g.ExpressX, &g.ExpressY, &g.ExpressZ, &g.NameS, &g.Exp2, &g.TexName})
        bytes += TextHeapBytes(*text);
    return bytes + g.VertTab3D.HeldBytes();
}

void ReadingMemory::Count(const DocumentRow& row) {
    const std::int64_t bytes = ReadRowBytes(row);
    made_ += bytes;
    MemoryJudge::Charge(bytes);
}
