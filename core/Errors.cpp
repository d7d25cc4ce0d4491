/*
 * Builds the program's numbered errors and its floating-point faults: RaisedError keeps a number
 * beside its text, and the Raise helpers throw the fixed Subscript and Overflow errors.
 * CheckFinite and ToSingle throw a MathFault instead of returning a NaN or an infinity.
 */
#include "core/Errors.h"

#include <cmath>

// The base is built from a copy of `text` before `text_` moves it, so both keep the full message.
RaisedError::RaisedError(std::int64_t number, std::string text)
    : std::runtime_error(text), number_(number), text_(std::move(text)) {}

void RaiseSubscriptError() { throw RaisedError(ErrNo::Subscript, "下标越界"); }
std::string OverflowErrorText() { return "溢出"; }
std::string OutOfMemoryText() { return "图形需要的内存超过了这台计算机可用的内存。"; }
void RaiseOverflowError() { throw RaisedError(ErrNo::Overflow, OverflowErrorText()); }

static const char* FaultText(MathFault::Kind kind) {
    switch (kind) {
    case MathFault::Kind::Overflow: return "overflow";
    case MathFault::Kind::DivisionByZero: return "division by zero";
    case MathFault::Kind::Invalid: return "invalid floating-point operation";
    }
    // Reached only by a Kind value outside the three named ones.
    return "floating-point fault";
}

MathFault::MathFault(Kind kind) : std::runtime_error(FaultText(kind)), kind_(kind) {}

double CheckFinite(double value) {
    if (std::isnan(value)) throw MathFault(MathFault::Kind::Invalid);
    if (std::isinf(value)) throw MathFault(MathFault::Kind::Overflow);
    return value;
}

float ToSingle(double value) {
    CheckFinite(value);
    // A value that rounds beyond the largest float overflows the stored form.
    const float f = static_cast<float>(value);
    // For example, 1e39 passes CheckFinite as a double but becomes infinity as a float, so it
    // raises Overflow.
    if (std::isinf(f)) throw MathFault(MathFault::Kind::Overflow);
    return f;
}
