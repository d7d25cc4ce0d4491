// The picture service made with Qt's decoders: rows bottom first, RGB, no
// padding; files that hold no picture give nothing. A picture's size is read
// from its header, and a picture Qt would refuse to decode has none.
#include "platform/QtPictureReader.h"
#include "tests/support/SparseFiles.h"
#include "tests/support/UnreadableNames.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace {

TEST(QtPictureReader, RowsComeBottomFirstAsUnpaddedRgb) {
    QTemporaryDir dir;
    // Three pixels wide: Qt's rows are padded to 12 bytes, ours are 9.
    QImage img(3, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(1, 2, 3));
    img.setPixel(1, 0, qRgb(4, 5, 6));
    img.setPixel(2, 0, qRgb(7, 8, 9));
    img.setPixel(0, 1, qRgb(0, 0, 255)); // bottom left
    img.setPixel(1, 1, qRgb(10, 11, 12));
    img.setPixel(2, 1, qRgb(13, 14, 15));
    const std::string bmp = dir.filePath("three.bmp").toStdString();
    ASSERT_TRUE(img.save(QString::fromStdString(bmp), "BMP"));

    QtPictureReader reader;
    const auto rows = reader.ReadPicture(bmp);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Width, 3);
    EXPECT_EQ(rows->Height, 2);
    EXPECT_EQ(rows->Rgb, (std::vector<std::uint8_t>{0, 0, 255, 10, 11, 12, 13, 14, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // A JPEG is decoded by its contents whatever its name.
    const std::string jpg = dir.filePath("photo.bin").toStdString();
    ASSERT_TRUE(QImage(5, 7, QImage::Format_RGB32).save(QString::fromStdString(jpg), "JPG"));
    const auto photo = reader.ReadPicture(jpg);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Rgb.size(), 5u * 7 * 3);

    const std::string text = dir.filePath("text.bmp").toStdString();
    std::ofstream(text) << "no picture";
    EXPECT_FALSE(reader.ReadPicture(text));
    EXPECT_FALSE(reader.ReadPicture(dir.filePath("missing.gif").toStdString()));
    EXPECT_FALSE(reader.ReadPicture(""));
}

TEST(QtPictureReader, TheSizeComesFromTheHeaderAndIsNoneWhereNoPictureWouldBe) {
    QTemporaryDir dir;
    QtPictureReader reader;
    const std::string bmp = dir.filePath("wide.bmp").toStdString();
    ASSERT_TRUE(QImage(300, 200, QImage::Format_RGB32).save(QString::fromStdString(bmp), "BMP"));
    const std::string jpg = dir.filePath("photo.Jpg").toStdString();
    ASSERT_TRUE(QImage(5, 7, QImage::Format_RGB32).save(QString::fromStdString(jpg), "JPG"));
    // A one-pixel GIF (Qt writes no GIF): its header tells no pixel format.
    const unsigned char gifBytes[] = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 3, 0, 0x80, 0, 0, 0xff, 0, 0, 0, 0, 0,
                                      0x2c, 0, 0, 0, 0, 2, 0, 3, 0, 0, 2, 2, 0x44, 1, 0, 0x3b};
    const std::string gif = dir.filePath("two.gif").toStdString();
    std::ofstream(gif, std::ios::binary).write(reinterpret_cast<const char*>(gifBytes), sizeof gifBytes);
    // The same as a GIF87a (it has no extension block).
    const std::string gif87 = dir.filePath("two87.gif").toStdString();
    std::ofstream(gif87, std::ios::binary).write(reinterpret_cast<const char*>(gifBytes), sizeof gifBytes);
    {
        std::fstream version(gif87, std::ios::binary | std::ios::in | std::ios::out);
        version.seekp(3);
        version.write("87a", 3);
    }
    // Rows top down, as the header's negative height says: the picture is as
    // high as its absolute height (5000 x 5000 at 24 bits, a sparse file).
    const std::string topDown = SparseBmp(dir.filePath("top_down.bmp").toStdString(), 5000, -5000);
    // The header alone is read: a picture cut short still has its size (its
    // reading decides the rest).
    const std::string cut = dir.filePath("cut.bmp").toStdString();
    {
        std::ifstream whole(bmp, std::ios::binary);
        std::string head(200, '\0');
        whole.read(head.data(), 200);
        std::ofstream(cut, std::ios::binary) << head;
    }
    struct Case {
        std::string file;
        std::int32_t w, h;
    };
    for (const Case& c : {Case{bmp, 300, 200}, Case{jpg, 5, 7}, Case{gif, 2, 3}, Case{gif87, 2, 3}, Case{cut, 300, 200},
                          Case{topDown, 5000, 5000}}) {
        SCOPED_TRACE(c.file);
        const auto size = reader.ReadPictureSize(c.file);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->Width, c.w);
        EXPECT_EQ(size->Height, c.h);
    }

    // No picture, no file: none.
    std::ofstream(dir.filePath("text.bmp").toStdString()) << "no picture";
    for (const std::string& name :
         {dir.filePath("text.bmp").toStdString(), dir.filePath("missing.gif").toStdString(), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(reader.ReadPictureSize(name));
    }
    // Names that are no regular file: none, and a FIFO is not waited on.
    UnreadableNames names(".bmp");
    for (const UnreadableName& row : names.Rows()) {
        SCOPED_TRACE(row.what);
        if (row.asAnotherUser) continue;
        EXPECT_FALSE(reader.ReadPictureSize(row.path));
    }
    EXPECT_FALSE(names.BlockedOnFifo());
}

