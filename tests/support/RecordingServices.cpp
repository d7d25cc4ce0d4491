/*
 * Implements the recording doubles. Each constructor saves the service installed at that moment
 * and installs itself, and each destructor puts the saved one back, so doubles nest as long as
 * they end in the reverse order of their making. Scripted doubles take answers from the front of a
 * deque and fall back to a fixed answer once it is empty. FailingFileSystem sends each step on to
 * DiskFileSystem unless that step is set to fail, and records every step asked for.
 * FakeAvailableMemory answers from a set figure, a room recomputed against the current margin, or
 * a budget that the drawing's charges use up.
 */
#include "tests/support/RecordingServices.h"

#include "core/MemoryJudge.h"

#include <algorithm>

RecordingMessageBox::RecordingMessageBox() : previous_(&Messages()) { SetMessageService(this); }
RecordingMessageBox::~RecordingMessageBox() { SetMessageService(previous_); }

// Every request is recorded, whether the script answers it or not; the script is used in order,
// and once it runs out the answer is the first button of the request's set.
MsgAnswer RecordingMessageBox::Show(const MessageRequest& request) {
    requests.push_back(request);
    if (!script_.empty()) {
        const MsgAnswer a = script_.front();
        script_.pop_front();
        return a;
    }
    return FirstButtonAnswer(request.buttons);
}

RecordingColorPicker::RecordingColorPicker() : previous_(&Colors()) { SetColorService(this); }
RecordingColorPicker::~RecordingColorPicker() { SetColorService(previous_); }

// The request is counted before answering; a scripted nullopt (Cancel) and an empty script both
// read as a cancel.
std::optional<std::int32_t> RecordingColorPicker::PickColor() {
    ++requests;
    if (script_.empty()) return std::nullopt;
    const auto a = script_.front();
    script_.pop_front();
    return a;
}

RecordingResultPane::RecordingResultPane() : previous_(&Result()) { SetResultPane(this); }
RecordingResultPane::~RecordingResultPane() { SetResultPane(previous_); }

RecordingFileAssociation::RecordingFileAssociation() : previous_(&FileAssociation()) {
    SetFileAssociationService(this);
}
RecordingFileAssociation::~RecordingFileAssociation() { SetFileAssociationService(previous_); }

RecordingFileDialog::RecordingFileDialog() : previous_(&FileDialogs()) { SetFileDialogService(this); }
RecordingFileDialog::~RecordingFileDialog() { SetFileDialogService(previous_); }

std::optional<FileDialogChoice> RecordingFileDialog::ChooseFileAndType(const FileDialogRequest& request) {
    requests.push_back(request);
    if (script_.empty()) return std::nullopt;
    // Script entries are optional: a popped nullopt cancels, just as an empty script does.
    const std::optional<Entry> a = script_.front();
    script_.pop_front();
    if (!a) return std::nullopt;
    // A scripted filterIndex of 0 takes the request's index, raised to at least 1: request index 0
    // with entry 0 gives 1, request 2 gives 2, and entry 3 gives 3 whatever was offered. Flags not
    // scripted echo the request's own.
    return FileDialogChoice{a->path, a->filterIndex > 0 ? a->filterIndex : std::max(request.filterIndex, 1),
                            a->flags.value_or(request.flags)};
}

// A folder number missing from the table gives an empty path.
std::string RecordingFileDialog::SpecialFolderPath(std::int32_t folder) {
    const auto found = specialFolders.find(folder);
    return found == specialFolders.end() ? std::string() : found->second;
}

RecordingVideoCompression::RecordingVideoCompression() : previous_(&VideoCompressions()) {
    SetVideoCompressionService(this);
}
RecordingVideoCompression::~RecordingVideoCompression() { SetVideoCompressionService(previous_); }

std::optional<VideoCompression> RecordingVideoCompression::ChooseCompression(const VideoCompressionRequest& request) {
    requests.push_back(request);
    // With nothing scripted, the offered compression comes back unchanged.
    if (script_.empty()) return request.offered;
    const std::optional<VideoCompression> a = script_.front();
    script_.pop_front();
    return a;
}

