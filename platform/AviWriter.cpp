/*
 * Writes an AVI file with one video stream whose frames are stored as given or re-encoded as
 * Motion JPEG. Create checks the format and opens an AviFileWriter, which writes every header up
 * front with zero counts and reserves JUNK space for the OpenDML chunks. WriteFrame appends frame
 * chunks to the current RIFF's 'movi' list and starts an 'AVIX' RIFF whenever the current one
 * would pass riffLimit_. Commit closes the lists, writes idx1 for a single RIFF or ix00, 'indx'
 * and 'odml' for several, then fills in counts and buffer sizes. After any failed write or a
 * commit, every further call returns false.
 */
#include "platform/AviWriter.h"

#include "core/ReplacementFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

namespace {

constexpr std::uint32_t AvifHasIndex = 0x10;
constexpr std::uint32_t AviifKeyframe = 0x10;
constexpr std::uint8_t AviIndexOfIndexes = 0x00;
constexpr std::uint8_t AviIndexOfChunks = 0x01;
constexpr std::uint32_t DmlhSize = 248;
// The ix00 header is 2+1+1+4+4+8+4 = 24 bytes, as WriteStdIndex builds it; 'indx' is 2+1+1+4+4
// plus 12 zero bytes, also 24.
constexpr std::uint32_t StdIndexHeader = 24; // 'ix00' data before its entries
constexpr std::uint32_t SuperIndexHeader = 24;

// Little-endian bytes of the chunks.
class Bytes {
public:
    std::vector<std::uint8_t> data;

    void U8(std::uint8_t v) { data.push_back(v); }
    void U16(std::uint32_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    // Low half first, so 0x12345678 becomes the bytes 78 56 34 12.
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void U64(std::uint64_t v) {
        U32(static_cast<std::uint32_t>(v));
        U32(static_cast<std::uint32_t>(v >> 32));
    }
    // Reads exactly four characters, so `code` must have at least four bytes.
    void Fcc(const char* code) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(code[i]));
    }
    void Zeros(std::size_t n) { data.insert(data.end(), n, 0); }
    std::size_t Size() const { return data.size(); }
    // Overwrites bytes already present; at + 3 must lie inside data.
    void Set32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
};

constexpr std::uint32_t BiRgb = 0;

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened to 32 bits before the shift by 24; a promoted int with a byte of 128
    // or more would overflow there.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Turns frames of the bitmap layout (24 or 32 bits a pixel, uncompressed,
// rows bottom-up and padded to 4 bytes) into JPEG pictures.
class JpegFrames {
public:
    // Nothing for another layout, or without Qt's JPEG writer.
    static std::optional<JpegFrames> For(const VideoFormat& f) {
        // Bytes 14–15 of the bitmap information header hold the bit count and bytes 16–19 the
        // compression.
        const std::uint32_t bits = f.BitmapInfo[14] | f.BitmapInfo[15] << 8;
        if ((bits != 24 && bits != 32) || Le32(f.BitmapInfo, 16) != BiRgb) return std::nullopt;
        if (!QImageWriter::supportedImageFormats().contains("jpeg")) return std::nullopt;
        JpegFrames j;
        j.width_ = f.Width;
        j.height_ = f.Height;
        j.pixelBytes_ = static_cast<int>(bits / 8);
        j.quality_ = std::clamp(f.Compression.Quality, 1, 100);
        return j;
    }

