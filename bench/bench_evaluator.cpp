// The evaluator on a 200x200 grid, five expressions, each beside the same
// expression in muParser (an interpreted evaluator in double precision) and in
// plain C++ (the limit): ratios of these figures are what counts, since the
// machine is shared. Arg(k) selects expression k.
// Then long sums of sin(x*k+j) terms (Arg: the number of terms), evaluated
// as a plane curve is sampled: the time per sample should grow in proportion
// to the terms, and so should the time to compile and prepare a sum.
#include "math/Cls6.h"
#include "math/SafeEvaluate.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kGrid = 200;

float GridValue(int i) { return -3.0f + 6.0f * static_cast<float>(i) / kGrid; }

// The same computation in plain C++: 64-bit arithmetic, a 32-bit result,
// called once per point as a sampler calls (not inlined, so that nothing is
// hoisted out of the row).
[[gnu::noinline]] float Plain0(double x, double y) {
    return static_cast<float>(std::sin(x) * std::cos(y) + x * x);
}
[[gnu::noinline]] float Plain1(double x, double y) { return static_cast<float>(std::sqrt(x * x + y * y)); }
[[gnu::noinline]] float Plain2(double x, double y) {
    return static_cast<float>(std::exp(-(x * x + y * y) / 4) * std::cos(3 * x));
}
[[gnu::noinline]] float Plain3(double x, double y) { return static_cast<float>(x * x * x - 3 * x * y * y); }
[[gnu::noinline]] float Plain4(double x, double y) {
    return static_cast<float>(std::log(1 + x * x) * std::atan(y));
}

struct Expression {
    const char* text;     // the expression language
    const char* muparser; // muParser's spelling of the same
    float (*plain)(double, double);
};

const Expression kExpressions[] = {
    {"sin(x)*cos(y)+x^2", "sin(x)*cos(y)+x^2", Plain0},
    {"sqr(x^2+y^2)", "sqrt(x^2+y^2)", Plain1},
    {"exp(-(x^2+y^2)/4)*cos(3*x)", "exp(-(x^2+y^2)/4)*cos(3*x)", Plain2},
    {"x^3-3*x*y^2", "x^3-3*x*y^2", Plain3},
    {"log(1+x^2)*atan(y)", "ln(1+x^2)*atan(y)", Plain4},
};

const Expression& Selected(const benchmark::State& state) { return kExpressions[state.range(0)]; }

std::string Compile(const char* infix) {
    Cls6 engine;
    std::string postfix;
    engine.InfixToPostfix(infix, postfix);
    return postfix;
}

void Finish(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kGrid * kGrid);
    state.SetLabel(Selected(state).text);
}

// The postfix text evaluated at every point through the text API, as the
// samplers call it (mathematical faults caught).
void BM_TextApi(benchmark::State& state) {
    const std::string postfix = Compile(Selected(state).text);
    Cls6 engine;
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) {
                float value = 0;
                SafeEvaluate(engine, postfix, false, value, 0, 0, GridValue(i), GridValue(j), 0, 0, 0, 0, 0);
                sum += value;
            }
        benchmark::DoNotOptimize(sum);
    }
    Finish(state);
}

// Evaluates at every grid point with `evaluate(value, column, variables)`.
template <class Evaluation>
void GridLoop(benchmark::State& state, Evaluation evaluate) {
    Cls6Variables v;
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) {
                v.x = GridValue(i);
                v.y = GridValue(j);
                float value = 0;
                evaluate(value, j, v);
                sum += value;
            }
        benchmark::DoNotOptimize(sum);
    }
    Finish(state);
}

// A prepared text: no text looked up per point.
void BM_Prepared(benchmark::State& state) {
    const Cls6::Compiled text = Cls6::Prepare(Compile(Selected(state).text));
    Cls6 engine;
    GridLoop(state, [&](float& value, int, const Cls6Variables& v) { SafeEvaluate(engine, text, false, value, v); });
}

// A prepared text over the grid, as the surface sampler evaluates it: the
// parts that read only x computed once per row, those that read only y once
// per column, the rest a row at a time.
void BM_Grid(benchmark::State& state) {
    const Cls6::Compiled text = Cls6::Prepare(Compile(Selected(state).text));
    Cls6 engine;
    std::vector<float> columns;
    for (int j = 0; j < kGrid; ++j) columns.push_back(GridValue(j));
    Cls6Grid grid(text, 1u << 2, 3, columns);
    GridLoop(state, [&](float& value, int column, const Cls6Variables& v) {
        SafeEvaluate(engine, grid, column, false, value, v);
    });
}