RecordingPrinter::RecordingPrinter() : previous_(&Printer()) { SetPrinterService(this); }
RecordingPrinter::~RecordingPrinter() { SetPrinterService(previous_); }

bool RecordingPrinter::PrintPicture(const PictureRows& picture, std::int32_t widthTwips, std::int32_t heightTwips) {
    // Every call is kept as a page, whatever `answer` says.
    pages.push_back(Page{picture, widthTwips, heightTwips});
    return answer;
}

RecordingShell::RecordingShell() : previous_(&Shell()) { SetShellService(this); }
RecordingShell::~RecordingShell() { SetShellService(previous_); }

bool RecordingShell::Open(const std::string& sFile) {
    opened.push_back(sFile);
    return answer;
}

RecordingClipboard::RecordingClipboard() : previous_(&Clipboard()) { SetClipboardService(this); }
RecordingClipboard::~RecordingClipboard() { SetClipboardService(previous_); }

// Writing a text drops any picture, and writing a picture clears the text, so only the last
// write's kind is held.
void RecordingClipboard::SetText(const std::string& t) {
    ++textWrites;
    text = t;
    picture.reset();
}

void RecordingClipboard::SetPicture(const PictureRows& p) {
    ++pictureWrites;
    text.clear();
    picture = p;
}

FailingFileSystem::FailingFileSystem(Step step, std::uint64_t limit, int e)
    : failing(step), writeLimit(limit), error(e), previous_(&FileSystem()) {
    SetFileSystemService(this);
}
FailingFileSystem::~FailingFileSystem() { SetFileSystemService(previous_); }

// The main `failing` step is checked first, so a step that is also in `alsoFailing` leaves
// `error`. Step::Nothing never fails, even if it is listed in `alsoFailing`.
bool FailingFileSystem::Failing(Step step, int& stepError) const {
    if (step == Step::Nothing) return false;
    if (failing == step) {
        stepError = error;
        return true;
    }
    const auto other = alsoFailing.find(step);
    if (other == alsoFailing.end()) return false;
    stepError = other->second;
    return true;
}

// The step is recorded before the decision, so failed steps appear in `steps` too; errno is only
// touched when the step fails.
bool FailingFileSystem::Fails(Step step) {
    steps.push_back(step);
    int stepError = 0;
    if (!Failing(step, stepError)) return false;
    ++failures;
    errno = stepError;
    return true;
}

int FailingFileSystem::CreateUnnamed(const std::string& path) {
    // This refusal comes before Fails, so it records no Create step.
    if (!unnamedFiles) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (Fails(Step::Create)) return -1;
    const int fd = DiskFileSystem::CreateUnnamed(path);
    // A disk that makes no unnamed files here: the file is made by CreateBeside.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOSYS)) steps.pop_back();
    return fd;
}

int FailingFileSystem::CreateBeside(const std::string& path, std::string& temporary) {
    return Fails(Step::Create) ? -1 : DiskFileSystem::CreateBeside(path, temporary);
}

bool FailingFileSystem::NameBeside(int fd, const std::string& path, std::string& temporary) {
    return !Fails(Step::Name) && DiskFileSystem::NameBeside(fd, path, temporary);
}

bool FailingFileSystem::KeepOwner(int fd, const std::string& path) {
    return !Fails(Step::Owner) && DiskFileSystem::KeepOwner(fd, path);
}

bool FailingFileSystem::WriteAt(int fd, std::uint64_t offset, const void* data, std::size_t size) {
    // The hook runs before the step is recorded, and runs on writes that go on to fail.
    if (beforeWrite) beforeWrite(offset);
    steps.push_back(Step::Write);
    int writeError = 0;
    // A write passes whole when Write is not failing or when it ends at or below writeLimit. With
    // a limit of 100, a 40-byte write at offset 80 puts bytes 80 to 99 on disk and then fails; a
    // write at offset 120 puts nothing on disk.
    if (!Failing(Step::Write, writeError) || offset + size <= writeLimit)
        return DiskFileSystem::WriteAt(fd, offset, data, size);
    // What fits below the limit reaches the disk, as on a disk that fills up.
    if (offset < writeLimit) DiskFileSystem::WriteAt(fd, offset, data, static_cast<std::size_t>(writeLimit - offset));
    ++failures;
    errno = writeError;
    return false;
}

