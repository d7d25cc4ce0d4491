#include "platform/QtPictureReader.h"

#include "platform/PictureImage.h"

#include <QImage>

std::optional<PictureRows> QtPictureReader::ReadPicture(const std::string& fileName) {
    // Qt refuses pictures above its allocation limit (128 MB), so a huge
    // picture is "too large to convert" rather than a failed allocation here.
    return PictureRowsFromImage(ReadImageFile(fileName));
}

std::optional<PictureSize> QtPictureReader::ReadPictureSize(const std::string& fileName) {
    return ReadImageFileSize(fileName);
}
