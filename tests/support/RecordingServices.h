#pragma once
// The recording doubles of core's services: each installs itself while it
// lives (restoring the service it replaced), records what it is asked and
// answers from a script.
#include "core/AvailableMemory.h"
#include "core/ClipboardService.h"
#include "core/ColorService.h"
#include "core/FileAssociation.h"
#include "core/FileDialogService.h"
#include "core/MessageService.h"
#include "core/PictureService.h"
#include "core/PrinterService.h"
#include "core/ReplacementFile.h"
#include "core/ResultPane.h"
#include "core/ShellService.h"
#include "core/VideoService.h"
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Answers from the script, then with the box's first button (OK, Yes, Retry).
class RecordingMessageBox : public MessageService {
public:
    RecordingMessageBox();
    ~RecordingMessageBox() override;
    RecordingMessageBox(const RecordingMessageBox&) = delete;
    RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;

    MsgAnswer Show(const MessageRequest& request) override;
    void Answer(MsgAnswer answer) { script_.push_back(answer); }

    std::vector<MessageRequest> requests;
    std::size_t Count() const { return requests.size(); }
    // The last message. With none, the test fails here and reads an empty
    // message, so checks of a message that never came fail instead of crashing.
    const MessageRequest& Last() const {
        static const MessageRequest none;
        if (requests.empty()) {
            ADD_FAILURE() << "no message was shown";
            return none;
        }
        return requests.back();
    }
    void Clear() { requests.clear(); }

private:
    std::deque<MsgAnswer> script_;
    MessageService* previous_;
};

// Answers from the script, then cancels.
class RecordingColorPicker : public ColorService {
public:
    RecordingColorPicker();
    ~RecordingColorPicker() override;
    RecordingColorPicker(const RecordingColorPicker&) = delete;
    RecordingColorPicker& operator=(const RecordingColorPicker&) = delete;

    std::optional<std::int32_t> PickColor() override;
    void Choose(std::int32_t colour) { script_.push_back(colour); }
    void Cancel() { script_.push_back(std::nullopt); }

    int requests = 0;

private:
    std::deque<std::optional<std::int32_t>> script_;
    ColorService* previous_;
};

// A pane that keeps its text in memory.
class RecordingResultPane : public ResultPane {
public:
    RecordingResultPane();
    ~RecordingResultPane() override;
    RecordingResultPane(const RecordingResultPane&) = delete;
    RecordingResultPane& operator=(const RecordingResultPane&) = delete;

    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    void AppendText(const std::string& text) override { text_ += text; }

private:
    std::string text_;
    ResultPane* previous_;
};

// Counts the requests to write the file association.
class RecordingFileAssociation : public FileAssociationService {
public:
    RecordingFileAssociation();
    ~RecordingFileAssociation() override;
    RecordingFileAssociation(const RecordingFileAssociation&) = delete;
    RecordingFileAssociation& operator=(const RecordingFileAssociation&) = delete;

    void WriteFileAssociation() override { ++writes; }

    int writes = 0;

private:
    FileAssociationService* previous_;
};

// Records every file-dialog request and answers from the script (a chosen
// path, or a cancel), then cancels. A choice gives back the request's flags
// unless the script says others. Special folders come from a table.
class RecordingFileDialog : public FileDialogService {
public:
    RecordingFileDialog();
    ~RecordingFileDialog() override;
    RecordingFileDialog(const RecordingFileDialog&) = delete;
    RecordingFileDialog& operator=(const RecordingFileDialog&) = delete;

    std::optional<FileDialogChoice> ChooseFileAndType(const FileDialogRequest& request) override;
    std::string SpecialFolderPath(std::int32_t folder) override;
    // The path under the file type the dialog offered first.
    void Choose(const std::string& path) { script_.push_back(Entry{path, 0, std::nullopt}); }
    // The path under file type `filterIndex` (1 = the first).
    void Choose(const std::string& path, std::int32_t filterIndex) {
        script_.push_back(Entry{path, filterIndex, std::nullopt});
    }
    // ... with the dialog returning `flags`.
    void Choose(const std::string& path, std::int32_t filterIndex, std::int32_t flags) {
        script_.push_back(Entry{path, filterIndex, flags});
    }
    void Cancel() { script_.push_back(std::nullopt); }

