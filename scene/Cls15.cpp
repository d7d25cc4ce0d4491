#include "scene/Cls15.h"

#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "core/MessageService.h"
#include "core/ReadableFile.h"
#include "scene/ListElements.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <new>
#include <optional>

namespace {

// The last three characters of a file name, upper-cased ("" when shorter).
std::string FileEnding(const std::string& fileName) {
    if (fileName.size() < 3) return std::string();
    std::string ending = fileName.substr(fileName.size() - 3);
    for (char& c : ending) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ending;
}

bool IsPictureEnding(const std::string& ending) { return ending == "BMP" || ending == "JPG" || ending == "GIF"; }

bool IsPowerOfTwo(std::int64_t n) { return n > 0 && (n & (n - 1)) == 0; }

// The smallest power of two not below n (n >= 1).
std::int32_t PowerOfTwoAbove(std::int32_t n) {
    std::int32_t p = 1;
    while (p < n) p *= 2;
    return p;
}

// The largest side GL_MAX_TEXTURE_SIZE of the last context it was read in.
GLint knownMaxTextureSize = 0;

GLint MaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    if (size > 0) knownMaxTextureSize = size;
    return size;
}

// GL_MAX_TEXTURE_SIZE for a size judged ahead, perhaps with no context
// current (where GL answers nothing): the last figure read, or no limit
// before any was read.
std::int64_t JudgedMaxTextureSize() {
    const GLint size = MaxTextureSize();
    if (size > 0) return size;
    return knownMaxTextureSize > 0 ? knownMaxTextureSize : std::numeric_limits<std::int32_t>::max();
}

// Sets the pixel pack and unpack alignment to 1 while it lives: image rows
// here are packed, and rows of 1 or 2 RGB texels are not multiples of 4.
class PackedRows {
public:
    PackedRows() {
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack_);
        glGetIntegerv(GL_PACK_ALIGNMENT, &pack_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }
    ~PackedRows() {
        glPixelStorei(GL_UNPACK_ALIGNMENT, unpack_);
        glPixelStorei(GL_PACK_ALIGNMENT, pack_);
    }
    PackedRows(const PackedRows&) = delete;
    PackedRows& operator=(const PackedRows&) = delete;

private:
    GLint unpack_ = 4;
    GLint pack_ = 4;
};

// Reads exactly `bytes` bytes; false when the file ends first or fails.
bool ReadExactly(ReadableFile& file, char* into, std::size_t bytes) {
    while (bytes > 0) {
        const std::size_t got = file.Read(into, bytes);
        if (got == 0) return false;
        into += got;
        bytes -= got;
    }
    return true;
}

bool ReadLong(ReadableFile& file, std::int32_t& value) {
    unsigned char b[4] = {0, 0, 0, 0};
    if (!ReadExactly(file, reinterpret_cast<char*>(b), 4)) return false;
    const std::uint32_t v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                            std::uint32_t(b[3]) << 24;
    value = static_cast<std::int32_t>(v);
    return true;
}

// The sides in a raw file's header, when the file holds an image GL takes:
// sides that are powers of two up to `limit` (OpenGL 1.1 refuses others) and
// at least the bytes they say. Nothing for a name that is no regular file.
std::optional<PictureSize> RawImageSize(ReadableFile& in, std::int64_t limit) {
    std::int32_t w = 0;
    std::int32_t h = 0;
    if (!in.IsOpen() || !ReadLong(in, w) || !ReadLong(in, h)) return std::nullopt;
    if (!IsPowerOfTwo(w) || !IsPowerOfTwo(h) || w > limit || h > limit) return std::nullopt;
    const std::int64_t bytes = std::int64_t(w) * h * 3;
    if (in.Size() < 8 || in.Size() - 8 < std::uint64_t(bytes)) return std::nullopt;
    return PictureSize{w, h};
}

// A raw image: width, height, then the rows (RawImageSize). Memory that runs
// out for its rows raises std::bad_alloc.
bool ReadRawImage(const std::string& fileName, std::vector<std::uint8_t>& image, std::int32_t& height,
                  std::int32_t& width) {
    ReadableFile in(fileName);
    const std::optional<PictureSize> size = RawImageSize(in, MaxTextureSize());
    if (!size) return false;
    const std::int32_t w = size->Width;
    const std::int32_t h = size->Height;
    const std::int64_t bytes = std::int64_t(w) * h * 3;
    image.assign(static_cast<std::size_t>(bytes), 0);
    if (!ReadExactly(in, reinterpret_cast<char*>(image.data()), std::size_t(bytes))) {
        image.clear();
        return false;
    }
    width = w;
    height = h;
    return true;
}

