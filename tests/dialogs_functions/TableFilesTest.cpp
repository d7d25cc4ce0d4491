// Table text files: the texts the three formats write, the tokens a file
// reads as, and 导出... / 导入... in the three table dialogs with the file
// dialog scripted and real files on disk (GBK).
#include "core/GbkCodec.h"
#include "core/Globals.h"
#include "dialogs/FormControls.h"
#include "dialogs/functions/TableDialogParts.h"
#include "dialogs/functions/TableFiles.h"
#include "dialogs/functions/TableGrid.h"
#include "dialogs/functions/frmF10.h"
#include "dialogs/functions/frmF11.h"
#include "dialogs/functions/frmF12.h"
#include "tests/dialogs_functions/GraphDialogFixture.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/UnreadableNames.h"

#include <QDir>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

// The message expected when a token is longer than an import accepts.
const char* const TooLong = ImportedItemTooLongMessage.c_str();

// Concatenates text times times. Repeated("数", 1000) is 1,000 characters: 3,000 bytes of UTF-8, or
// 2,000 once written as GBK.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += text;
    return out;
}

// The peak resident memory of this process since the last ResetPeakMemory, in
// bytes; -1 when the system does not tell.
std::int64_t PeakMemory() {
    // Reads the VmHWM line of /proc/self/status (Linux's peak resident size, in kB) and converts
    // it to bytes, so "VmHWM:   2048 kB" gives 2,097,152. Where the file is missing, the loop
    // reads nothing and -1 is returned.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    return -1;
}
// Makes the peak the present resident memory; false when the system cannot.
bool ResetPeakMemory() {
    // Writing 5 to /proc/self/clear_refs resets the peak resident size on Linux. Where the file
    // cannot be opened or written, the stream fails, and that becomes false.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

// D2 writes "D2 count", one line per row with its cells joined by a blank, and a closing empty
// line. Five empty rows therefore give five lines of one blank each. D25 wraps the same text in
// quotes. D3 uses TABs, two counts, and writes cells as they are, quotes and blanks included.
TEST(TableFileText, EachFormatFramesItsRows) {
    EXPECT_EQ(TableFileText(TableFormat::D2, {5}, {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}),
              "D2 5\r\n \r\n \r\n \r\n \r\n \r\n\r\n");
    EXPECT_EQ(TableFileText(TableFormat::D2, {2}, {{"1", "2"}, {"3", "4"}}), "D2 2\r\n1 2\r\n3 4\r\n\r\n");
    EXPECT_EQ(TableFileText(TableFormat::D25, {2}, {{"1", "2"}, {"3", "4"}}), "\"D25 2\r\n1 2\r\n3 4\r\n\"\r\n");
    EXPECT_EQ(TableFileText(TableFormat::D3, {1, 2}, {{"1", "2", "3"}, {"a\"b", "1 5", "6"}}),
              "\"D3\t1\t2\r\n1\t2\t3\r\na\"b\t1 5\t6\r\n\"\r\n");
}

// Each line end (CR LF, lone LF or lone CR) separates tokens like a blank or TAB. A last line with
// no line end reads as if it had one, so every list ends in one empty token. CR CR LF is a lone CR
// followed by CR LF, which leaves an empty token between them.
TEST(TableFileTokens, LinesJoinedAndSplitAtBlanksAndTabs) {
    struct Case {
        const char* what;
        std::string text;
        Tokens tokens;
    };
    const Case cases[] = {
        {"CR LF", "D2 2\r\n1 2\r\n", {"D2", "2", "1", "2", ""}},
        {"lone LF", "D2 2\n1 2\n", {"D2", "2", "1", "2", ""}},
        {"lone CR", "D2 2\r1 2\r", {"D2", "2", "1", "2", ""}},
        {"no last line end", "D2 2\r\n1 2", {"D2", "2", "1", "2", ""}},
        {"two blanks store an empty token", "D2  5\r\n", {"D2", "", "5", ""}},
        {"an empty line is one empty token", "D2 2\r\n1 2\r\n\r\n3 4\r\n", {"D2", "2", "1", "2", "", "3", "4", ""}},
        {"TABs and the closing quote", "\"D3\t1\t1\r\n1\t2\t3\r\n\"\r\n", {"\"D3", "1", "1", "1", "2", "3", "\"", ""}},
        {"CR CR LF is an empty line", "a\r\r\nb", {"a", "", "b", ""}},
        {"empty", "", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(TableFileTokens(c.text), c.tokens) << c.what;
}

// Only the end of the first token decides the format, and case matters. "xxD2" is a D2 header,
// "D25" matches D25 with or without its quote, and "d2" matches nothing.
TEST(TableFileHeader, OnlyTheEndOfTheFirstTokenCounts) {
    struct Case {
        const char* token;
        bool d2, d25, d3;
    };
    const Case cases[] = {
        {"D2", true, false, false},   {"\"D25", false, true, false}, {"\"D3", false, false, true},
        {"xxD2", true, false, false}, {"D25", false, true, false},   {"d2", false, false, false},
        {"2", false, false, false},   {"", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableFileHeaderMatches(TableFormat::D2, c.token), c.d2) << c.token;
        EXPECT_EQ(TableFileHeaderMatches(TableFormat::D25, c.token), c.d25) << c.token;
        EXPECT_EQ(TableFileHeaderMatches(TableFormat::D3, c.token), c.d3) << c.token;
    }
}

class TableFileDialogs : public GraphDialogTest {
protected:
    std::string Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
    // Converts the UTF-8 test text to GBK bytes before writing, so the dialogs read files as
    // users' GBK files would be.
    void Write(const char* name, const std::string& utf8) const {
        QFile f(QString::fromStdString(Path(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string bytes = Utf8ToGbkLenient(utf8);
        f.write(bytes.data(), qint64(bytes.size()));
    }
    // Returns the file's raw bytes, with no conversion, for byte-exact comparisons.
    std::string Read(const char* name) const {
        QFile f(QString::fromStdString(Path(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }
    // The data rows' cells of a grid, row by row.
    static std::vector<Tokens> Cells(const TableGrid& g) {
        std::vector<Tokens> rows;
        for (int r = 1; r <= g.DataRows(); ++r) {
            Tokens& row = rows.emplace_back();
            for (int c = 1; c <= g.DataColumns(); ++c) row.push_back(g.CellText(r, c));
        }
        return rows;
    }
    template <class Form>
    Form& Open() {
        Form& f = Form::Get();
        f.show();
        return f;
    }
    // Scripts the file dialog to return the path, then clicks Command1, the import button. Export
    // does the same with Command2.
    void Import(QWidget* form, const char* name) {
        files.Choose(Path(name));
        Click(form, "Command1");
    }
    // An import's message: none for "", else the refusal (title "出错", exclamation icon).
    void ExpectImportMessage(const char* message) const {
        if (*message == '\0') {
            EXPECT_EQ(box.Count(), 0u);
            return;
        }
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, message);
        EXPECT_EQ(box.Last().title, "出错");
        EXPECT_EQ(box.Last().icon, MsgIcon::Exclamation);
    }
    void Export(QWidget* form, const char* name) {
        files.Choose(Path(name));
        Click(form, "Command2");
    }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed, so each test
    // writes into a clean folder.
    QTemporaryDir dir;
    RecordingFileDialog files;
};

// An untouched plane table, five empty rows, exports byte for byte. Importing it back over a
// changed dialog restores the count 5 and empty cells.
TEST_F(TableFileDialogs, UntouchedPlaneExportIsByteExactAndImportsBack) {
    frmF11& f = Open<frmF11>();
    Export(&f, "plane.txt");
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].kind, FileDialogKind::Save);
    EXPECT_EQ(files.requests[0].title, "导出");
    EXPECT_EQ(files.requests[0].filter, "(*.txt)|*.txt");
    EXPECT_EQ(files.requests[0].fileName, "");
    EXPECT_EQ(Read("plane.txt"), "D2 5\r\n \r\n \r\n \r\n \r\n \r\n\r\n");

    // Command5 resizes the grid to the count in Text2, here 2 rows, before one cell is changed.
    SetText(f.Text2, "2");
    Click(&f, "Command5");
    f.fgdGrid->SetCellText(1, 1, "x");
    Import(&f, "plane.txt");
    // The open dialog offers the name the dialog last held.
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[1].kind, FileDialogKind::Open);
    EXPECT_EQ(files.requests[1].title, "打开");
    EXPECT_EQ(files.requests[1].filter, "(*.txt)|*.txt");
    // The open dialog is offered the path chosen last time.
    EXPECT_EQ(files.requests[1].fileName, Path("plane.txt"));
    EXPECT_EQ(TextOf(f.Text2), "5");
    EXPECT_EQ(Cells(*f.fgdGrid), std::vector<Tokens>(5, Tokens{"", ""}));
    EXPECT_EQ(box.Count(), 0u);
}

TEST_F(TableFileDialogs, HandWrittenFilesImportIntoTheRightCells) {
    struct Case {
        const char* what;
        std::string text;
        const char* count;
        std::vector<Tokens> cells;
    };
    // Cells are stored as text, so "3,5" and "x" stay as typed. A count reads by its leading
    // number: "2.5" is 2, and an empty token (two blanks) is 0. Values are read in token order, so
    // an empty line's token shifts "3" into the next row's second cell.
    const Case cases[] = {
        {"CR LF", "D2 3\r\n1 2\r\n3,5 -4\r\n1e3 x\r\n\r\n", "3", {{"1", "2"}, {"3,5", "-4"}, {"1e3", "x"}}},
        {"LF, written on Linux", "D2 2\n10 20\n30 40\n", "2", {{"10", "20"}, {"30", "40"}}},
        {"lone CR, no last line end", "D2 2\r5 6\r7 8", "2", {{"5", "6"}, {"7", "8"}}},
        {"a count of 2.5 reads 2", "D2 2.5\r\n1 2\r\n3 4\r\n", "2", {{"1", "2"}, {"3", "4"}}},
        {"an empty line shifts the later values", "D2 2\r\n1 2\r\n\r\n3 4\r\n", "2", {{"1", "2"}, {"", "3"}}},
        {"a cell of 1, a blank and 5 comes back as two tokens", "D2 2\r\n1 5 2\r\n", "2", {{"1", "5"}, {"2", ""}}},
        {"two blanks: the count reads 0", "D2  5\r\n1 2\r\n", "0", {}},
        {"missing cells are empty", "D2 3\r\n1", "3", {{"1", ""}, {"", ""}, {"", ""}}},
        {"GBK text", "D2 1\r\n数 据\r\n", "1", {{"数", "据"}}},
        // The longest cells taken: 1,000 characters, in one byte or two of GBK each.
        {"a cell of 1,000 digits", "D2 1\r\n1 " + std::string(1000, '5') + "\r\n", "1",
         {{"1", std::string(1000, '5')}}},
        {"a cell of 1,000 Chinese characters", "D2 1\r\n1 " + Repeated("数", 1000) + "\r\n", "1",
         {{"1", Repeated("数", 1000)}}},
        {"what follows the table is not read", "D2 1\r\n1 2\r\n" + std::string(5000, 'x') + "\r\n", "1",
         {{"1", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmF11& f = Open<frmF11>();
        Write("in.txt", c.text);
        Import(&f, "in.txt");
        EXPECT_EQ(box.Count(), 0u);
        EXPECT_EQ(TextOf(f.Text2), c.count);
        EXPECT_EQ(Cells(*f.fgdGrid), c.cells);
        // Each data row's number is "0," followed by its index from 0: row 3 reads "0,2".
        for (int r = 1; r <= f.fgdGrid->DataRows(); ++r)
            EXPECT_EQ(f.fgdGrid->NumberingText(r), std::string("0,").append(std::to_string(r - 1)));
        f.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TableFileDialogs, RefusedAndForeignFilesLeaveTheDialogUnchanged) {
    struct Case {
        const char* what;
        std::string text;
        const char* message; // "" ignored silently
    };
    // Counts over 201 are refused, including 1e20, which no 32-bit count holds, while -2 is a
    // wrong count. Other formats are ignored silently. A token over 1,000 characters is refused,
    // whether digits, Chinese characters (2,002 GBK bytes) or a header of 999 x plus "D2".
    const Case cases[] = {
        {"count 300", "D2 300\r\n1 2\r\n", "导入的数据个数不能超过201。"},
        {"count beyond 32 bits", "D2 1e20\r\n", "导入的数据个数不能超过201。"},
        {"count -2", "D2 -2\r\n1 2\r\n", "导入文件中的数据个数不正确。"},
        {"a strip file", "\"D25 2\r\n1 2\r\n3 4\r\n\"\r\n", ""},
        {"a surface file", "\"D3\t1\t1\r\n1\t2\t3\r\n\"\r\n", ""},
        {"no header", "1 2\r\n", ""},
        {"an empty file", "", ""},
        // A word far longer than any number: refused at once.
        {"a cell of 1,001 digits", "D2 2\r\n1 2\r\n3 " + std::string(1001, '4') + "\r\n", TooLong},
        {"a cell of 1,001 Chinese characters", "D2 1\r\n1 " + Repeated("数", 1001) + "\r\n", TooLong},
        {"a count of 1,001 digits", "D2 " + std::string(1001, '0') + "\r\n", TooLong},
        {"a first word of 1,001 characters", std::string(999, 'x') + "D2 1\r\n1 2\r\n", TooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.Clear();
        frmF11& f = Open<frmF11>();
        SetText(f.Text2, "2");
        Click(&f, "Command5");
        f.fgdGrid->SetCellText(1, 1, "a");
        f.fgdGrid->SetCellText(2, 2, "b");
        Write("in.txt", c.text);
        Import(&f, "in.txt");
        ExpectImportMessage(c.message);
        // Refusals and ignored files alike leave the count and every cell as they were before the
        // import.
        EXPECT_EQ(TextOf(f.Text2), "2");
        EXPECT_EQ(Cells(*f.fgdGrid), (std::vector<Tokens>{{"a", ""}, {"", "b"}}));
        f.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A cancelled open dialog reads nothing.
    frmF11& f = Open<frmF11>();
    files.Cancel();
    Click(&f, "Command1");
    // The loop unloaded its dialog, so this one is new and still shows its default count of 5.
    EXPECT_EQ(TextOf(f.Text2), "5");
}

// A name that is no readable regular file: the message names it and says why
// below it, and the dialog stays as it was; a FIFO is never waited on.
TEST_F(TableFileDialogs, ANameThatIsNoReadableFileSaysWhy) {
    UnreadableNames names(".txt");
    for (const UnreadableName& row : names.Rows()) {
        SCOPED_TRACE(row.what);
        box.Clear();
        frmF11& f = Open<frmF11>();
        SetText(f.Text2, "2");
        Click(&f, "Command5");
        f.fgdGrid->SetCellText(1, 1, "a");
        files.Choose(row.path);
        // A row that the helper cannot arrange on this system is skipped.
        if (!OpenAsTheRowAsks(row.what, row.asAnotherUser, [&] { Click(&f, "Command1"); })) continue;
        ASSERT_EQ(box.Count(), 1u);
        // The message is the path, a line break, then the row's cause. The dialog's count and
        // cells stay as they were.
        EXPECT_EQ(box.Last().text, "无法打开文件：" + row.path + CrLf + row.cause);
        EXPECT_EQ(box.Last().title, "出错");
        EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
        EXPECT_EQ(TextOf(f.Text2), "2");
        EXPECT_EQ(Cells(*f.fgdGrid), (std::vector<Tokens>{{"a", ""}, {"", ""}}));
        f.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(names.BlockedOnFifo());
}

// A file of 200 MB (sparse: its NUL bytes take no disk) is read only as far
// as the table goes: a cell that runs on is refused after its first few
// kilobytes, and what follows a whole table is never read. Either way the
// import takes a few megabytes, not a multiple of the file.
TEST_F(TableFileDialogs, AHugeFileIsReadOnlyAsFarAsTheTableGoes) {
    // 200 << 20 is 209,715,200 bytes.
    constexpr std::uintmax_t Huge = std::uintmax_t{200} << 20;
    struct Case {
        const char* what;
        std::string head;
        const char* message;
        std::vector<Tokens> cells;
    };
    // In the first case the zero bytes continue the cell after "1 " until it is too long. In the
    // second, the table ends after "1 2" and nothing after it is needed.
    const Case cases[] = {
        {"a line of 200 MB", "D2 1\r\n1 ", TooLong, {{"a", ""}, {"", ""}}},
        {"200 MB after the table", "D2 1\r\n1 2\r\n", "", {{"1", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.Clear();
        frmF11& f = Open<frmF11>();
        SetText(f.Text2, "2");
        Click(&f, "Command5");
        f.fgdGrid->SetCellText(1, 1, "a");
        Write("huge.txt", c.head);
        // Extends the file with zero bytes up to 200 MB after the written head.
        std::filesystem::resize_file(Path("huge.txt"), Huge);
        // The peak is reset first, so the growth measured is the import's alone.
        const bool measured = ResetPeakMemory();
        const std::int64_t before = PeakMemory();
        Import(&f, "huge.txt");
        const std::int64_t grown = PeakMemory() - before;
        ExpectImportMessage(c.message);
        EXPECT_EQ(Cells(*f.fgdGrid), c.cells);
        // The limit is 16 MB, 16,777,216 bytes, under a tenth of the file. Where the peak cannot
        // be reset, the check is only reported.
        if (measured && before >= 0)
            EXPECT_LT(grown, std::int64_t{16} << 20) << grown << " bytes for a file of " << Huge;
        else
            std::cout << "[ note ] the peak memory cannot be reset here; not measured\n";
        f.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TableFileDialogs, ExportRefusesMoreRowsThanTheGridHas) {
    frmF11& f = Open<frmF11>();
    // A count 重置 can make fit asks for it; one it cannot gets the range
    // message, as at OK.
    const struct {
        const char* count;
        const char* message;
    } cases[] = {{"8", "数据个数与表格行数不一致，请先按“重置”。"},
                 {"1E20", "数据个数必须在1到201之间。"},
                 {"-2", "数据个数必须在1到201之间。"},
                 {"0", "数据个数必须在1到201之间。"}};
    // The default grid has 5 rows. A count of 8 fits the range but not the grid, while 1E20, -2
    // and 0 are out of range. None of them opens the file dialog.
    for (const auto& [count, message] : cases) {
        box.Clear();
        SetText(f.Text2, count);
        Click(&f, "Command2");
        ASSERT_EQ(box.Count(), 1u) << count;
        EXPECT_EQ(box.Last().text, message);
        EXPECT_EQ(box.Last().title, "Vexilon");
        EXPECT_EQ(box.Last().icon, MsgIcon::Exclamation);
        EXPECT_TRUE(files.requests.empty());
    }
    // Fewer rows than the grid has: the first ones.
    SetText(f.Text2, "2");
    f.fgdGrid->SetCellText(1, 1, "1");
    f.fgdGrid->SetCellText(2, 2, "4");
    f.fgdGrid->SetCellText(3, 1, "9");
    Export(&f, "two.txt");
    EXPECT_EQ(Read("two.txt"), "D2 2\r\n1 \r\n 4\r\n\r\n");
    // A file that cannot be written says so.
    box.Clear();
    // A folder that does not exist makes the save fail. The message starts with the save prefix.
    files.Choose(dir.filePath(QStringLiteral("no/such/folder/x.txt")).toStdString());
    Click(&f, "Command2");
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text.rfind("无法保存文件：", 0), 0u);
}

// An export that fails at any step of writing (a full disk) says so and
// leaves the old file of that name as it was.
TEST_F(TableFileDialogs, AFailedExportSaysSoAndKeepsTheOldFile) {
    using Step = FailingFileSystem::Step;
    frmF11& f = Open<frmF11>();
    // Each writing step is made to fail once. The old file must keep its bytes.
    for (const Step step : {Step::Create, Step::Write, Step::Flush, Step::Close, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        Write("old.txt", "D2 1\r\n7 8\r\n\r\n");
        FailingFileSystem disk(step, 3);
        box.Clear();
        Export(&f, "old.txt");
        EXPECT_EQ(disk.failures, 1);
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, "无法保存文件：" + Path("old.txt") + CrLf + "磁盘已满。");
        EXPECT_EQ(box.Last().title, "出错");
        EXPECT_EQ(Read("old.txt"), "D2 1\r\n7 8\r\n\r\n");
        // Hidden is included so that a leftover dot-named file would also be counted. Only old.txt
        // may remain.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // On a disk that fills up: 8 KB of tmpfs holding the old file, and 201
    // rows of some 30 bytes exported over it.
    SmallDisk small;
    // The test is skipped where the small tmpfs cannot be mounted.
    if (!small.Mounted()) GTEST_SKIP() << small.Why();
    const std::string path = small.File("old.txt");
    {
        QFile old(QString::fromStdString(path));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("D2 1\r\n7 8\r\n\r\n");
    }
    // A line of row r is 33 + 2d bytes, where d is the number of digits of r: 35, 37 or 39. So
    // 9×35 + 90×37 + 102×39 = 7,623 bytes, plus 8 for the header and 2 for the closing line, 7,633
    // bytes in all.
    SetText(f.Text2, "201");
    Click(&f, "Command5");
    for (int r = 1; r <= 201; ++r) {
        f.fgdGrid->SetCellText(r, 1, "1234567890.1234" + std::to_string(r));
        f.fgdGrid->SetCellText(r, 2, "-987654321.5678" + std::to_string(r));
    }
    box.Clear();
    files.Choose(path);
    Click(&f, "Command2");
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, "无法保存文件：" + path + CrLf + "磁盘已满。");
    QFile old(QString::fromStdString(path));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll().toStdString(), "D2 1\r\n7 8\r\n\r\n");
}

// A refused export says why on the line below the path, in each of the three
// dialogs: the causes a user can act on in our words, any other in the
// system's; a folder that does not exist, from the disk itself.
TEST_F(TableFileDialogs, ARefusedExportSaysWhy) {
    using Step = FailingFileSystem::Step;
    // Each forced error maps to the cause shown on the second line. ENOSPC, EROFS, EACCES and
    // ENAMETOOLONG get the dialog's own words, and EIO gets the system's strerror text.
    const struct {
        Step step;
        int error;
        std::string cause;
    } rows[] = {
        {Step::Write, ENOSPC, "磁盘已满。"},
        {Step::Create, EROFS, "文件系统是只读的。"},
        {Step::Create, EACCES, "没有写入权限。"},
        {Step::Rename, ENAMETOOLONG, "文件名太长。"},
        {Step::Flush, EIO, std::strerror(EIO)},
    };
    frmF11& plane = Open<frmF11>();
    frmF10& strip = Open<frmF10>();
    frmF12& net = Open<frmF12>();
    // The same rows run in the plane, strip and surface dialogs, with old.txt rewritten before
    // each.
    for (QWidget* form : std::initializer_list<QWidget*>{&plane, &strip, &net}) {
        SCOPED_TRACE(form->objectName().toStdString());
        for (const auto& r : rows) {
            SCOPED_TRACE(r.cause);
            Write("old.txt", "old");
            FailingFileSystem disk(r.step, 3, r.error);
            box.Clear();
            Export(form, "old.txt");
            ASSERT_EQ(box.Count(), 1u);
            EXPECT_EQ(box.Last().text, "无法保存文件：" + Path("old.txt") + CrLf + r.cause);
            EXPECT_EQ(box.Last().title, "出错");
            EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
            EXPECT_EQ(Read("old.txt"), "old");
        }
        box.Clear();
        // The failing file system has gone out of scope by now, so the missing folder is reported
        // from the real disk.
        Export(form, "no such folder/x.txt");
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, "无法保存文件：" + Path("no such folder/x.txt") + CrLf + "文件夹不存在。");
    }
}

// A file that starts with a UTF-8 byte-order mark, as some editors write
// them, reads as if it had none, in each of the three dialogs.
TEST_F(TableFileDialogs, AByteOrderMarkIsReadAsIfItWereNotThere) {
    // Writes bytes unconverted, so the three byte-order-mark bytes reach the file exactly.
    const auto writeRaw = [&](const char* name, const std::string& bytes) {
        QFile file(QString::fromStdString(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    };
    const std::string bom = "\xEF\xBB\xBF";
    writeRaw("plane.txt", bom + "D2 2\r\n1 2\r\n3 4\r\n\r\n");
    writeRaw("strip.txt", bom + "\"D25 2\r\n1 2\r\n3 4\r\n\"\r\n");
    writeRaw("net.txt", bom + "\"D3\t1\t2\r\n1\t2\t3\r\n4\t5\t6\r\n\"\r\n");

    frmF11& plane = Open<frmF11>();
    Import(&plane, "plane.txt");
    EXPECT_EQ(TextOf(plane.Text2), "2");
    EXPECT_EQ(Cells(*plane.fgdGrid), (std::vector<Tokens>{{"1", "2"}, {"3", "4"}}));
    frmF10& strip = Open<frmF10>();
    Import(&strip, "strip.txt");
    EXPECT_EQ(TextOf(strip.Text2), "2");
    EXPECT_EQ(Cells(*strip.fgdGrid), (std::vector<Tokens>{{"1", "2"}, {"3", "4"}}));
    frmF12& net = Open<frmF12>();
    Import(&net, "net.txt");
    // Text2 holds the surface's rows and Text3 its columns. One row by two columns gives two grid
    // rows of three cells.
    EXPECT_EQ(TextOf(net.Text2), "1");
    EXPECT_EQ(TextOf(net.Text3), "2");
    EXPECT_EQ(Cells(*net.fgdGrid), (std::vector<Tokens>{{"1", "2", "3"}, {"4", "5", "6"}}));
    EXPECT_EQ(box.Count(), 0u);
}

TEST_F(TableFileDialogs, StripFileOfThePartAndForeignFiles) {
    frmF10& f = Open<frmF10>();
    SetText(f.Text2, "2");
    Click(&f, "Command5");
    f.fgdGrid->SetCellText(1, 1, "1");
    f.fgdGrid->SetCellText(1, 2, "2");
    f.fgdGrid->SetCellText(2, 1, "3");
    f.fgdGrid->SetCellText(2, 2, "4");
    Export(&f, "strip.txt");
    EXPECT_EQ(Read("strip.txt"), "\"D25 2\r\n1 2\r\n3 4\r\n\"\r\n");

    // A plane table ignores it ...
    frmF11& plane = Open<frmF11>();
    Import(&plane, "strip.txt");
    // The plane dialog still shows its default 5: the strip file changed nothing, and no message
    // was shown.
    EXPECT_EQ(TextOf(plane.Text2), "5");
    EXPECT_EQ(box.Count(), 0u);
    // ... and the strip table ignores a "D2" file, but reads its own back.
    Write("plane.txt", "D2 2\r\n7 8\r\n9 9\r\n\r\n");
    SetText(f.Text2, "3");
    Click(&f, "Command5");
    f.fgdGrid->SetCellText(3, 1, "z");
    Import(&f, "plane.txt");
    EXPECT_EQ(TextOf(f.Text2), "3");
    EXPECT_EQ(f.fgdGrid->CellText(3, 1), "z");
    Import(&f, "strip.txt");
    EXPECT_EQ(TextOf(f.Text2), "2");
    EXPECT_EQ(Cells(*f.fgdGrid), (std::vector<Tokens>{{"1", "2"}, {"3", "4"}}));
}

TEST_F(TableFileDialogs, SurfaceFilesRoundTripAndRefuseEachCount) {
    frmF12& f = Open<frmF12>();
    SetText(f.Text2, "2");
    SetText(f.Text3, "3");
    Click(&f, "Command5");
    std::vector<Tokens> cells;
    // A surface of 2 × 3 points fills 6 grid rows of 3 cells. Cell (r, c) holds r × 10 + c, so row
    // 5, column 1 holds "51".
    for (int r = 1; r <= 6; ++r) {
        Tokens& row = cells.emplace_back();
        for (int c = 1; c <= 3; ++c) {
            row.push_back(std::to_string(r * 10 + c));
            f.fgdGrid->SetCellText(r, c, row.back());
        }
    }
    Export(&f, "net.txt");
    const std::string text = Read("net.txt");
    EXPECT_EQ(text.substr(0, 9), "\"D3\t2\t3\r\n");
    // The line of table row 1, column 1 is line 1 × 3 + 1 + 2 = 6.
    EXPECT_EQ(TableFileTokens(text)[3 * 4 + 3], "51");
    EXPECT_EQ(text.substr(text.size() - 3), "\"\r\n");

    // Still the same dialog. It is shrunk to 1 × 1, so the import must rebuild both counts and the
    // grid.
    frmF12& g = f;
    SetText(g.Text2, "1");
    SetText(g.Text3, "1");
    Click(&g, "Command5");
    Import(&g, "net.txt");
    EXPECT_EQ(TextOf(g.Text2), "2");
    EXPECT_EQ(TextOf(g.Text3), "3");
    EXPECT_EQ(Cells(*g.fgdGrid), cells);
    // Row r is numbered "i,j" with i = (r − 1) / columns and j = (r − 1) mod columns. Row 5 of 3
    // columns gives "1,1".
    EXPECT_EQ(g.fgdGrid->NumberingText(5), "1,1");

    // A plane file is ignored; a refused count in rows or in columns changes nothing.
    Write("plane.txt", "D2 1\r\n1 2\r\n\r\n");
    // 202 rows is refused as too many, and -1 columns as a wrong count.
    Write("rows.txt", "\"D3\t202\t1\r\n\"\r\n");
    Write("columns.txt", "\"D3\t1\t-1\r\n\"\r\n");
    Import(&g, "plane.txt");
    EXPECT_EQ(box.Count(), 0u);
    Import(&g, "rows.txt");
    EXPECT_EQ(box.Last().text, "导入的数据个数不能超过201。");
    Import(&g, "columns.txt");
    EXPECT_EQ(box.Last().text, "导入文件中的数据个数不正确。");
    // Only the two refused files raise a message; the ignored plane file raises none.
    EXPECT_EQ(box.Count(), 2u);
    EXPECT_EQ(TextOf(g.Text2), "2");
    EXPECT_EQ(TextOf(g.Text3), "3");
    EXPECT_EQ(Cells(*g.fgdGrid), cells);
}

// A file of exactly the most points a table takes, 201, is read whole: an
// export of 201 points imports back into every cell, in each of the three
// dialogs (a surface of 201 rows and of 201 columns).
TEST_F(TableFileDialogs, AnExportOfTheMostPointsReadsBackWhole) {
    enum class Table { Plane, Strip, Surface };
    const struct {
        const char* what;
        Table table;
        const char* rows;
        const char* columns; // surfaces only
    } cases[] = {
        {"plane", Table::Plane, "201", ""},
        {"strip", Table::Strip, "201", ""},
        {"surface, 201 rows", Table::Surface, "201", "1"},
        {"surface, 201 columns", Table::Surface, "1", "201"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box.Clear();
        QWidget* form = nullptr;
        QLineEdit *rows = nullptr, *columns = nullptr;
        TableGrid* grid = nullptr;
        switch (c.table) {
        case Table::Plane: {
            frmF11& f = Open<frmF11>();
            form = &f, rows = f.Text2, grid = f.fgdGrid;
            break;
        }
        case Table::Strip: {
            frmF10& f = Open<frmF10>();
            form = &f, rows = f.Text2, grid = f.fgdGrid;
            break;
        }
        case Table::Surface: {
            frmF12& f = Open<frmF12>();
            form = &f, rows = f.Text2, columns = f.Text3, grid = f.fgdGrid;
            break;
        }
        }
        // Sets the counts and presses Command5, so the grid is resized to them.
        const auto setCounts = [&](const char* r, const char* k) {
            SetText(rows, r);
            if (columns) SetText(columns, k);
            Click(form, "Command5");
        };
        setCounts(c.rows, c.columns);
        // A surface of 201 × 1 and one of 1 × 201 both fill 201 grid rows.
        ASSERT_EQ(grid->DataRows(), 201);
        for (int r = 1; r <= grid->DataRows(); ++r)
            for (int k = 1; k <= grid->DataColumns(); ++k) grid->SetCellText(r, k, std::to_string(r * 10 + k));
        const std::vector<Tokens> cells = Cells(*grid);
        Export(form, "most.txt");

        // Shrinks the grid to one row before importing, so every value has to come back from the
        // file.
        setCounts("1", "1");
        Import(form, "most.txt");
        EXPECT_EQ(box.Count(), 0u);
        EXPECT_EQ(TextOf(rows), c.rows);
        if (columns) {
            EXPECT_EQ(TextOf(columns), c.columns);
        }
        EXPECT_EQ(Cells(*grid), cells);
        // Reached through FormBase, since form was kept as a plain QWidget.
        static_cast<FormBase*>(form)->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TableFileDialogs, StripAndSurfaceRefusalsLeaveTheDialogUnchanged) {
    struct Case {
        const char* what;
        bool surface;
        std::string text;
        const char* message; // "" ignored silently
    };
    const Case cases[] = {
        {"strip count 300", false, "\"D25 300\r\n1 2\r\n\"\r\n", "导入的数据个数不能超过201。"},
        {"strip count -2", false, "\"D25 -2\r\n1 2\r\n\"\r\n", "导入文件中的数据个数不正确。"},
        {"strip, a plane file", false, "D2 1\r\n1 2\r\n\r\n", ""},
        {"strip, a surface file", false, "\"D3\t1\t1\r\n1\t2\t3\r\n\"\r\n", ""},
        {"surface rows 300", true, "\"D3\t300\t1\r\n\"\r\n", "导入的数据个数不能超过201。"},
        {"surface columns 202", true, "\"D3\t1\t202\r\n\"\r\n", "导入的数据个数不能超过201。"},
        {"surface rows -2", true, "\"D3\t-2\t1\r\n\"\r\n", "导入文件中的数据个数不正确。"},
        {"surface, a strip file", true, "\"D25 1\r\n1 2\r\n\"\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.Clear();
        Write("in.txt", c.text);
        QWidget* form = nullptr;
        QLineEdit* count = nullptr;
        TableGrid* grid = nullptr;
        if (c.surface) {
            frmF12& f = Open<frmF12>();
            SetText(f.Text2, "1");
            SetText(f.Text3, "2");
            Click(&f, "Command5");
            form = &f;
            count = f.Text2;
            grid = f.fgdGrid;
        } else {
            frmF10& f = Open<frmF10>();
            SetText(f.Text2, "2");
            Click(&f, "Command5");
            form = &f;
            count = f.Text2;
            grid = f.fgdGrid;
        }
        grid->SetCellText(1, 1, "a");
        grid->SetCellText(2, 2, "b");
        const std::vector<Tokens> before = Cells(*grid);
        Import(form, "in.txt");
        ExpectImportMessage(c.message);
        EXPECT_EQ(TextOf(count), c.surface ? "1" : "2");
        EXPECT_EQ(Cells(*grid), before);
        static_cast<FormBase*>(form)->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A count of 6 against the strip's 5 rows refuses the export. So does a surface of 3 × 3 = 9
// points against a grid reset to 2 × 2 = 4 rows. Neither opens the file dialog.
TEST_F(TableFileDialogs, StripAndSurfaceExportsRefuseMoreRowsThanTheGridHas) {
    frmF10& s = Open<frmF10>();
    SetText(s.Text2, "6");
    Click(&s, "Command2");
    frmF12& t = Open<frmF12>();
    SetText(t.Text2, "2");
    SetText(t.Text3, "2");
    Click(&t, "Command5");
    SetText(t.Text2, "3");
    SetText(t.Text3, "3");
    Click(&t, "Command2");
    ASSERT_EQ(box.Count(), 2u);
    for (const auto& m : box.requests) {
        EXPECT_EQ(m.text, "数据个数与表格行数不一致，请先按“重置”。");
        EXPECT_EQ(m.title, "Vexilon");
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    }
    EXPECT_TRUE(files.requests.empty());
    // Fewer points than the grid holds: the first rows.
    SetText(t.Text2, "1");
    SetText(t.Text3, "2");
    t.fgdGrid->SetCellText(2, 3, "z");
    t.fgdGrid->SetCellText(3, 1, "not written");
    Export(&t, "net.txt");
    EXPECT_EQ(Read("net.txt"), "\"D3\t1\t2\r\n\t\t\r\n\t\tz\r\n\"\r\n");
}

} // namespace