    // The JPEG picture of one frame; empty when the frame is too short or
    // cannot be encoded.
    QByteArray Encode(const std::uint8_t* bits, std::size_t size) const {
        // Rows are padded to a multiple of 4 bytes: width 5 at 3 bytes a pixel is 15 bytes, so the
        // stride is 16.
        const std::size_t row = (static_cast<std::size_t>(width_) * pixelBytes_ + 3) & ~std::size_t{3};
        if (size < row * static_cast<std::size_t>(height_)) return {};
        QImage image(width_, height_, QImage::Format_RGB888);
        if (image.isNull()) return {};
        for (int y = 0; y < height_; ++y) {
            // Bitmap rows run bottom-up, so image row y reads source row height − 1 − y.
            const std::uint8_t* src = bits + row * static_cast<std::size_t>(height_ - 1 - y);
            std::uint8_t* dst = image.scanLine(y);
            for (int x = 0; x < width_; ++x, src += pixelBytes_, dst += 3) {
                // Source pixels are blue, green, red; with 32 bits the fourth byte is skipped by
                // stepping pixelBytes_.
                dst[0] = src[2];
                dst[1] = src[1];
                dst[2] = src[0];
            }
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality_);
        if (!writer.write(image)) return {};
        return jpeg;
    }

private:
    int width_ = 0, height_ = 0, pixelBytes_ = 3, quality_ = 75;
};

struct IndexEntry {
    std::uint64_t chunkPos; // absolute position of the '00db' chunk
    std::uint32_t size;     // bytes of frame data
};

struct Riff {
    std::uint64_t start = 0;   // position of 'RIFF'
    std::uint64_t moviPos = 0; // position of the 'movi' code (after LIST and its size)
    std::vector<IndexEntry> frames;
    std::uint64_t ixPos = 0;   // its 'ix00' chunk, once written
    std::uint32_t ixSize = 0;
};

class AviFileWriter : public VideoFile {
public:
    AviFileWriter(const std::string& path, const VideoFormat& format, std::optional<JpegFrames> jpeg,
                  std::uint64_t riffLimit, std::optional<std::uint64_t> failAfter)
        : file_(path), format_(format), jpeg_(std::move(jpeg)), chunkId_(jpeg_ ? "00dc" : "00db"),
          riffLimit_(riffLimit), failAfter_(failAfter) {}

    bool Open() {
        if (!file_.Good()) return false;
        return WriteHeaders();
    }

    bool WriteFrame(const std::uint8_t* bits, std::size_t size) override {
        if (failed_ || committed_) return false;
        QByteArray jpeg;
        if (jpeg_) {
            jpeg = jpeg_->Encode(bits, size);
            if (jpeg.isEmpty()) return Fail();
            bits = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
            size = static_cast<std::size_t>(jpeg.size());
        }
        // Sizes must stay below 2^31 because bit 31 of an ix00 entry's size marks a non-key frame.
        if (size > std::numeric_limits<std::int32_t>::max()) return Fail(EFBIG);
        // An 8-byte header plus the data padded to even length: 1001 bytes take 1010.
        const std::uint64_t chunk = 8 + Padded(size);
        Riff& riff = riffs_.back();
        // Only a RIFF holding at least one frame is closed, so a frame larger than the limit still
        // goes into a fresh RIFF instead of looping.
        if (!riff.frames.empty() && RiffBytesWith(riff, chunk) > riffLimit_) {
            if (!NextRiff()) return false;
        }
        Bytes head;
        head.Fcc(chunkId_);
        head.U32(static_cast<std::uint32_t>(size));
        // The chunk's header position, which both indexes record.
        const std::uint64_t at = pos_;
        // Odd sizes get one zero byte so every chunk starts at an even offset.
        if (!Put(head) || !Put(bits, size) || ((size & 1) != 0 && !Put(zero_, 1))) return false;
        // Read again through riffs_ because NextRiff's push_back may have moved the vector and
        // invalidated `riff`.
        riffs_.back().frames.push_back({at, static_cast<std::uint32_t>(size)});
        ++total_;
        largest_ = std::max(largest_, static_cast<std::uint32_t>(size));
        return true;
    }

