#pragma once
// The tests' and the driver bench's view of what the main window keeps to
// itself: how its last paint went, and its pictures by key.
#include "app/DisplayLists.h"
#include "app/frmF1.h"

#include <cstdint>

struct frmF1Access {
    static const PaintRecord& LastPaint(const frmF1& window) { return window.lastPaint_; }
    // The picture under a fixed key (the scenes', the frames' background and
    // axes, a frame's), nullptr for another.
    static const Gl::Parts* Picture(const frmF1& window, std::uint32_t key) {
        const DisplayLists& l = *window.lists_;
        for (const Gl::Parts* p : {&l.scenes_[0], &l.scenes_[1], &l.frameBackground_, &l.frameAxes_})
            if (p->Key() == key) return p;
        if (key >= FirstFrameList && key < FirstFrameList + l.framePictures_.size())
            return &l.framePictures_[std::size_t(key - FirstFrameList)];
        return nullptr;
    }
};
