#pragma once
// The renderer of the GL contexts the tests make, as GL names it
// (GL_RENDERER: "llvmpipe (LLVM ...)" on the test machines).
// The memory tests measure what Mesa's llvmpipe keeps of a list and holds
// while it compiles: on another renderer their figures are another driver's,
// and they skip with the reason (MeasuredRendererMissing()).
#include <optional>
#include <string>

// GL_RENDERER of a context made the way the program makes its own (empty
// when none can be made); asked once, kept for the program's run.
std::string GlRendererName();
// Nothing on llvmpipe; on another renderer the reason a test of its
// measured memory skips.
std::optional<std::string> MeasuredRendererMissing();