    bool Commit() override {
        if (failed_ || committed_) return false;
        const bool single = riffs_.size() == 1;
        // With several RIFFs the last one's ix00 goes inside its 'movi' list before that list is
        // closed; a single RIFF gets idx1 after 'movi', still inside the RIFF.
        if (!single && !WriteStdIndex(riffs_.back())) return false;
        if (!EndList(moviListPos(riffs_.back()))) return false;
        if (single && !WriteIdx1()) return false;
        if (!EndList(riffs_.back().start)) return false;
        if (!single && !WriteOpenDmlHeaders()) return false;
        // Counts: frames of the first RIFF in 'avih', all frames in 'strh';
        // the buffer a player needs for the largest frame written.
        if (!PatchU32(avihFramesPos_, static_cast<std::uint32_t>(riffs_.front().frames.size())) ||
            !PatchU32(strhLengthPos_, static_cast<std::uint32_t>(total_)))
            return false;
        // With no frames, the values taken from SuggestedBufferSize stay.
        if (largest_ > 0 && (!PatchU32(avihBytesPerSecPos_, BytesPerSecond(largest_)) ||
                             !PatchU32(avihBufferPos_, largest_) || !PatchU32(strhBufferPos_, largest_)))
            return false;
        // Set before the file commits, so no write follows whatever file_.Commit returns.
        committed_ = true;
        return file_.Commit();
    }

    // A failure of our own (a video larger than the format holds, a test's
    // full disk), else the file's.
    int Error() const override { return error_ != 0 ? error_ : file_.Error(); }

private:
    static std::uint64_t Padded(std::uint64_t n) { return n + (n & 1); }
    // moviPos points at the 'movi' code; the list's tag and size sit 8 bytes before it.
    static std::uint64_t moviListPos(const Riff& r) { return r.moviPos - 8; }

    // The RIFF's size with one more chunk of `chunk` bytes and its indexes.
    std::uint64_t RiffBytesWith(const Riff& riff, std::uint64_t chunk) const {
        const std::uint64_t n = riff.frames.size() + 1;
        // Adds the chunk, the ix00 (8 + 24 + 8 per frame) and, in the first RIFF, idx1 (8 + 16 per
        // frame), since closing it writes both. With 100000 bytes so far, a 1010-byte chunk and 10
        // frames: 100000 + 1010 + 32 + 80 + 8 + 160 = 101290.
        std::uint64_t bytes = pos_ - riff.start + chunk + 8 + StdIndexHeader + 8 * n;
        if (riffs_.size() == 1) bytes += 8 + 16 * n; // idx1
        return bytes;
    }

    // Gives the file up; `error` is the cause when the file itself did not fail.
    bool Fail(int error = 0) {
        // Only the first failure sets error_ and discards the file.
        if (!failed_) {
            error_ = error;
            file_.Discard();
        }
        failed_ = true;
        return false;
    }

    bool Put(const std::uint8_t* p, std::size_t n) {
        if (failed_) return false;
        // failAfter_ caps the total bytes written, rewrites included, and fails as a full disk
        // would.
        if (failAfter_ && written_ + n > *failAfter_) return Fail(ENOSPC);
        if (!file_.Write(p, n)) return Fail();
        written_ += n;
        // Rewrites in the middle of the file never lower pos_, which stays the end.
        pos_ = std::max(pos_, file_.Position());
        return true;
    }
    bool Put(const Bytes& b) { return Put(b.data.data(), b.Size()); }

    // Overwrites bytes at `at` and returns to the end.
    bool PatchAt(std::uint64_t at, const Bytes& b) {
        if (failed_) return false;
        file_.Seek(at);
        if (!Put(b)) return false;
        // Returns to the end so following chunks append.
        file_.Seek(pos_);
        return true;
    }
    bool PatchU32(std::uint64_t at, std::uint32_t v) {
        Bytes b;
        b.U32(v);
        return PatchAt(at, b);
    }
    // Fills in the size of the list or RIFF that starts at `start`.
    bool EndList(std::uint64_t start) { return PatchU32(start + 4, static_cast<std::uint32_t>(pos_ - start - 8)); }

