// The number model on the field texts and report values it meets in practice.
#include "Numbers.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace screwjack;

void ParseRealText(benchmark::State& state, std::string text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        Extended value = ParseReal(text);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK_CAPTURE(ParseRealText, Whole, std::string("325"));
BENCHMARK_CAPTURE(ParseRealText, Decimal, std::string("22,5"));
BENCHMARK_CAPTURE(ParseRealText, Exponent, std::string("2,1E5"));
BENCHMARK_CAPTURE(ParseRealText, NineteenDigitsAndSpaces, std::string(" 0,1234567890123456789 "));
BENCHMARK_CAPTURE(ParseRealText, LargeNegativeScale, std::string("4,94065645841247E-324"));

void FormatRealValue(benchmark::State& state, double x) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        std::string text = FormatReal(x);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(FormatRealValue, Whole, 390.0);
BENCHMARK_CAPTURE(FormatRealValue, ThreeDecimals, 138.667);
BENCHMARK_CAPTURE(FormatRealValue, FifteenDigits, 1.0 / 3);
BENCHMARK_CAPTURE(FormatRealValue, Scientific, 0.000015);
// Just below 10^-205 the exponent estimate is one too large and the digits are formed twice.
BENCHMARK_CAPTURE(FormatRealValue, EstimateTooLarge, 9.99999999999999e-206);

void RoundDecimalsValue(benchmark::State& state, double x, int decimals) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        double rounded = RoundDecimals(x, decimals);
        benchmark::DoNotOptimize(rounded);
    }
}
BENCHMARK_CAPTURE(RoundDecimalsValue, ThreeDecimals, 138.66666666666666, 3);
BENCHMARK_CAPTURE(RoundDecimalsValue, TwoDecimalsTie, 0.125, 2);

} // namespace