bool FailingFileSystem::Flush(int fd) { return !Fails(Step::Flush) && DiskFileSystem::Flush(fd); }

bool FailingFileSystem::Close(int fd) {
    // The real close runs first, so the descriptor is released even when the Close step is made to
    // fail.
    const bool closed = DiskFileSystem::Close(fd);
    return !Fails(Step::Close) && closed;
}

bool FailingFileSystem::Rename(const std::string& from, const std::string& to) {
    return !Fails(Step::Rename) && DiskFileSystem::Rename(from, to);
}

bool FailingFileSystem::SyncFolder(const std::string& path) {
    return !Fails(Step::SyncFolder) && DiskFileSystem::SyncFolder(path);
}

FakeAvailableMemory::FakeAvailableMemory(std::int64_t available) : bytes(available), previous_(&AvailableMemory()) {
    SetAvailableMemoryService(this);
}
FakeAvailableMemory::FakeAvailableMemory(Room room) : FakeAvailableMemory(AvailableFor(room.graphs)) {
    leaving = room.graphs;
}
FakeAvailableMemory::~FakeAvailableMemory() { SetAvailableMemoryService(previous_); }

void FakeAvailableMemory::Leave(std::int64_t graphs) {
    leaving = graphs;
    bytes = AvailableFor(graphs);
}

std::int64_t FakeAvailableMemory::AvailableBytes() {
    ++asked;
    const std::int64_t charged = MemoryJudge::TotalCharged() - chargedAtStart;
    // With a Leaving room and no drawing budget, `bytes` is recomputed at each call, so the room
    // holds while the margin changes.
    if (leaving && !drawingTakesIt) bytes = AvailableFor(*leaving);
    // Until the drawing charges anything, the set `bytes` is answered even after DrawingTakesIt;
    // after that, leftToDrawing less the charge, never below 0.
    if (!drawingTakesIt || charged == 0) return bytes;
    return std::max<std::int64_t>(leftToDrawing - charged, 0);
}

void FakeAvailableMemory::DrawingTakesIt(std::int64_t left) {
    drawingTakesIt = true;
    leftToDrawing = left;
    // Charges are counted from this call on, by keeping the total at this moment.
    chargedAtStart = MemoryJudge::TotalCharged();
}

std::int64_t FakeAvailableMemory::AvailableFor(std::int64_t graphs) {
    // What is left for graphs grows with the memory available: the least
    // memory that leaves `graphs`, by halving.
    const auto left = [](std::int64_t available) { return available - MemoryMargin(available); };
    // A bisection for the least available memory whose remainder after the margin reaches
    // `graphs`. It starts low at `graphs` and high at a bound from twice the graphs, the judge's
    // step and the driver reserve, and it relies on the remainder growing with the memory
    // available.
    std::int64_t low = graphs,
                 high = 2 * graphs + 2 * MemoryJudge::Step + 2 * DriverReserve(InstalledDriverMemory(), ShownDrawable()) + 1;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        // If the middle leaves enough, the answer is at or below it; otherwise it lies above.
        if (left(middle) >= graphs) high = middle;
        else low = middle + 1;
    }
    return low;
}

CountingPictures::CountingPictures() : previous_(&Pictures()) { SetPictureService(this); }
CountingPictures::~CountingPictures() { SetPictureService(previous_); }

std::optional<PictureRows> CountingPictures::ReadPicture(const std::string& fileName) {
    // Counts per file name, then forwards to the service installed before, so the real decoding
    // still happens.
    ++pixelReads[fileName];
    return previous_->ReadPicture(fileName);
}

std::optional<PictureSize> CountingPictures::ReadPictureSize(const std::string& fileName) {
    ++sizeReads[fileName];
    return previous_->ReadPictureSize(fileName);
}

int CountingPictures::PixelReads() const {
    int reads = 0;
    // Sums the pixel-read counts over every file.
    for (const auto& [file, count] : pixelReads) reads += count;
    return reads;
}
