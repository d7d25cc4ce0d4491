#include "dialogs/functions/TableFiles.h"

#include "core/FileDialogService.h"
#include "core/FileErrorText.h"
#include "core/GbkCodec.h"
#include "core/Globals.h"
#include "core/MessageService.h"
#include "core/NumberText.h"
#include "core/ReadableFile.h"
#include "core/ReplacementFile.h"
#include "core/Utf8.h"
#include "document/DocumentFile.h"

#include <algorithm>

namespace {

const std::string TableFileFilter = "(*.txt)|*.txt";

// Header word, separator between fields, whether the text is framed in quotes.
struct FormatRow {
    TableFormat format;
    const char* header;
    char separator;
    bool quoted;
    std::size_t counts;
    std::size_t columns;
};
constexpr FormatRow Formats[] = {
    {TableFormat::D2, "D2", ' ', false, 1, 2},
    {TableFormat::D25, "D25", ' ', true, 1, 2},
    {TableFormat::D3, "D3", '\t', true, 2, 3},
};

const FormatRow& RowOf(TableFormat format) {
    for (const FormatRow& row : Formats)
        if (row.format == format) return row;
    return Formats[0];
}

// A count token of an import: its whole count, or nothing after the message.
std::optional<std::int32_t> ImportedCount(const std::string& token) {
    const std::optional<std::int32_t> whole = WholeCount(token);
    const bool negative = whole ? *whole < 0 : NumericValue(token) < 0;
    if (negative) {
        MsgBox(ImportedCountWrongMessage, MsgIcon::Exclamation, ErrorTitle);
        return std::nullopt;
    }
    if (!whole || *whole > 201) {
        MsgBox(ImportedCountTooLargeMessage, MsgIcon::Exclamation, ErrorTitle);
        return std::nullopt;
    }
    return whole;
}

// Splits a text into the tokens of a table file as its bytes arrive: the
// lines (ended by CR LF, a lone CR or a lone LF) joined with a blank after
// each, split at every blank and TAB, an empty token between two separators
// in a row. The separators are ASCII bytes, never part of a GBK character.
class TokenSplitter {
public:
    // Passes each token the bytes end to `take` (false from it stops the
    // splitting). False when stopped.
    template <class Take>
    bool Feed(std::string_view bytes, Take&& take) {
        for (char c : bytes) {
            const bool lf = c == '\n';
            const bool afterCr = cr_;
            cr_ = c == '\r';
            any_ = true;
            if (lf && afterCr) continue; // the LF of a CR LF: the line already ended
            if (c == ' ' || c == '\t' || cr_ || lf) {
                lineEnded_ = cr_ || lf;
                if (!take(std::move(token_))) return false;
                token_.clear();
            } else {
                lineEnded_ = false;
                token_ += c;
            }
        }
        return true;
    }
    // The end of the text: its last line ends, and the token after the last
    // separator (empty) is the last.
    template <class Take>
    bool Finish(Take&& take) {
        if (any_ && !lineEnded_) {
            if (!take(std::move(token_))) return false;
            token_.clear();
        }
        return take(std::move(token_));
    }
    // The bytes of the token being read so far.
    std::size_t Pending() const { return token_.size(); }

private:
    std::string token_;
    bool cr_ = false;
    bool lineEnded_ = false;
    bool any_ = false;
};

// The longest token an import takes, in characters: far longer than any
// number or cell text; a longer one refuses the file.
constexpr std::size_t LongestToken = 1000;
// More bytes than that many characters can take in UTF-8 (and in GBK).
constexpr std::size_t LongestTokenBytes = 4 * LongestToken;

// An import as its text arrives: the header, the counts, then the cells
// until the table is whole; what comes after it is never read.
class TableReading {
public:
    enum class Text { Gbk, Utf8 };
    TableReading(TableFormat format, Text text) : format_(format), text_(text) {}

    // Takes the next bytes of the text; false once the reading has ended
    // (the table whole, the file ignored or refused).
    bool Feed(std::string_view bytes) {
        if (state_ != State::Reading) return false;
        // Fed in slices, so that a token too long is refused before it grows.
        while (!bytes.empty() && state_ == State::Reading) {
            const std::size_t n = std::min<std::size_t>(bytes.size(), LongestTokenBytes);
            empty_ = false;
            if (!split_.Feed(bytes.substr(0, n), [this](std::string&& token) { return Take(std::move(token)); }))
                break;
            bytes.remove_prefix(n);
            if (split_.Pending() > LongestTokenBytes) Refuse(ImportedItemTooLongMessage);
        }
        return state_ == State::Reading;
    }

    // The table once the text has ended: nothing for an empty text, a text
    // of another format, or a refusal; counts missing from the text read as
    // empty tokens.
    std::optional<ImportedTable> Finish() {
        if (state_ == State::Reading) split_.Finish([this](std::string&& token) { return Take(std::move(token)); });
        if (state_ == State::Reading && !empty_ && HeaderRead()) {
            for (std::size_t k = table_.counts.size(); k < TableFileCounts(format_); ++k) {
                const std::size_t number = k + 2;
                if (!TakeCount(number <= table_.tokens.size() ? table_.tokens[number - 1] : std::string())) break;
            }
        }
        if (empty_ || state_ == State::Ignored || state_ == State::Refused) return std::nullopt;
        return std::move(table_);
    }

private:
    enum class State { Reading, Whole, Ignored, Refused };

    bool HeaderRead() const { return !table_.tokens.empty(); }