    std::vector<FileDialogRequest> requests;
    // The special folders by number (none known by default).
    std::map<std::int32_t, std::string> specialFolders;

private:
    struct Entry {
        std::string path;
        std::int32_t filterIndex; // 0: the offered one
        std::optional<std::int32_t> flags;
    };
    std::deque<std::optional<Entry>> script_;
    FileDialogService* previous_;
};

// Records every compression request and answers from the script (a choice,
// or a cancel), then with the offered choice, as "确定" pressed at once.
class RecordingVideoCompression : public VideoCompressionService {
public:
    RecordingVideoCompression();
    ~RecordingVideoCompression() override;
    RecordingVideoCompression(const RecordingVideoCompression&) = delete;
    RecordingVideoCompression& operator=(const RecordingVideoCompression&) = delete;

    std::optional<VideoCompression> ChooseCompression(const VideoCompressionRequest& request) override;
    void Choose(VideoCompression choice) { script_.push_back(choice); }
    void Cancel() { script_.push_back(std::nullopt); }

    std::vector<VideoCompressionRequest> requests;

private:
    std::deque<std::optional<VideoCompression>> script_;
    VideoCompressionService* previous_;
};

// Records every picture it is asked to print and answers `answer`.
class RecordingPrinter : public PrinterService {
public:
    RecordingPrinter();
    ~RecordingPrinter() override;
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    bool PrintPicture(const PictureRows& picture, std::int32_t widthTwips, std::int32_t heightTwips) override;

    struct Page {
        PictureRows picture;
        std::int32_t widthTwips;
        std::int32_t heightTwips;
    };
    std::vector<Page> pages;
    bool answer = true;

private:
    PrinterService* previous_;
};

// Records every file it is asked to open, opens nothing, and answers `answer`.
class RecordingShell : public ShellService {
public:
    RecordingShell();
    ~RecordingShell() override;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    bool Open(const std::string& sFile) override;

    std::vector<std::string> opened;
    bool answer = true;

private:
    ShellService* previous_;
};

// A clipboard in memory: holds a text or a picture, as the system's holds one
// of them after each write, and records every write.
class RecordingClipboard : public ClipboardService {
public:
    RecordingClipboard();
    ~RecordingClipboard() override;
    RecordingClipboard(const RecordingClipboard&) = delete;
    RecordingClipboard& operator=(const RecordingClipboard&) = delete;

    void SetText(const std::string& text) override;
    std::string GetText() override { return text; }
    void SetPicture(const PictureRows& picture) override;

    // What it holds now: a text (empty for none) or a picture.
    std::string text;
    std::optional<PictureRows> picture;
    int textWrites = 0;
    int pictureWrites = 0;

private:
    ClipboardService* previous_;
};

// The disk, with one step of writing a file made to fail as a full or failing
// disk makes it fail: creating the new file, giving it the old file's owner
// and group (it keeps those it was made with), writing (the first
// `writeLimit` bytes of the file reach the disk, the rest of that write and
// every later write fail), flushing it, naming it (when it was made without a
// name), closing it (it is closed all the same), giving it the target's
// name or flushing the folder after that. The failed step leaves `error` in
// errno: a full disk unless the test chooses another cause. More steps can be
// made to fail beside it, each with an error number of its own
// (`alsoFailing`), as a failing disk fails a flush and then the close. Every
// step asked for is recorded in `steps`, in order.
class FailingFileSystem : public DiskFileSystem {
public:
    enum class Step { Nothing, Create, Owner, Write, Flush, Name, Close, Rename, SyncFolder };
    explicit FailingFileSystem(Step failing = Step::Nothing, std::uint64_t writeLimit = 0, int error = ENOSPC);
    ~FailingFileSystem() override;
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;

