// A reading judges the memory of the graphs it makes as it makes them: a file
// of many tiny records, whose graphs take far more than its bytes, is refused
// with the memory message part of the way through, not read to its end; the
// paste's reading does the same.
#include "core/Errors.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "document/ClipboardExchange.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFile.h"
#include "document/DocumentReader.h"
#include "graph/GraphEnums.h"
#include "tests/document/DocumentFileBytes.h"
#include "tests/document/LargeDocuments.h"
#include "tests/support/RecordingServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr std::int64_t Step = MemoryJudge::Step;

// A source of `text` that counts the bytes it gave.
struct CountedSource {
    std::string_view text;
    std::size_t given = 0;
    TextBytesSource Source() {
        return [this](char* into, std::size_t most) {
            const std::size_t n = std::min(most, text.size() - given);
            std::memcpy(into, text.data() + given, n);
            given += n;
            return n;
        };
    }
};

constexpr int Records = 40000;

// Judged after every 16 MiB of graphs made: with less room than that left,
// the reading stops at its first judgement, about 4,700 one-point tables in,
// having read a fraction of the text; with just more room it reads every
// record, judging again after every 16 MiB. One such graph holds some 3.4 KB,
// a few dozen times its record's bytes.
TEST(ReadingMemory, ADocumentOfManyTinyGraphsIsJudgedAsItIsRead) {
    const std::string text = TinyTablesDocument(Records);
    const std::int64_t rowBytes = ReadRowBytes(DocumentRow{OnePointTable(1), "二维表数据图形: "});
    ASSERT_GT(rowBytes * Records, 4 * Step);
    ASSERT_LT(text.size(), std::size_t(rowBytes * Records / 20));

    const struct {
        const char* what;
        std::int64_t room;
        bool read;
    } cases[] = {
        {"less room than a step", Step - 1, false},
        {"a step's room, and a little more", Step + 64 * 1024, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(c.room));
        CountedSource source{text};
        if (!c.read) {
            EXPECT_THROW(ReadDocumentFrom(text.size(), source.Source(), Cls3{}), std::bad_alloc);
            // Once for the reading's reserve as it begins, once at the first judgement.
            EXPECT_EQ(memory.asked, 2);
            // The first judgement comes after Step / rowBytes records: the
            // reader has read little more than their text.
            EXPECT_LT(source.given, text.size() / 4) << source.given << " of " << text.size() << " bytes";
            continue;
        }
        const LoadedDocument doc = ReadDocumentFrom(text.size(), source.Source(), Cls3{});
        EXPECT_EQ(source.given, text.size());
        ASSERT_EQ(doc.Rows.size(), std::size_t(Records));
        EXPECT_EQ(doc.Memory.Made(), rowBytes * Records);
        // The reserve asked as the reading begins, then one judgement for
        // every step made (a judgement takes the step and the rest of the
        // record that passed it).
        EXPECT_GE(memory.asked - 1, doc.Memory.Made() / Step - 1);
        EXPECT_LE(memory.asked - 1, doc.Memory.Made() / Step);
        EXPECT_GE(memory.asked - 1, 4);
    }
}

// Every reader appends its graphs through AppendGraph, which counts them: a
// generation-3 document of point graphs is judged the same way.
TEST(ReadingMemory, EveryGenerationsGraphsAreCounted) {
    std::string text = "S31 " + std::to_string(Records) + " ";
    for (int id = 1; id <= Records; ++id)
        text += "7 " + std::to_string(id) + " p 1 x y z 5 6 1 2 3 4 0 0 0 0 0 0 0 0 0 3 0 0 2 1 0 0 7 ";
    text += "0";
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(Step - 1));
    CountedSource source{text};
    EXPECT_THROW(ReadDocumentFrom(text.size(), source.Source(), Cls3{}), std::bad_alloc);
    // The reserve as the reading begins, and its first judgement.
    EXPECT_EQ(memory.asked, 2);
    EXPECT_LT(source.given, text.size() / 4);

    // AppendGraph alone, as the oldest readers use it, within a reading's judge.
    const MemoryJudge judge;
    LoadedDocument doc;
    int appended = 0;
    bool refused = false;
    try {
        while (appended < Records) AppendGraph(doc, OnePointTable(++appended));
    } catch (const std::bad_alloc&) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(memory.asked, 4);
    EXPECT_GE(doc.Memory.Made(), Step);
    EXPECT_EQ(std::int64_t(doc.Rows.size()), appended);
}

