/*
 * Holds the program-wide values and a list of reset functions; ResetProgramState restores the core
 * values, then runs each registered reset in the order it was added.
 */
#include "core/Globals.h"

#include <vector>

namespace {

// A function-local static, so registrations made from other files' static initializers find the
// list built whatever the initialization order.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

bool ShowMathErrors = false;
std::int32_t DocumentKind = 0;
std::int32_t FrameCount = 10;
std::int32_t FramesPerSecond = 10;
std::int32_t CurrentFrame = 1;
float ViewMinX = -500, ViewMaxX = 500, ViewMinY = -500, ViewMaxY = 500, ViewMinZ = -500, ViewMaxZ = 500;
std::int32_t GraphIDCounter = 0;
bool IsEditing = false;
bool AxesChanged = false;

void ResetProgramState() {
    ShowMathErrors = false;
    DocumentKind = 0;
    FrameCount = 10;
    FramesPerSecond = 10;
    CurrentFrame = 1;
    ViewMinX = ViewMinY = ViewMinZ = -500;
    ViewMaxX = ViewMaxY = ViewMaxZ = 500;
    GraphIDCounter = 0;
    IsEditing = false;
    AxesChanged = false;
    for (void (*reset)() : Resets()) reset();
}

bool AddProgramStateReset(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}
