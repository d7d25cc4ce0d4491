/*
 * Holds the installed video and compression services behind two pointers that start at built-in
 * defaults and return to them when null is installed: one that starts no file, and one that
 * returns the offered compression unchanged.
 */
#include "core/VideoService.h"

namespace {

class NoVideos : public VideoService {
public:
    // Returns no file with error 0, which callers read as a refused format rather than a failed
    // step.
    std::unique_ptr<VideoFile> Create(const std::string&, const VideoFormat&, int& error) override {
        error = 0;
        return nullptr;
    }
};

class OfferedCompression : public VideoCompressionService {
public:
    std::optional<VideoCompression> ChooseCompression(const VideoCompressionRequest& request) override {
        return request.offered;
    }
};

NoVideos none;
VideoService* current = &none;
OfferedCompression offered;
VideoCompressionService* currentCompression = &offered;

} // namespace

std::unique_ptr<VideoFile> VideoService::Create(const std::string& path, const VideoFormat& format) {
    int error = 0;
    return Create(path, format, error);
}

VideoService& Videos() { return *current; }
void SetVideoService(VideoService* service) { current = service ? service : &none; }

VideoCompressionService& VideoCompressions() { return *currentCompression; }
void SetVideoCompressionService(VideoCompressionService* service) {
    currentCompression = service ? service : &offered;
}
