// The picture service made with Qt's decoders: rows bottom first, RGB, no
// padding; files that hold no picture give nothing. A picture's size is read
// from its header, and a picture Qt would refuse to decode has none.
#include "platform/QtPictureReader.h"
#include "tests/support/SparseFiles.h"
#include "tests/support/UnreadableNames.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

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
    for (const Case& c : {Case{bmp, 300, 200}, Case{jpg, 5, 7}, Case{gif, 2, 3}, Case{cut, 300, 200}}) {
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

// Qt refuses to decode a picture whose image (32 bits a pixel for a 24-bit
// BMP) passes its allocation limit: such a picture has no size either. At
// the limit it has one; a row more, none, and its reading gives nothing.
TEST(QtPictureReader, APictureBeyondQtsAllocationLimitHasNoSize) {
    const int limit = QImageReader::allocationLimit();
    if (limit <= 0) GTEST_SKIP() << "no allocation limit";
    QTemporaryDir dir;
    QtPictureReader reader;
    // 4096 pixels of 4 bytes: 64 rows a MiB.
    const std::int32_t rows = limit * 64;
    const auto atLimit = reader.ReadPictureSize(SparseBmp(dir.filePath("at.bmp").toStdString(), 4096, rows));
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->Width, 4096);
    EXPECT_EQ(atLimit->Height, rows);
    const std::string beyond = SparseBmp(dir.filePath("beyond.bmp").toStdString(), 4096, rows + 1);
    EXPECT_FALSE(reader.ReadPictureSize(beyond));
    EXPECT_FALSE(reader.ReadPicture(beyond));
}

} // namespace