    std::uint32_t BytesPerSecond(std::uint32_t frameBytes) const {
        // 100000 bytes at 30 frames a second gives 3000000; the product is capped at the 32-bit
        // maximum.
        const std::uint64_t bytes = std::uint64_t{frameBytes} * static_cast<std::uint32_t>(format_.Rate);
        return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, 0xFFFFFFFFu));
    }

    // The stream format: the frames' bitmap information, or for JPEG frames
    // an information header naming "MJPG" (24 bits, no colour table).
    std::vector<std::uint8_t> StreamFormat() const {
        // A 40-byte information header: size, width, height, one plane, 24 bits, "MJPG", an image
        // size of 3·width·height, then 16 zero bytes.
        if (!jpeg_) return format_.BitmapInfo;
        Bytes b;
        b.U32(40);
        b.U32(static_cast<std::uint32_t>(format_.Width));
        b.U32(static_cast<std::uint32_t>(format_.Height));
        b.U16(1);
        b.U16(24);
        b.Fcc("MJPG");
        b.U32(static_cast<std::uint32_t>(
            std::min<std::uint64_t>(std::uint64_t{3} * static_cast<std::uint32_t>(format_.Width) *
                                        static_cast<std::uint32_t>(format_.Height),
                                    0xFFFFFFFFu)));
        b.Zeros(16);
        return b.data;
    }

    // Builds all headers in memory and writes them with one Put; the hdrl and strl sizes are set
    // with Set32 once known.
    bool WriteHeaders() {
        const VideoFormat& f = format_;
        const std::vector<std::uint8_t> streamFormat = StreamFormat();
        Bytes h;
        h.Fcc("RIFF");
        h.U32(0);
        h.Fcc("AVI ");
        h.Fcc("LIST");
        const std::size_t hdrlSize = h.Size();
        h.U32(0);
        h.Fcc("hdrl");

        h.Fcc("avih");
        h.U32(56);
        // Microseconds per frame, truncated: 30 frames a second gives 33333.
        h.U32(static_cast<std::uint32_t>(1000000 / f.Rate));
        avihBytesPerSecPos_ = h.Size();
        h.U32(BytesPerSecond(f.SuggestedBufferSize));
        h.U32(0); // padding granularity
        h.U32(AvifHasIndex);
        avihFramesPos_ = h.Size();
        h.U32(0); // total frames (of the first RIFF)
        h.U32(0); // initial frames
        h.U32(1); // streams
        avihBufferPos_ = h.Size();
        h.U32(f.SuggestedBufferSize);
        h.U32(static_cast<std::uint32_t>(f.Width));
        h.U32(static_cast<std::uint32_t>(f.Height));
        h.Zeros(16);

        h.Fcc("LIST");
        const std::size_t strlSize = h.Size();
        h.U32(0);
        h.Fcc("strl");
        h.Fcc("strh");
        h.U32(56);
        h.Fcc("vids");
        if (jpeg_)
            h.Fcc("MJPG");
        else
            h.U32(0); // handler: none, the frames are stored as they are
        h.U32(0); // flags
        h.U16(0); // priority
        h.U16(0); // language
        h.U32(0); // initial frames
        h.U32(1); // scale
        h.U32(static_cast<std::uint32_t>(f.Rate));
        h.U32(0); // start
        strhLengthPos_ = h.Size();
        h.U32(0); // length
        strhBufferPos_ = h.Size();
        h.U32(f.SuggestedBufferSize);
        // Quality is scaled by 100, so 75 is written as 7500.
        h.U32(jpeg_ ? static_cast<std::uint32_t>(std::clamp(f.Compression.Quality, 1, 100)) * 100 : 0); // quality
        h.U32(0); // sample size
        h.U16(0);
        h.U16(0);
        h.U16(static_cast<std::uint32_t>(std::min(f.Width, 0x7FFF)));
        h.U16(static_cast<std::uint32_t>(std::min(f.Height, 0x7FFF)));

        h.Fcc("strf");
        h.U32(static_cast<std::uint32_t>(streamFormat.size()));
        h.data.insert(h.data.end(), streamFormat.begin(), streamFormat.end());
        // An odd-sized format is padded to keep chunks on even offsets.
        if (streamFormat.size() & 1) h.U8(0);

        // Room for the super index, until a second RIFF makes it one.
        superIndexPos_ = h.Size();
        // The JUNK chunk is exactly as large as the 'indx' chunk written over it later, so
        // overwriting it shifts nothing.
        h.Fcc("JUNK");
        h.U32(SuperIndexHeader + 16 * AviVideoService::SuperIndexEntries);
        h.Zeros(SuperIndexHeader + 16 * AviVideoService::SuperIndexEntries);
        // Set after the JUNK so the reserved space lies inside the strl list.
        h.Set32(strlSize, static_cast<std::uint32_t>(h.Size() - strlSize - 4));

        // Room for LIST 'odml' { 'dmlh' }.
        odmlPos_ = h.Size();
        h.Fcc("JUNK");
        // 4 for 'odml' plus 8 for the dmlh header plus its data, the size of the list that
        // replaces it.
        h.U32(4 + 8 + DmlhSize);
        h.Zeros(4 + 8 + DmlhSize);
        h.Set32(hdrlSize, static_cast<std::uint32_t>(h.Size() - hdrlSize - 4));

        h.Fcc("LIST");
        h.U32(0);
        h.Fcc("movi");
        Riff first;
        first.start = 0;
        // The first RIFF starts at 0; moviPos is the offset of the 'movi' code.
        first.moviPos = h.Size() - 4;
        riffs_.push_back(first);
        return Put(h);
    }

    bool WriteStdIndex(Riff& riff) {
        Bytes ix;
        ix.Fcc("ix00");
        // The size field counts the 24-byte header plus 8 bytes per frame.
        ix.U32(static_cast<std::uint32_t>(StdIndexHeader + 8 * riff.frames.size()));
        ix.U16(2); // longs per entry
        ix.U8(0);  // index sub-type
        ix.U8(AviIndexOfChunks);
        ix.U32(static_cast<std::uint32_t>(riff.frames.size()));
        ix.Fcc(chunkId_);
        ix.U64(riff.moviPos);
        ix.U32(0);
        for (const IndexEntry& e : riff.frames) {
            // Offsets are relative to moviPos, the base given above, and +8 skips the chunk header
            // to the frame data.
            ix.U32(static_cast<std::uint32_t>(e.chunkPos + 8 - riff.moviPos)); // to the frame's data
            ix.U32(e.size);                                                    // bit 31 clear: key frame
        }
        // Position and size are kept for the super index.
        riff.ixPos = pos_;
        riff.ixSize = static_cast<std::uint32_t>(ix.Size());
        return Put(ix);
    }

    bool WriteIdx1() {
        const Riff& riff = riffs_.front();
        Bytes idx;
        idx.Fcc("idx1");
        idx.U32(static_cast<std::uint32_t>(16 * riff.frames.size()));
        for (const IndexEntry& e : riff.frames) {
            idx.Fcc(chunkId_);
            idx.U32(AviifKeyframe);
            // idx1 offsets run from the 'movi' code to the chunk header, and every frame is marked
            // a key frame.
            idx.U32(static_cast<std::uint32_t>(e.chunkPos - riff.moviPos));
            idx.U32(e.size);
        }
        return Put(idx);
    }

    // Closes the current RIFF (the first keeps its idx1) and opens an 'AVIX'.
    bool NextRiff() {
        // The super index has room for SuperIndexEntries RIFFs only; reaching it fails with EFBIG.
        if (riffs_.size() >= AviVideoService::SuperIndexEntries) return Fail(EFBIG);
        Riff& riff = riffs_.back();
        // Order matters: ix00 inside 'movi', then the 'movi' list closed, then idx1 for the first
        // RIFF, then the RIFF closed.
        if (!WriteStdIndex(riff) || !EndList(moviListPos(riff))) return false;
        if (riffs_.size() == 1 && !WriteIdx1()) return false;
        if (!EndList(riff.start)) return false;
        Riff next;
        next.start = pos_;
        Bytes h;
        h.Fcc("RIFF");
        h.U32(0);
        h.Fcc("AVIX");
        h.Fcc("LIST");
        h.U32(0);
        h.Fcc("movi");
        // The absolute position of this RIFF's 'movi' code.
        next.moviPos = pos_ + h.Size() - 4;
        riffs_.push_back(next);
        return Put(h);
    }

    bool WriteOpenDmlHeaders() {
        Bytes indx;
        indx.Fcc("indx");
        indx.U32(SuperIndexHeader + 16 * AviVideoService::SuperIndexEntries);
        indx.U16(4); // longs per entry
        indx.U8(0);
        indx.U8(AviIndexOfIndexes);
        indx.U32(static_cast<std::uint32_t>(riffs_.size()));
        indx.Fcc(chunkId_);
        indx.Zeros(12);
        for (const Riff& r : riffs_) {
            // Each RIFF's entry gives its ix00's absolute position, its size and its frame count;
            // unused slots are zeroed.
            indx.U64(r.ixPos);
            indx.U32(r.ixSize);
            indx.U32(static_cast<std::uint32_t>(r.frames.size()));
        }
        indx.Zeros(16 * (AviVideoService::SuperIndexEntries - riffs_.size()));

        Bytes odml;
        odml.Fcc("LIST");
        odml.U32(4 + 8 + DmlhSize);
        odml.Fcc("odml");
        odml.Fcc("dmlh");
        odml.U32(DmlhSize);
        // The frame count of the whole file, across all RIFFs.
        odml.U32(static_cast<std::uint32_t>(total_));
        odml.Zeros(DmlhSize - 4);
        return PatchAt(superIndexPos_, indx) && PatchAt(odmlPos_, odml);
    }

    ReplacementFile file_;
    VideoFormat format_;
    // Set for Motion JPEG.
    std::optional<JpegFrames> jpeg_;
    const char* chunkId_; // '00db' uncompressed frames, '00dc' compressed ones
    std::uint64_t riffLimit_;
    std::optional<std::uint64_t> failAfter_;
    std::uint64_t written_ = 0;
    std::uint64_t pos_ = 0; // end of the file
    std::uint64_t avihFramesPos_ = 0, strhLengthPos_ = 0, superIndexPos_ = 0, odmlPos_ = 0;
    std::uint64_t avihBytesPerSecPos_ = 0, avihBufferPos_ = 0, strhBufferPos_ = 0;
    std::uint32_t largest_ = 0; // bytes of the largest frame written
    std::vector<Riff> riffs_;
    std::uint64_t total_ = 0;
    bool failed_ = false;
    int error_ = 0;
    bool committed_ = false;
    const std::uint8_t zero_[1] = {0};
};

} // namespace

std::unique_ptr<VideoFile> AviVideoService::Create(const std::string& path, const VideoFormat& format, int& error) {
    error = 0;
    // A rejected format returns null with error left at 0.
    if (format.Width < 1 || format.Height < 1 || format.Rate < 1 || format.BitmapInfo.size() < 40) return nullptr;
    std::optional<JpegFrames> jpeg;
    if (format.Compression.Codec == VideoCodec::MotionJpeg) {
        jpeg = JpegFrames::For(format);
        // A layout Motion JPEG cannot take also returns null with error 0.
        if (!jpeg) return nullptr;
    }
    auto file = std::make_unique<AviFileWriter>(path, format, std::move(jpeg), riffLimit_, failAfter_);
    if (!file->Open()) {
        error = file->Error();
        return nullptr;
    }
    return file;
}