// Forgets the errors GL has recorded, so that the next one read is the
// upload's own.
void ForgetGlErrors() {
    for (int k = 0; k < 16 && glGetError() != GL_NO_ERROR; ++k) {
    }
}

// Bytes of memory per texel, and for each texture, that a load takes at its
// peak (measured on Mesa's llvmpipe with glibc: bench/texture_memory), and of
// those what the texture keeps:
// - the rows of a raw file as read (3, passing) and the driver's copy of the
//   uploaded texture, RGBA whatever its source (4, for internal format 4,
//   kept): 7.00 at the peak, 4.00 kept, measured from 4096 x 4096 to
//   16384 x 16384;
constexpr std::int64_t ReadBytesPerTexel = 3;
constexpr std::int64_t DriverBytesPerTexel = 4;
// - a picture's pixel, all of it passing: Qt's decoded image (32 bits a
//   pixel for BMP, JPG and GIF pictures of 16 bits or more, fewer for
//   narrower ones), its RGB copy (rows padded to 4 bytes), the picture's
//   rows, the image copied from them and gluScaleImage's 16-bit copy: 12.0 a
//   pixel measured where the allocator maps each copy apart (above 32 MiB a
//   copy), up to 16.0 below, where it keeps the copies freed for the next
//   ones; with the scaled image and its 16-bit and scaled copies at 9 a texel
//   passing, the driver's texture 4 a texel kept;
constexpr std::int64_t PictureBytesPerPixel = 17;
constexpr std::int64_t ScaledBytesPerTexel = 9;
// - the texture object, the driver's rounding and the loader's own state,
//   kept.
constexpr std::int64_t BytesPerTexture = 64 << 10;

// A picture's side as the loader scales it (Cls15::ScaleImg).
std::int64_t ScaledSide(std::int64_t side, std::int64_t maxSize) {
    return PowerOfTwoAbove(std::int32_t(std::min<std::int64_t>(side, std::min<std::int64_t>(256, maxSize))));
}

} // namespace

TextureLoad TextureLoadMemory(const std::string& fileName) {
    const std::string ending = FileEnding(fileName);
    const std::int64_t maxSize = JudgedMaxTextureSize();
    if (IsPictureEnding(ending)) {
        const std::optional<PictureSize> size = Pictures().ReadPictureSize(fileName);
        if (!size || size->Width <= 0 || size->Height <= 0) return TextureLoad{};
        const std::int64_t w = size->Width;
        const std::int64_t h = size->Height;
        const std::int64_t paddedPixels = (w + 1) * h; // an RGB row padded to 4 bytes: at most a pixel more
        const std::int64_t scaled = ScaledSide(w, maxSize) * ScaledSide(h, maxSize);
        return TextureLoad{scaled * DriverBytesPerTexel + BytesPerTexture,
                           paddedPixels * PictureBytesPerPixel + scaled * ScaledBytesPerTexel};
    }
    if (ending != "MOT") return TextureLoad{};
    ReadableFile in(fileName);
    const std::optional<PictureSize> size = RawImageSize(in, maxSize);
    if (!size) return TextureLoad{};
    const std::int64_t texels = std::int64_t(size->Width) * size->Height;
    return TextureLoad{texels * DriverBytesPerTexel + BytesPerTexture, texels * ReadBytesPerTexel};
}

