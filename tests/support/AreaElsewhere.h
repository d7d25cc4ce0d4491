#pragma once
// The main window's drawing area moved into another widget, which gives it a
// new GL context; put back as the central widget when this goes (also when a
// check fails), before either widget does.
#include "app/frmF1.h"
#include "platform/GlDrawingArea.h"

#include <QWidget>

class AreaElsewhere {
public:
    AreaElsewhere(frmF1& window, QWidget& other) : window_(window), area_(window.picDraw()), other_(other) {}
    ~AreaElsewhere() {
        if (area_->parentWidget() == &other_) window_.setCentralWidget(area_);
    }
    AreaElsewhere(const AreaElsewhere&) = delete;
    AreaElsewhere& operator=(const AreaElsewhere&) = delete;

    // Into the other widget, at its size.
    void Move() {
        area_->setParent(&other_);
        area_->resize(other_.size());
    }

private:
    frmF1& window_;
    GlDrawingArea* area_;
    QWidget& other_;
};
