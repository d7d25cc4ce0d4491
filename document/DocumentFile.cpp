#include "document/DocumentFile.h"

#include "core/AvailableMemory.h"
#include "core/FileErrorText.h"
#include "core/GbkCodec.h"
#include "core/Globals.h"
#include "core/MessageService.h"
#include "core/NumberText.h"
#include "core/ReadableFile.h"
#include "core/ReplacementFile.h"
#include "document/DocumentContainer.h"
#include "document/DocumentReader.h"
#include "document/RecordFormat.h"


std::optional<LoadedDocument> LoadDocument(const std::string& path, const Cls3& currentAxes) {
    if (path.empty()) return std::nullopt;
    ReadableFile file(path);
    if (!file.IsOpen()) {
        MsgBox(WithFileOpenErrorCause(DocumentOpenFailedText + FileNameText(path), file.Error(), path),
               MsgIcon::Critical, ErrorTitle);
        return std::nullopt;
    }
    try {
        // Only the framed text is read, and only as far as the reading goes:
        // its head says how long it is, a file too short for that is refused
        // at once, and a text that fails early is never read to its end.
        char head[LongFrameHeadBytes];
        std::size_t headBytes = 0;
        while (headBytes < sizeof head) {
            const std::size_t got = file.Read(head + headBytes, sizeof head - headBytes);
            if (got == 0) break;
            headBytes += got;
        }
        const FrameHead frame = ReadFrameHead(std::string_view(head, headBytes));
        const std::uint64_t fileBytes = file.Size();
        if (fileBytes < frame.HeadBytes || fileBytes - frame.HeadBytes < frame.TextBytes)
            throw DocumentFormatError("the text is cut short");
        if (!file.Seek(frame.HeadBytes)) throw DocumentFormatError("the text is cut short");
        return ReadDocumentFrom(
            frame.TextBytes, [&file](char* into, std::size_t most) { return file.Read(into, most); }, currentAxes);
    } catch (const DocumentFormatError&) {
        MsgBox(DocumentMalformedText, MsgIcon::Critical, ErrorTitle);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // Its graphs would not fit in memory (judged as they are read).
        ShowOutOfMemory();
        return std::nullopt;
    }
}

std::string ComposeDocumentText(std::int32_t documentKind, const Cls8& scene, const Cls3& axes) {
    std::string text(DocumentHeaderFor(documentKind));
    text += ' ';
    text += LongText(scene.FunSurfs.Count());
    text += ' ';
    text += scene.Save();
    text += axes.Save();
    return text;
}

SaveResult SaveDocumentFile(const QString& path, const std::string& text) {
    int error = 0;
    if (!ReplaceFileContents(path.toStdString(), FrameDocumentText(Utf8ToGbkLenient(text)), error)) {
        MsgBox(WithFileErrorCause(DocumentWriteFailedText + path.toStdString(), error), MsgIcon::Critical, ErrorTitle);
        return SaveResult::WriteFailed;
    }
    return SaveResult::Written;
}
