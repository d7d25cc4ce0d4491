#include "render/PicturePaint.h"

#include "render/ScreenText.h"

std::int64_t PaintBytes(const Gl::Parts& picture, std::uint32_t texts, const DrawableSize& viewport) {
    BinnedCount count = picture.Count();
    count += ScreenTextsCount(texts);
    count += FrameCommands;
    return BinnedBytes(count, Gl::BinAreaOf(viewport));
}

PaintRecord PaintPicture(const Gl::Parts& picture, std::uint32_t texts, const DrawableSize& viewport,
                         const DriverMemory& driver, const std::function<std::int64_t()>& room) {
    const BinArea area = Gl::BinAreaOf(viewport);
    PaintRecord record;
    record.bytes = PaintBytes(picture, texts, viewport);
    PaintPacer pacer(area, PaintBudget(driver, area, record.bytes, room));
    pacer.WaitBefore(FrameCommands);
    picture.ForEachList([&pacer](GLuint list, const BinnedCount& holds) {
        if (pacer.WaitBefore(holds)) GlNow::Finish();
        GlNow::CallList(list);
    });
    // The axes' texts, upright in pixels where the picture's anchors fall now.
    DrawScreenTexts(texts, &pacer);
    record.budget = pacer.Budget();
    record.waits = pacer.Waits();
    return record;
}
