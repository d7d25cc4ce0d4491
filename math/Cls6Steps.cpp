// The functions of the expression language and the RND sequence.
#include "math/Cls6Run.h"
#include "math/Cls6Steps.h"

#include "core/Errors.h"
#include "core/Globals.h"
#include "core/MessageService.h"

#include <random>
#include <sstream>

namespace cls6steps {

// A NaN raises an Invalid fault; any other value, an infinity when called from Fin, raises an
// Overflow fault.
void RaiseFault(double value) {
    throw MathFault(std::isnan(value) ? MathFault::Kind::Invalid : MathFault::Kind::Overflow);
}

namespace {

// RND: one uniform sequence per run of the program, from a fixed seed, 24-bit
// values so that every one is exact in single precision.
std::mt19937& RandomGenerator() {
    // A function-local static, built on first use and shared by NextRandom, RandomState and
    // SetRandomState; its fixed seed gives the same sequence on every run.
    static std::mt19937 generator(20240601u);
    return generator;
}
} // namespace

// The top 24 of 32 bits, scaled by 2^-24, give a value in [0, 1): the largest draw is
// 16777215/16777216, never 1.
float NextRandom() { return static_cast<float>(RandomGenerator()() >> 8) * (1.0f / 16777216.0f); }

std::string RandomState() {
    std::ostringstream out;
    // The standard stream output writes the engine's whole state; reading it back with
    // SetRandomState resumes the sequence here.
    out << RandomGenerator();
    return out.str();
}

void SetRandomState(const std::string& state) {
    std::istringstream in(state);
    in >> RandomGenerator();
}

// True when the point becomes UndefinedValue and work can go on; silent failures always take that
// path and show no message.
bool EndWithFailure(const Outcome& outcome, float& sngResult) {
    // A reported failure is a message and False while ShowMathErrors is set;
    // otherwise the point is UndefinedValue.
    if (!outcome.silent && ShowMathErrors) {
        MsgBox(outcome.message, MsgIcon::Critical, ErrorTitle);
        return false;
    }
    sngResult = UndefinedValue;
    return true;
}

// Returns kOk with out set, or a failure Outcome leaving out unchanged; an overflow from Fin or
// Tangent leaves as a thrown MathFault instead.
Outcome ApplyFunction(std::uint8_t code, double x, bool degree, double& out) {
    switch (code) {
    case Tan: out = Tangent(x, degree); return kOk;
    case Sec: {
        const double c = Cosine(x, degree);
        // A cosine nearer 0 than 1e-7 counts as division by zero rather than giving a huge secant.
        if (std::fabs(c) < 1e-7) return Reported(kDivisionByZero);
        out = Fin(1 / c);
        return kOk;
    }
    case Csec: {
        const double s = Sine(x, degree);
        if (std::fabs(s) < 1e-7) return Reported(kDivisionByZero);
        out = Fin(1 / s);
        return kOk;
    }
    case Ctan: {
        // In degrees at an odd multiple of 90° the tangent is infinite and
        // its reciprocal 0.
        if (degree && Cosine(x, true) == 0) {
            out = 0;
            return kOk;
        }
        const double t = Tangent(x, degree);
        if (std::fabs(t) < 1e-7) return Reported(kDivisionByZero);
        out = Fin(1 / t);
        return kOk;
    }
    // Its argument is a ratio, not an angle: never converted from degrees.
    case Atan: out = std::atan(x); return kOk;
    case Log:
        // Arguments up to 0.00001 are rejected too, not only those at or below 0.
        if (x <= 0.00001) return Reported(kLogArgument);
        out = std::log(x);
        return kOk;
    case Exp: out = Fin(std::exp(x)); return kOk;
    case Abs: out = std::fabs(x); return kOk;
    case Int: out = std::floor(x); return kOk;
    case Rnd: out = NextRandom(); return kOk;
    case Sqr:
        if (x < 1e-7) return Reported(kSqrArgument);
        out = std::sqrt(x);
        return kOk;
    case Asin:
    case Acos: {
        // Uses asin x = atan(x/√(1−x²)) and acos x = π/2 − asin x: x = 0.5 gives t = 0.75 and asin
        // = π/6. With t within 1e-7 of 0, |x| is near 1 and the end values are set directly.
        const double t = 1 - Fin(x * x);
        if (std::fabs(t) >= 1e-7) {
            // A negative t means |x| > 1.
            if (t < 0) return Reported(kIllegal);
            out = code == Asin ? std::atan(x / std::sqrt(t)) : std::atan(-x / std::sqrt(t)) + kHalfPi;
        } else if (code == Asin) {
            out = x < 0 ? -kHalfPi : kHalfPi;
        } else {
            out = x < 0 ? kHalfTurn : 0.0;
        }
        return kOk;
    }
    case Asec:
    case Acsec: {
        const double d = Fin(x * x) - 1;
        // Values of x with x² − 1 negative or within 1e-7 of 0 are reported as illegal.
        if (std::fabs(d) < 1e-7 || d < 0) return Reported(kIllegal);
        const double base = std::atan(x / std::sqrt(d));
        out = code == Asec ? base + Sgn(x - 1) * kHalfPi : base + (Sgn(x) - 1) * kHalfPi;
        return kOk;
    }
    case Actan: out = std::atan(x) + kHalfPi; return kOk;
    case Sinh:
    case Cosh:
    case Tanh:
    case Ctanh:
    case Sech:
    case Csech: {
        // Both exponentials pass through Fin, so |x| above about 709 raises even for TANH and
        // SECH, whose values are bounded.
        const double ep = Fin(std::exp(x));
        const double em = Fin(std::exp(-x));
        switch (code) {
        case Sinh: out = Fin((ep - em) / 2); break;
        case Cosh: out = Fin((ep + em) / 2); break;
        case Tanh: out = Fin((ep - em) / (em + ep)); break;
        case Sech: out = Fin(2 / (ep + em)); break;
        case Ctanh:
            // Near x = 0, ep − em is almost 0: a silent failure, so the point becomes
            // UndefinedValue with no message.
            if (std::fabs(ep - em) < 1e-7) return kSilent;
            out = Fin((ep + em) / (ep - em));
            break;
        default: // CSECH
            if (std::fabs(ep - em) < 1e-7) return kSilent;
            out = Fin(2 / (ep - em));
            break;
        }
        return kOk;
    }
    case Asinh: {
        const double q = x + std::sqrt(Fin(x * x) + 1);
        if (q <= 0.00001) return kSilent;
        out = std::log(q);
        return kOk;
    }
    case Acosh: {
        const double d = Fin(x * x) - 1;
        if (d < 0) return kSilent;
        const double q = x + std::sqrt(d);
        if (q <= 0.00001) return kSilent;
        out = std::log(q);
        return kOk;
    }
    case Atanh:
    case Actanh: {
        // At x = 1 both quotients divide by zero; at x = −1 the ACTANH quotient is 0 and the q
        // check fails.
        if (x == 1) return kSilent;
        const double q = Fin(code == Atanh ? (1 + x) / (1 - x) : (x + 1) / (x - 1));
        if (q <= 0.00001) return kSilent;
        out = std::log(q) / 2;
        return kOk;
    }
    case Asech: {
        if (x == 0) return kSilent;
        const double d = 1 - Fin(x * x);
        if (d < 0) return kSilent;
        const double q = Fin((std::sqrt(d) + 1) / x);
        if (q <= 0.00001) return kSilent;
        out = std::log(q);
        return kOk;
    }
    case Acsech: {
        if (x == 0) return kSilent;
        const double q = Fin((Sgn(x) * std::sqrt(Fin(x * x) + 1) + 1) / x);
        if (q <= 0.00001) return kSilent;
        out = std::log(q);
        return kOk;
    }
    default: // SIN and COS are evaluated inline
        out = code == Sin ? Sine(x, degree) : Cosine(x, degree);
        return kOk;
    }
}
} // namespace cls6steps

// Invalid, like any kind not listed, gives the illegal-expression message.
std::string MathFaultMessage(MathFault::Kind kind) {
    switch (kind) {
    case MathFault::Kind::Overflow: return OverflowErrorText();
    case MathFault::Kind::DivisionByZero: return cls6steps::kDivisionByZero;
    case MathFault::Kind::Invalid: break;
    }
    return cls6steps::kIllegal;
}
