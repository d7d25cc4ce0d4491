#pragma once
// Qt's images as the plain pictures of core: read texture files, captured
// views on their way to the BMP writer.
#include "core/PictureService.h"

#include <optional>
#include <string>

class QImage;

// The picture in the file at `path` (the file system's bytes of its name),
// decoded by what its contents are; a null image when the name is no
// readable regular file (it is opened without blocking, core/ReadableFile.h)
// or Qt cannot decode it. `autoTransform` turns it as its own data says.
QImage ReadImageFile(const std::string& path, bool autoTransform = false);
// The sides of the picture in the file at `path`, opened as ReadImageFile
// opens it, from its header alone (a GIF's: its screen's, which Qt decodes
// whole); nothing when ReadImageFile would give a
// null image for want of a file or a header, or because Qt would refuse to
// decode a picture of that size: its reader's allocation limit, which it
// applies to the picture at 32 bits a pixel whatever its format.
std::optional<PictureSize> ReadImageFileSize(const std::string& path);

// The image's pixels (alpha dropped) as bottom-first rows; nothing for a null
// or empty image, or one too large to convert.
std::optional<PictureRows> PictureRowsFromImage(const QImage& image);
// A grabbed framebuffer as a picture of the colours drawn: its alpha (partial
// where lines were blended or surfaces are transparent) is ignored, never used
// to undo premultiplication, which would change those pixels' colours.
std::optional<PictureRows> PictureRowsFromFramebuffer(QImage image);
// A picture as a QImage (RGB888, top row first); a null image for a picture
// whose size and bytes do not agree.
QImage ImageFromPictureRows(const PictureRows& picture);
