/*
 * Keeps the installed picture service behind a pointer that starts at, and falls back to, a reader
 * that returns nothing for every file.
 */
#include "core/PictureService.h"

namespace {

class NoPictures : public PictureService {
public:
    std::optional<PictureRows> ReadPicture(const std::string&) override { return std::nullopt; }
    std::optional<PictureSize> ReadPictureSize(const std::string&) override { return std::nullopt; }
};

NoPictures none;
PictureService* current = &none;

} // namespace

PictureService& Pictures() { return *current; }
void SetPictureService(PictureService* service) { current = service ? service : &none; }