    int CreateUnnamed(const std::string& path) override;
    int CreateBeside(const std::string& path, std::string& temporary) override;
    bool NameBeside(int fd, const std::string& path, std::string& temporary) override;
    bool KeepOwner(int fd, const std::string& path) override;
    bool WriteAt(int fd, std::uint64_t offset, const void* data, std::size_t size) override;
    bool Flush(int fd) override;
    bool Close(int fd) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool SyncFolder(const std::string& path) override;

    // Runs at every write of the file's contents, before it reaches the disk.
    std::function<void(std::uint64_t offset)> beforeWrite;

    Step failing;
    std::uint64_t writeLimit;
    int error;
    // Further steps that fail, with the error number each leaves in errno (a
    // write among them fails from `writeLimit` on, as `failing` does).
    std::map<Step, int> alsoFailing;
    // False plays a file system that makes no unnamed files (it refuses them
    // with EOPNOTSUPP, which is no failed step): the new file is then made
    // under a name of its own from the start.
    bool unnamedFiles = true;
    // The steps that failed so far.
    int failures = 0;
    // The steps asked for so far (a file made by CreateBeside or
    // CreateUnnamed is one Create; a refused unnamed file is none).
    std::vector<Step> steps;

private:
    // Whether `step` fails; the error it leaves in `stepError`.
    bool Failing(Step step, int& stepError) const;
    // Whether `step` fails: counts it and leaves its error in errno.
    bool Fails(Step step);
    FileSystemService* previous_;
};

// The memory the machine has left, as a test says: `bytes` (and how often it
// was asked). With AvailableFor(n), graphs of n bytes just fit.
class FakeAvailableMemory : public AvailableMemoryService {
public:
    // Room for graphs, kept whatever the margin becomes (Leaving).
    struct Room {
        std::int64_t graphs;
    };
    explicit FakeAvailableMemory(std::int64_t available);
    // A machine that leaves `room.graphs` bytes for graphs at every answer:
    // the memory AvailableFor gives with the margin of that moment, so that
    // a window made afterwards, whose driver and drawing area the margin
    // holds, leaves the same room.
    explicit FakeAvailableMemory(Room room);
    static Room Leaving(std::int64_t graphs) { return Room{graphs}; }
    // From now on, room for `graphs` bytes of graphs, as Leaving gives.
    void Leave(std::int64_t graphs);
    ~FakeAvailableMemory() override;
    FakeAvailableMemory(const FakeAvailableMemory&) = delete;
    FakeAvailableMemory& operator=(const FakeAvailableMemory&) = delete;

    // `bytes`, less what the drawing has charged since (core/MemoryJudge.h)
    // when `drawingTakesIt`: a machine whose memory the lists fill.
    std::int64_t AvailableBytes() override;
    // The available memory that leaves exactly `graphs` bytes for graphs.
    static std::int64_t AvailableFor(std::int64_t graphs);

    std::int64_t bytes;
    // The room kept for graphs while set (Leaving), in place of `bytes`.
    std::optional<std::int64_t> leaving;
    int asked = 0;
    // From now on, once the drawing has charged anything (core/MemoryJudge.h),
    // the memory left is `left` less what it has charged: a machine whose
    // memory the lists fill after the estimate judged `bytes`.
    void DrawingTakesIt(std::int64_t left);
    bool drawingTakesIt = false;
    std::int64_t leftToDrawing = 0;
    std::int64_t chargedAtStart = 0;

private:
    AvailableMemoryService* previous_;
};

// The picture service installed before (Qt's decoders in the test programs),
// its reads counted by file: a picture's pixels read (ReadPicture) and its
// size read from its header (ReadPictureSize).
class CountingPictures : public PictureService {
public:
    CountingPictures();
    ~CountingPictures() override;
    CountingPictures(const CountingPictures&) = delete;
    CountingPictures& operator=(const CountingPictures&) = delete;

    std::optional<PictureRows> ReadPicture(const std::string& fileName) override;
    std::optional<PictureSize> ReadPictureSize(const std::string& fileName) override;
    // Pixel reads of every file.
    int PixelReads() const;

    std::map<std::string, int> pixelReads;
    std::map<std::string, int> sizeReads;

private:
    PictureService* previous_;
};