void BM_MuParser(benchmark::State& state) {
    mu::Parser parser;
    double x = 0, y = 0;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.SetExpr(Selected(state).muparser);
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) {
                x = GridValue(i);
                y = GridValue(j);
                sum += static_cast<float>(parser.Eval());
            }
        benchmark::DoNotOptimize(sum);
    }
    Finish(state);
}

void BM_PlainCpp(benchmark::State& state) {
    float (*plain)(double, double) = Selected(state).plain;
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) sum += plain(GridValue(i), GridValue(j));
        benchmark::DoNotOptimize(sum);
    }
    Finish(state);
}

// A sum of `terms` terms sin(x*k+j). With one-digit k and j (k = 1..9, j =
// 0..9 in turn) the terms repeat after 90, as in a typed document of 11
// characters a term; otherwise no two are alike (k = 1, 2, ...; j = k mod 7).
std::string LongSum(std::int64_t terms, bool oneDigit) {
    std::string text;
    for (std::int64_t k = 0; k < terms; ++k) {
        if (k > 0) text += '+';
        const std::int64_t factor = oneDigit ? k % 9 + 1 : k + 1;
        const std::int64_t shift = oneDigit ? k / 9 % 10 : (k + 1) % 7;
        text += "sin(x*" + std::to_string(factor) + "+" + std::to_string(shift) + ")";
    }
    return text;
}
std::string SelectedSum(const benchmark::State& state) { return LongSum(state.range(0), state.range(1) != 0); }

// The positions of a plane curve's samples: -10..10 in kCurveSamples steps.
constexpr int kCurveSamples = 2000;
std::vector<float> CurvePositions() {
    std::vector<float> positions;
    for (int k = 0; k <= kCurveSamples; ++k)
        positions.push_back(static_cast<float>(-10.0 + 20.0 * k / kCurveSamples));
    return positions;
}

void FinishLong(benchmark::State& state, std::size_t samples) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples));
    state.SetLabel(std::to_string(state.range(0)) + (state.range(1) != 0 ? " one-digit terms" : " distinct terms"));
}

// As the plane sampler evaluates a curve: one grid whose columns are the
// sample positions of x, made afresh for each sampling.
void BM_LongSumCurve(benchmark::State& state) {
    const Cls6::Compiled text = Cls6::Prepare(Compile(SelectedSum(state).c_str()));
    const auto columns = Cls6Grid::MakeColumns(CurvePositions());
    Cls6 engine;
    for (auto _ : state) {
        Cls6Grid grid(text, 0, 2, columns);
        Cls6Variables v;
        float sum = 0;
        for (std::size_t c = 0; c < columns->values.size(); ++c) {
            v.x = static_cast<float>(columns->values[c]);
            float value = 0;
            SafeEvaluate(engine, grid, static_cast<std::int64_t>(c), false, value, v);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    FinishLong(state, columns->values.size());
}

// One point at a time through a prepared text (tangents, one-off drawing).
void BM_LongSumPoint(benchmark::State& state) {
    const Cls6::Compiled text = Cls6::Prepare(Compile(SelectedSum(state).c_str()));
    const std::vector<float> positions = CurvePositions();
    Cls6 engine;
    Cls6Variables v;
    for (auto _ : state) {
        float sum = 0;
        for (float x : positions) {
            v.x = x;
            float value = 0;
            SafeEvaluate(engine, text, false, value, v);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    FinishLong(state, positions.size());
}

// Compiling and preparing a long text the run has not seen (each iteration a
// text of its own: the compiler and the preparation keep what they did; the
// serial runs on over repetitions, which would otherwise find their texts kept).
void BM_LongSumCompile(benchmark::State& state) {
    const std::string base = SelectedSum(state);
    static std::int64_t serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string infix = base + "+" + std::to_string(++serial);
        state.ResumeTiming();
        Cls6 engine;
        std::string postfix;
        engine.InfixToPostfix(infix, postfix);
        const Cls6::Compiled text = Cls6::Prepare(postfix);
        benchmark::DoNotOptimize(text);
    }
    FinishLong(state, 1);
}

BENCHMARK(BM_TextApi)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Prepared)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Grid)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MuParser)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCpp)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongSumCurve)->ArgsProduct({{500, 1000, 1200, 2000, 5000}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongSumPoint)->ArgsProduct({{500, 1000, 1200, 2000, 5000}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongSumCompile)
    ->ArgsProduct({{500, 1000, 1200, 2000, 5000, 20000, 50000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