// Qt's allocation limit set to `mb` megabytes while it lives.
class AllocationLimit {
public:
    explicit AllocationLimit(int mb) : before_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(mb);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(before_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int before_;
};

// A JPEG at `path` of an 8 x 8 picture whose frame header is made to say
// w x h: its size is read from there, while its few bytes decode to nothing
// of that size.
std::string JpegSaying(const std::string& path, bool grey, std::uint16_t w, std::uint16_t h) {
    QImage small(8, 8, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    small.fill(grey ? 0x80 : 0xff8000);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(small.save(&buffer, "JPG"));
    }
    const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2)); // the baseline frame header
    EXPECT_GT(frame, 0);
    if (frame > 0) {
        bytes[frame + 5] = char(h >> 8);
        bytes[frame + 6] = char(h & 0xff);
        bytes[frame + 7] = char(w >> 8);
        bytes[frame + 8] = char(w & 0xff);
    }
    std::ofstream(path, std::ios::binary).write(bytes.constData(), std::streamsize(bytes.size()));
    return path;
}

// Qt 6.4's reader refuses a picture whose image at 32 bits a pixel passes its
// allocation limit (128 MB), whatever the format it decodes into: a 1-bit or
// 8-bit BMP (decoded at 1 or 8 bits), a grey JPEG (8 bits) and a GIF (whose
// header tells no format) alike. The size query says so by the same rule: at
// the limit a size; a row more, none, and its reading gives nothing. Each
// picture a small file that says large sides.
TEST(QtPictureReader, APictureBeyondQtsAllocationLimitHasNoSize) {
    const int limit = QImageReader::allocationLimit();
    if (limit <= 0) GTEST_SKIP() << "no allocation limit";
    ASSERT_EQ(limit, 128);
    QTemporaryDir dir;
    QtPictureReader reader;
    const auto path = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)).toStdString(); };
    struct Case {
        std::string file;
        std::int32_t w, h;
        bool sized;
    };
    // 8192 pixels of 4 bytes: 32 rows a MiB, 4096 rows the limit.
    const Case cases[] = {
        {SparseBmp(path("at.bmp"), 4096, 8192), 4096, 8192, true},
        {SparseBmp(path("beyond.bmp"), 4096, 8193), 4096, 8193, false},
        {SparseBmp(path("mono_at.bmp"), 8192, 4096, 1), 8192, 4096, true},
        {SparseBmp(path("mono_beyond.bmp"), 8192, 4097, 1), 8192, 4097, false},
        {SparseBmp(path("grey_at.bmp"), 8192, 4096, 8), 8192, 4096, true},
        {SparseBmp(path("grey_beyond.bmp"), 8192, 4097, 8), 8192, 4097, false},
        {JpegSaying(path("grey_at.jpg"), true, 8192, 4096), 8192, 4096, true},
        {JpegSaying(path("grey_beyond.jpg"), true, 8192, 4097), 8192, 4097, false},
        {JpegSaying(path("colour_beyond.jpg"), false, 8192, 4097), 8192, 4097, false},
        // Rows top down: as high as the height's absolute value.
        {SparseBmp(path("top_down_at.bmp"), 4096, -8192), 4096, 8192, true},
        {SparseBmp(path("top_down_beyond.bmp"), 4096, -8193), 4096, 8193, false},
        {SparseBmp(path("top_down_wide_beyond.bmp"), 4097, -8192), 4097, 8192, false},
        {ScreenGif(path("at.gif"), 8192, 4096), 8192, 4096, true},
        {ScreenGif(path("beyond.gif"), 8192, 4097), 8192, 4097, false},
        {ScreenGif(path("at87.gif"), 8192, 4096, "GIF87a"), 8192, 4096, true},
        {ScreenGif(path("beyond87.gif"), 8192, 4097, "GIF87a"), 8192, 4097, false},
        // Qt's size query tells these GIFs' one-pixel frame, not their
        // screen: 1 x 1, 1 x 512 and 1 x 513; they decode as their screens.
        {ScreenGif(path("wide_at.gif"), 65535, 512), 65535, 512, true},
        {ScreenGif(path("wide_beyond.gif"), 65535, 513), 65535, 513, false},
        {ScreenGif(path("wide_at87.gif"), 65535, 512, "GIF87a"), 65535, 512, true},
        {ScreenGif(path("wide_beyond87.gif"), 65535, 513, "GIF87a"), 65535, 513, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto size = reader.ReadPictureSize(c.file);
        EXPECT_EQ(bool(size), c.sized);
        if (size && c.sized) {
            EXPECT_EQ(size->Width, c.w);
            EXPECT_EQ(size->Height, c.h);
        }
        if (!c.sized) {
            EXPECT_FALSE(reader.ReadPicture(c.file));
        }
    }
}

