/*
 * Turns document text (given whole, as framed file bytes or streamed from a source) into a
 * LoadedDocument. The first token picks the header, and the header's generation chooses the record
 * reader. Every graph read is appended and charged to memory as it is made, and reading starts
 * from a copy of the current axes.
 */
#include "document/DocumentReader.h"

#include "core/MemoryJudge.h"
#include "document/DocumentContainer.h"
#include "document/OldDocumentReaders.h"
#include "document/RecordParse.h"

// Generations 3..7 share one layout: the header's mode, a record count, that many table or graph
// records, and the axes record last.
void ReadGenerations3To7(TokenReader& r, const DocumentHeader& header, LoadedDocument& doc) {
    SetHeaderMode(doc, header.Mode);
    const std::int32_t count = ReadRecordCount(r);
    for (std::int32_t i = 1; i <= count; ++i) {
        const auto type = RecordTypeAt(r);
        if (!type) r.Fail("the record's first token names no graph type");
        auto graph = std::make_shared<Cls9>();
        if (RecordKindOf(*type) == RecordKind::Table) {
            ReadTableRecord(r, header.Generation, *graph);
        } else {
            // Only an animated record returns values, so the last animated record's frame count
            // and speed are the ones kept.
            if (auto animation = ReadGraphRecord(r, header.Generation, *graph)) doc.Animation = animation;
            doc.FillsAnimationBoxes = true;
        }
        AppendGraph(doc, std::move(graph));
    }
    ReadAxesRecord(r, header.Generation, doc.Axes);
}

namespace {

LoadedDocument ReadDocument(TokenReader& r, const Cls3& currentAxes) {
    // No header has more than three characters: a longer first token is not
    // read to its end.
    const auto token = r.PeekShort(3);
    const auto header = token ? ParseDocumentHeader(*token) : std::nullopt;
    if (!header) r.Fail("unknown document header");
    r.Next();
    // What the reading makes is judged as it goes.
    const MemoryJudge judge;
    LoadedDocument doc;
    doc.Axes = currentAxes;
    switch (header->Generation) {
    case 0: ReadGeneration0(r, *header, doc); break;
    case 1:
    case 2: ReadGenerations1And2(r, *header, doc); break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: ReadGenerations3To7(r, *header, doc); break;
    }
    return doc;
}

} // namespace

LoadedDocument ReadDocumentText(std::string_view text, const Cls3& currentAxes) {
    TokenReader r(text);
    return ReadDocument(r, currentAxes);
}

LoadedDocument ReadDocumentBytes(std::string_view fileBytes, const Cls3& currentAxes) {
    // File bytes lose their framing first and are read as GBK, and reading past the end fails.
    TokenReader r(UnframeDocumentText(fileBytes), PastEnd::Fails, TextEncoding::Gbk);
    return ReadDocument(r, currentAxes);
}

LoadedDocument ReadDocumentFrom(std::size_t textBytes, TextBytesSource source, const Cls3& currentAxes) {
    TokenReader r(textBytes, std::move(source), PastEnd::Fails, TextEncoding::Gbk);
    return ReadDocument(r, currentAxes);
}