bool Cls15::LoadGLTextures(const std::string& FileName) {
    // Before any pixel is read: what the load holds meanwhile, freed before
    // the next one, is judged against the memory left, and what the texture
    // keeps is charged to the work's judge. A texture that does not fit stops
    // the work here (std::bad_alloc).
    const TextureLoad load = TextureLoadMemory(FileName);
    if (load.Peak() > 0) MemoryJudge::JudgePassing(load.Peak());
    MemoryJudge::Charge(load.kept);
    std::optional<PictureRows> picture;
    if (IsPictureEnding(FileEnding(FileName))) picture = Pictures().ReadPicture(FileName);
    std::vector<std::uint8_t> image;
    std::int32_t height = 0;
    std::int32_t width = 0;
    if (!LoadBMP(FileName, picture ? &*picture : nullptr, image, height, width)) return false;
    picture.reset();

    GLuint name = 0;
    glGenTextures(1, &name);
    GlNow::BindTexture(GL_TEXTURE_2D, name);
    ForgetGlErrors();
    {
        PackedRows packed;
        GlNow::TexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, image.data());
    }
    // An upload the driver could not hold is memory run out, not a surface
    // without its picture: GL says so, or (a driver that fails without a
    // word) the texture holds no image of the sides uploaded.
    GLint uploaded = 0;
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &uploaded);
    if (error == GL_OUT_OF_MEMORY || (error == GL_NO_ERROR && uploaded != width)) {
        GlNow::BindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &name);
        throw std::bad_alloc();
    }
    GlNow::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    GlNow::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    TextureName = name;
    return true;
}

bool Cls15::LoadBMP(const std::string& FileName, const PictureRows* Pic, std::vector<std::uint8_t>& Texture1,
                    std::int32_t& Height, std::int32_t& Width) {
    Texture1.clear();
    const std::string ending = FileEnding(FileName);
    if (IsPictureEnding(ending))
        CreateMapImage(Pic, Texture1, Height, Width);
    else if (ending == "MOT")
        ReadRawImage(FileName, Texture1, Height, Width);
    return !Texture1.empty();
}

void Cls15::CreateMapImage(const PictureRows* Pic, std::vector<std::uint8_t>& TextureImg, std::int32_t& Height,
                           std::int32_t& Width) {
    std::int32_t components = 0;
    std::int32_t format = 0;
    FixPictureRGBA(Pic, Width, Height, components, format, TextureImg);
}

bool Cls15::FixPictureRGBA(const PictureRows* Pic, std::int32_t& W, std::int32_t& h, std::int32_t& Components,
                           std::int32_t& GLFormat, std::vector<std::uint8_t>& Data) {
    if (Pic == nullptr) return false;
    if (Pic->Width <= 0 || Pic->Height <= 0 ||
        Pic->Rgb.size() != std::size_t(Pic->Width) * std::size_t(Pic->Height) * 3)
        return false;
    GLFormat = GL_RGB;
    Components = 3;
    W = Pic->Width;
    h = Pic->Height;
    Data = Pic->Rgb;
    ScaleImg(W, h, GLFormat, Components, Data);
    return true;
}

bool Cls15::ScaleImg(std::int32_t& ImgWidth, std::int32_t& ImgHeight, std::int32_t ImgFormat,
                     std::int32_t Components, std::vector<std::uint8_t>& Data) {
    const GLint maxSize = MaxTextureSize();
    if (maxSize <= 0 || ImgWidth <= 0 || ImgHeight <= 0) return false;
    if (Data.size() < std::size_t(ImgWidth) * std::size_t(ImgHeight) * std::size_t(Components)) return false;
    const std::int32_t limit = Min<std::int32_t>(256, maxSize);
    const std::int32_t newWidth = PowerOfTwoAbove(std::min(ImgWidth, limit));
    const std::int32_t newHeight = PowerOfTwoAbove(std::min(ImgHeight, limit));
    if (newWidth == ImgWidth && newHeight == ImgHeight) return true;

    std::vector<std::uint8_t> scaled(std::size_t(newWidth) * std::size_t(newHeight) * std::size_t(Components));
    GLint failed = 0;
    {
        PackedRows packed;
        failed = gluScaleImage(GLenum(ImgFormat), ImgWidth, ImgHeight, GL_UNSIGNED_BYTE, Data.data(), newWidth,
                               newHeight, GL_UNSIGNED_BYTE, scaled.data());
    }
    // Memory run out is not a scaling that failed.
    if (failed == GLU_OUT_OF_MEMORY) throw std::bad_alloc();
    if (failed != 0) {
        MsgBox("ValidateTextureSize : gluScaleImage失败", MsgIcon::None, AppTitle, MsgButtons::OK);
        return false;
    }
    ImgWidth = newWidth;
    ImgHeight = newHeight;
    Data = std::move(scaled);
    return true;
}
