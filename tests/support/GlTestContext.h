#pragma once
// For GL tests: a compatibility-profile context (the default surface format
// the test main sets) made current on an offscreen surface; given a side, it
// also draws into a square framebuffer object with a depth buffer, with the
// viewport on the whole of it. Used for reading state, pixels and feedback.
// What is drawn in it is a work of its own, judged as a compile is
// (core/MemoryJudge.h).
#include "core/MemoryJudge.h"

#include <optional>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <memory>

class GlTestContext {
public:
    explicit GlTestContext(int side = 0);
    ~GlTestContext();
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    // Whether the context is current (and the framebuffer bound, if any).
    bool Ok() const { return ok_; }
    // Makes the context current again and binds the framebuffer (for a
    // context shared by a whole suite); returns Ok().
    bool MakeCurrent();
    // The picture drawn into the framebuffer so far, top row first.
    QImage Image();

    // While it lives, the context's own judge is ended: the judges a test
    // makes are outermost works with reserves of their own, as the
    // program's commands and fonts are (a judge within another keeps the
    // outer one's reserve). No other judge may live when it begins or ends.
    class OutermostWorks {
    public:
        explicit OutermostWorks(GlTestContext& gl) : gl_(gl) { gl_.judge_.reset(); }
        ~OutermostWorks() { gl_.judge_.emplace(); }
        OutermostWorks(const OutermostWorks&) = delete;
        OutermostWorks& operator=(const OutermostWorks&) = delete;

    private:
        GlTestContext& gl_;
    };

private:
    std::optional<MemoryJudge> judge_{std::in_place};
    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<QOpenGLFramebufferObject> fbo_;
    int side_;
    bool ok_ = false;
};
