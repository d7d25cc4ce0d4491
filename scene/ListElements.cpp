#include "scene/ListElements.h"

#include "core/Globals.h"

namespace Gl::detail {
std::int64_t stateMark = 0;
std::int64_t markAtEnd = -1;
bool inPrimitive = false;
} // namespace Gl::detail

namespace {
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] {
    Gl::detail::stateMark = 0;
    Gl::detail::markAtEnd = -1;
    Gl::detail::inPrimitive = false;
});
} // namespace