// What a row is counted at: the graph object, its texts and its table points
// (some 80 bytes a point, in the block the table spans), and the row.
TEST(ReadingMemory, ARowCountsItsGraphTextsAndTablePoints) {
    const std::int64_t object = sizeof(Cls9);
    const auto row = [](std::shared_ptr<Cls9> g) { return DocumentRow{std::move(g), "r"}; };
    const auto table = [](std::int32_t rows, std::int32_t columns) {
        auto g = OnePointTable(1);
        g->StepU = rows - 1;
        g->StepV = columns - 1;
        for (std::int32_t i = 0; i < rows; ++i)
            for (std::int32_t j = 0; j < columns; ++j) g->VertTab3D(i, j).y = 1;
        return g;
    };
    auto texts = OnePointTable(1);
    texts->NameS.assign(100000, 'n');
    texts->ExpressY.assign(50000, 'y');
    texts->TexName.assign(30000, 't');
    const struct {
        const char* what;
        DocumentRow row;
        std::int64_t least, most;
    } cases[] = {
        {"one point", row(OnePointTable(1)), object + 80, object + 1024},
        {"201 x 201 points", row(table(201, 201)), object + 201 * 201 * 80, object + 201 * 201 * 96 + 1024},
        {"a column of 201 points", row(table(201, 1)), object + 201 * 80, object + 201 * 96 + 1024},
        {"a row of 201 points", row(table(1, 201)), object + 201 * 80, object + 201 * 96 + 1024},
        {"long texts", row(texts), object + 180000, object + 181024},
        {"a long label", DocumentRow{OnePointTable(1), std::string(70000, 'l')}, object + 70000, object + 71024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t bytes = ReadRowBytes(c.row);
        EXPECT_GE(bytes, c.least);
        EXPECT_LE(bytes, c.most);
    }
}

class ReadingMemoryFile : public ::testing::Test {
protected:
    std::string Write(const std::string& text) {
        const QString path = dir_.filePath("tiny.pgp");
        WriteBytes(path, FrameDocumentText(text));
        return path.toStdString();
    }
    QTemporaryDir dir_;
    RecordingMessageBox box;
};

// Opened from a file, the reading that stops says the one memory message
// and gives nothing. A file damaged at its last record shows that it stopped
// before the end: with room, reading it to the end finds the damage.
TEST_F(ReadingMemoryFile, AFileRefusedWhileItIsReadShowsTheMemoryMessageAlone) {
    const struct {
        const char* what;
        std::string lastType;
        std::int64_t room;
        std::string message; // empty: it opens
    } cases[] = {
        {"well-formed, little room", "", Step - 1, OutOfMemoryText()},
        {"damaged at its end, little room", "99", Step - 1, OutOfMemoryText()},
        {"damaged at its end, room", "99", 512 * 1024 * 1024, "文件格式不正确。"},
        {"well-formed, room", "", 512 * 1024 * 1024, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Write(TinyTablesDocument(Records, 1, GraphType::Table2D, c.lastType));
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(c.room));
        box.Clear();
        const std::optional<LoadedDocument> doc = LoadDocument(path, Cls3{});
        if (c.message.empty()) {
            EXPECT_EQ(box.Count(), 0u);
            ASSERT_TRUE(doc.has_value());
            EXPECT_EQ(doc->Rows.size(), std::size_t(Records));
            continue;
        }
        EXPECT_FALSE(doc.has_value());
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, c.message);
        EXPECT_EQ(box.Last().title, "出错");
        EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
    }
}

// The paste's reading judges its graphs as the document reader does: as many
// records as the clipboard's count names, refused with std::bad_alloc (the
// window says the memory message) where they would not fit.
TEST(ReadingMemory, APasteOfManyTinyGraphsIsJudgedAsItIsRead) {
    const std::string text = "1 " + TinyTableRecords(Records);
    {
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(Step - 1));
        EXPECT_THROW(ReadClipboardGraphText(text, 1, Records), std::bad_alloc);
        // The reserve as the reading begins, and its first judgement.
        EXPECT_EQ(memory.asked, 2);
    }
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(Step + 64 * 1024));
    const std::vector<DocumentRow> rows = ReadClipboardGraphText(text, 1, Records);
    EXPECT_EQ(rows.size(), std::size_t(Records));
    EXPECT_GE(memory.asked, 4);
    // One record, as Copy puts it there, is far below a step: not judged
    // (only its reserve asked as the reading begins).
    memory.asked = 0;
    EXPECT_EQ(ReadClipboardGraphText(text, 1, 1).size(), 1u);
    EXPECT_EQ(memory.asked, 1);
}

} // namespace
