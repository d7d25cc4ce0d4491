/*
 * Builds and reads the clipboard's graph text. Copy writes the document kind, one blank and the
 * graph's record; ReadClipboardGraphText first asks ClipboardAccepts about the leading kind token,
 * then reads the given number of records one after another from the same TokenReader, labels each
 * kept graph and counts it against memory as it is added.
 */
#include "document/ClipboardExchange.h"

#include "core/MemoryJudge.h"
#include "core/NumberText.h"
#include "document/GraphLabels.h"
#include "document/RecordFormat.h"
#include "document/RecordParse.h"
#include "document/TokenReader.h"

#include <memory>

std::string ClipboardGraphText(std::int32_t documentKind, Cls9& graph) {
    std::string text = LongText(documentKind) + ' ';
    switch (RecordKindOf(graph.GraphType)) {
    case RecordKind::Graph: text += graph.Save(); break;
    case RecordKind::Table: text += graph.SaveTable(); break;
    case RecordKind::None: break;
    }
    return text;
}

bool ClipboardAccepts(std::int32_t documentKind, std::string_view sourceToken) {
    const double source = ParseNumericPrefix(sourceToken);
    switch (documentKind) {
    // For example, a kind 1 document takes text copied from a kind 4 document, but not from kind
    // 2.
    case 1: return source == 1 || source == 4;
    case 2: return source == 2 || source == 5;
    case 3: return source == 3 || source == 6;
    case 7: return source == 7;
    default: return true;
    }
}

std::vector<DocumentRow> ReadClipboardGraphText(std::string_view text, std::int32_t documentKind,
                                                std::int32_t recordCount) {
    std::vector<DocumentRow> rows;
    // What the reading makes is judged as it goes.
    const MemoryJudge judge;
    ReadingMemory memory;
    TokenReader r(text, PastEnd::ReadsEmpty);
    // A refused text yields an empty list, read no further than its first token.
    if (!ClipboardAccepts(documentKind, r.Next())) return rows;
    // Skipped or refused records still use up one of the recordCount turns.
    for (std::int32_t k = 0; k < recordCount; ++k) {
        const auto type = RecordTypeAt(r);
        if (!type) continue;
        auto graph = std::make_shared<Cls9>();
        const PastedRecord read = RecordKindOf(*type) == RecordKind::Table ? ReadPastedTableRecord(r, *graph)
                                                                          : ReadPastedGraphRecord(r, *graph);
        if (read == PastedRecord::Refused) continue;
        std::string label = DocumentRowLabel(documentKind, *graph);
        rows.push_back(DocumentRow{std::move(graph), std::move(label)});
        // Counted after the push, so each kept row is judged as it arrives.
        memory.Count(rows.back());
    }
    return rows;
}