    // One token of the text: false when the reading ends with it.
    bool Take(std::string&& bytes) {
        // Numbers are ASCII, the same in GBK and UTF-8.
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
        std::string token = text_ == Text::Gbk && !ascii ? GbkToUtf8Lenient(bytes) : std::move(bytes);
        if (token.size() > LongestToken && Utf8ToCodePoints(token).size() > LongestToken)
            return Refuse(ImportedItemTooLongMessage);
        table_.tokens.push_back(std::move(token));
        const std::size_t number = table_.tokens.size();
        if (number == 1 && !TableFileHeaderMatches(format_, table_.tokens.front())) {
            state_ = State::Ignored;
            return false;
        }
        const std::size_t counts = TableFileCounts(format_);
        if (number >= 2 && number <= 1 + counts) {
            if (!TakeCount(table_.tokens.back())) return false;
            if (number == 1 + counts) {
                std::int64_t points = 1;
                for (std::int32_t count : table_.counts) points *= count;
                needed_ = 1 + counts + std::size_t(points) * TableFileColumns(format_);
            }
        }
        if (needed_ != 0 && number >= needed_) {
            state_ = State::Whole;
            return false;
        }
        return true;
    }

    bool TakeCount(const std::string& token) {
        const std::optional<std::int32_t> count = ImportedCount(token);
        if (!count) {
            state_ = State::Refused;
            return false;
        }
        table_.counts.push_back(*count);
        return true;
    }

    bool Refuse(const std::string& message) {
        MsgBox(message, MsgIcon::Exclamation, ErrorTitle);
        state_ = State::Refused;
        return false;
    }

    TableFormat format_;
    Text text_;
    TokenSplitter split_;
    ImportedTable table_;
    // The tokens the table takes once its counts are known (0 before).
    std::size_t needed_ = 0;
    bool empty_ = true;
    State state_ = State::Reading;
};

} // namespace

std::size_t TableFileCounts(TableFormat format) { return RowOf(format).counts; }
std::size_t TableFileColumns(TableFormat format) { return RowOf(format).columns; }

std::string TableFileText(TableFormat format, const std::vector<std::int32_t>& counts,
                          const std::vector<std::vector<std::string>>& rows) {
    const FormatRow& f = RowOf(format);
    std::string text = f.header;
    for (std::int32_t count : counts) {
        text += f.separator;
        text += LongText(count);
    }
    text += "\r\n";
    for (const std::vector<std::string>& cells : rows) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0) text += f.separator;
            text += cells[c];
        }
        text += "\r\n";
    }
    // The plane text goes out as one printed line, the others as one quoted string.
    return f.quoted ? "\"" + text + "\"\r\n" : text + "\r\n";
}

std::vector<std::string> TableFileTokens(std::string_view text) {
    std::vector<std::string> tokens;
    TokenSplitter split;
    const auto take = [&tokens](std::string&& token) {
        tokens.push_back(std::move(token));
        return true;
    };
    split.Feed(text, take);
    split.Finish(take);
    return tokens;
}

bool TableFileHeaderMatches(TableFormat format, std::string_view firstToken) {
    const std::string_view header = RowOf(format).header;
    return firstToken.size() >= header.size() && firstToken.substr(firstToken.size() - header.size()) == header;
}

std::string ImportedTable::Cell(TableFormat format, std::int64_t row, std::int64_t column) const {
    const std::int64_t columns = std::int64_t(TableFileColumns(format));
    const std::int64_t number = std::int64_t(counts.size()) + 1 + (row - 1) * columns + column;
    return number >= 1 && number <= std::int64_t(tokens.size()) ? tokens[std::size_t(number - 1)] : std::string();
}

std::optional<ImportedTable> ReadTableFileText(TableFormat format, std::string_view text) {
    TableReading reading(format, TableReading::Text::Utf8);
    reading.Feed(text);
    return reading.Finish();
}

void ExportTableFile(TableFormat format, const std::vector<std::int32_t>& counts,
                     const std::vector<std::vector<std::string>>& rows, std::string& fileName) {
    fileName.clear();
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = "导出";
    request.filter = TableFileFilter;
    const std::optional<std::string> path = FileDialogs().ChooseFile(request);
    if (!path || path->empty()) return;
    fileName = *path;
    int error = 0;
    if (!ReplaceFileContents(*path, Utf8ToGbkLenient(TableFileText(format, counts, rows)), error))
        MsgBox(WithFileErrorCause(DocumentWriteFailedText + *path, error), MsgIcon::Critical, ErrorTitle);
}

std::optional<ImportedTable> ImportTableFile(TableFormat format, std::string& fileName) {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.title = "打开";
    request.filter = TableFileFilter;
    request.fileName = fileName;
    const std::optional<std::string> path = FileDialogs().ChooseFile(request);
    if (!path || path->empty()) return std::nullopt;
    fileName = *path;
    ReadableFile file(*path);
    if (!file.IsOpen()) {
        MsgBox(WithFileOpenErrorCause(DocumentOpenFailedText + FileNameText(*path), file.Error(), *path),
               MsgIcon::Critical, ErrorTitle);
        return std::nullopt;
    }
    // Read in pieces, only as far as the table goes: a file of any size takes
    // the memory of the cells it gives, and a refusal comes at once.
    TableReading reading(format, TableReading::Text::Gbk);
    std::vector<char> piece(64 * 1024);
    bool first = true;
    for (;;) {
        const std::size_t got = file.Read(piece.data(), piece.size());
        if (got == 0) break;
        std::string_view bytes(piece.data(), got);
        // Editors may put a UTF-8 byte-order mark first; the file is read as if it had none.
        if (first && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        first = false;
        if (!reading.Feed(bytes)) break;
    }
    return reading.Finish();
}