// The size query and the decoder agree on every format just inside and just
// outside the limit: with the limit at 1 MB, a picture 1000 pixels wide has
// 262 rows at 32 bits a pixel, 263 too many (one 4000 wide 65, 66 too many);
// each is decoded to see it.
TEST(QtPictureReader, TheSizeIsNoneExactlyWhereTheDecoderRefuses) {
    const AllocationLimit oneMegabyte(1);
    QTemporaryDir dir;
    QtPictureReader reader;
    const auto path = [&dir](const std::string& name) { return dir.filePath(QString::fromStdString(name)).toStdString(); };
    const auto save = [&path](const std::string& name, QImage::Format format, int w, int h) {
        QImage image(w, h, format);
        image.fill(0);
        EXPECT_TRUE(image.save(QString::fromStdString(path(name))));
        return path(name);
    };
    struct Case {
        const char* format;
        int w, rows; // rows: the most that decode
        std::function<std::string(const std::string& name, int w, int h)> make;
        QImage::Format told; // the format the header tells
    };
    const auto bmp = [&](int bits) {
        return [&path, bits](const std::string& n, int w, int h) { return SparseBmp(path(n + ".bmp"), w, h, bits); };
    };
    const auto jpeg = [&](QImage::Format format) {
        return [&save, format](const std::string& n, int w, int h) { return save(n + ".jpg", format, w, h); };
    };
    const auto gif = [&](const char* version) {
        return [&path, version](const std::string& n, int w, int h) { return ScreenGif(path(n + ".gif"), w, h, version); };
    };
    const auto topDownBmp = [&path](const std::string& n, int w, int h) { return SparseBmp(path(n + ".bmp"), w, -h); };
    const Case cases[] = {
        {"1-bit BMP", 1000, 262, bmp(1), QImage::Format_Mono},
        {"4-bit BMP", 1000, 262, bmp(4), QImage::Format_Indexed8},
        {"8-bit BMP", 1000, 262, bmp(8), QImage::Format_Indexed8},
        {"24-bit BMP", 1000, 262, bmp(24), QImage::Format_RGB32},
        {"grey JPEG", 1000, 262, jpeg(QImage::Format_Grayscale8), QImage::Format_Grayscale8},
        {"colour JPEG", 1000, 262, jpeg(QImage::Format_RGB32), QImage::Format_RGB32},
        {"top-down 24-bit BMP", 1000, 262, topDownBmp, QImage::Format_RGB32},
        {"GIF89a", 1000, 262, gif("GIF89a"), QImage::Format_Invalid},
        {"GIF87a", 1000, 262, gif("GIF87a"), QImage::Format_Invalid},
        // Their frame 1 x 1.
        {"GIF89a of a wide screen", 4000, 65, gif("GIF89a"), QImage::Format_Invalid},
        {"GIF87a of a wide screen", 4000, 65, gif("GIF87a"), QImage::Format_Invalid},
    };
    int k = 0;
    for (const Case& c : cases) {
        for (const int h : {c.rows, c.rows + 1}) {
            SCOPED_TRACE(std::string(c.format) + ", " + std::to_string(c.w) + " x " + std::to_string(h));
            const std::string file = c.make("picture" + std::to_string(++k), c.w, h);
            EXPECT_EQ(QImageReader(QString::fromStdString(file)).imageFormat(), c.told);
            const auto size = reader.ReadPictureSize(file);
            const auto picture = reader.ReadPicture(file);
            EXPECT_EQ(bool(size), h == c.rows);
            ASSERT_EQ(bool(picture), h == c.rows);
            if (size) {
                EXPECT_EQ(size->Width, c.w);
                EXPECT_EQ(size->Height, h);
                EXPECT_EQ(picture->Width, c.w);
                EXPECT_EQ(picture->Height, h);
            }
        }
    }
}

} // namespace
