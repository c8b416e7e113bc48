#include "Batch.h"
#include "FieldValues.h"
#include "FullAnalysis.h"
#include "JackDesign.h"
#include "Runs.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using screwjack::ReportColor;

// Keeps nothing, so only the calculation and its line texts are measured.
class DiscardingReport : public screwjack::ReportSink {
  public:
    void AddLine(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void SetLineColor(ReportColor) override {}
    void ClearReport() override {}
};

void DefaultVerification(benchmark::State& state) {
    const screwjack::cli::FieldValues fields;
    DiscardingReport report;
    for (auto _ : state)
        screwjack::CheckJackDesign(fields, report);
}
BENCHMARK(DefaultVerification);

// Every step of the full analysis with its formula texts, from the same default fields; meant to
// cost no more than the verification above.
void DefaultFullAnalysis(benchmark::State& state) {
    const screwjack::cli::FieldValues fields;
    const screwjack::AnalysisParameterTexts parameters;
    for (auto _ : state) {
        screwjack::FullAnalysis analysis;
        screwjack::AnalyseJack(fields, parameters, analysis);
        benchmark::DoNotOptimize(analysis.steps.data());
    }
}
BENCHMARK(DefaultFullAnalysis);

// The default fields as numbers, for the floor below.
struct FloorInputs {
    double h = 325, d3 = 22.5, e = 200000, q = 20, d2 = 25.5, p = 5, d = 28, d1 = 23;
    std::int32_t dz = 50, dw = 22, kc = 180, ks = 115;
};

// What the default verification cannot go below: its formulas in plain long double, each step
// stored as a double, without any checks, from the field values as numbers (no reading of
// texts); the nineteen numbers written with std::to_chars (15 significant digits) into a
// buffer: the eighteen of the report and the lead angle, whose text gives its degrees and
// minutes.
class VerificationFloor {
  public:
    void Run(const FloorInputs& in) {
        const double h = in.h, d3 = in.d3, e = in.e, q = in.q;
        const double l = 1.2L * h;
        Write(l);
        const double i = d3 * 0.25L;
        Write(i);
        const double lambda = Round(2.0L * l / i, 1000);
        Write(lambda);
        if (!(lambda > 100 && lambda < 150)) return;
        const double sigmaCritical = Round(9.8596L * e / ((long double)lambda * lambda), 1000);
        Write(sigmaCritical);
        const double sigmaKnCm2 = Round((long double)sigmaCritical / 10, 1000);
        Write(sigmaKnCm2);
        const double n =
            Round((long double)d3 * d3 / 100 * (3.14L * sigmaKnCm2) / ((long double)q * 4), 1000);
        Write(n);
        if (!(n > 1.5 && n < 3.5)) return;

        const double d2 = in.d2, p = in.p;
        const double tanGamma = p / (3.14L * d2);
        const double gamma = 360 * (long double)(double)std::atan((long double)tanGamma) / kTwoPi;
        // Whole degrees and hundredths from the angle's 15-digit text.
        const std::string_view angle = Write(gamma);
        const std::size_t point = angle.find('.');
        std::int64_t g = 0;
        std::from_chars(angle.data(), angle.data() + point, g);
        const int c = (angle[point + 1] - '0') * 10 + (angle[point + 2] - '0');
        const std::int64_t m = std::llrint((double)((long double)c * 60 / 100));
        Write(g);
        Write(m);
        const std::int64_t minutes = m + 54;
        const std::int64_t phiDegrees = g + minutes / 60 + 5;
        const std::int64_t hundredths =
            std::llrint((double)((long double)(minutes % 60) * 100 / 60));
        const long double phi = ((long double)100 * phiDegrees + hundredths) / 100;
        const double tanPhi = std::tan((long double)(double)(phi * 2 * kPi / 360));

        const double d = in.d, d3Again = in.d3;
        const double ds = ((long double)d + d3Again) / 2 / 10;
        Write(ds);
        const double threadTorque = Round(0.5L * q * ds * tanPhi, 1000);
        Write(threadTorque);
        const std::int32_t dz = in.dz, dw = in.dw;
        const double thrustRadius = (long double)(std::int64_t{dz} + dw) / 4;
        Write(thrustRadius);
        const double thrustTorque = 0.15L * q * ((long double)thrustRadius / 10);
        Write(thrustTorque);
        const double totalTorque = (long double)threadTorque + thrustTorque;
        Write(totalTorque);
        const double sigmaC = Round(4.0L * q / ((long double)d3 * d3 / 100 * kPi) * 10, 1000);
        Write(sigmaC);
        const double tau = Round((long double)totalTorque / (0.2L * d3 * d3 * d3 / 10000), 1000);
        Write(tau);
        const std::int32_t kc = in.kc, ks = in.ks;
        const double alpha = Round((long double)kc / ks, 1000);
        const double sigmaZ =
            Round(std::sqrt((long double)sigmaC * sigmaC +
                            ((long double)alpha * tau) * ((long double)alpha * tau)),
                  1000);
        Write(sigmaZ);
        if (!(sigmaZ < kc)) return;
        const double selfLocking = (long double)tanGamma / tanPhi;
        if (!(selfLocking > 0 && selfLocking < 1)) return;
        const double d1 = in.d1;
        const double nutHeight = Round(
            4.0L * q * ((long double)p / 10) /
                (((long double)d * d / 100 - (long double)d1 * d1 / 100) * kPi * 0.15L * kc / 10),
            100);
        Write(nutHeight);
        Write(double((long double)p * 10 + 8));
    }
    void Reset() { used_ = 0; }
    const char* Text() const { return buffer_.data(); }

  private:
    static constexpr long double kPi = 3.14159265358979323846264338327950288L;
    static constexpr long double kTwoPi = 2 * kPi;

    static double Round(long double x, long double scale) {
        return static_cast<double>(std::rint(static_cast<double>(x) * scale) / scale);
    }
    template <typename T>
    std::string_view Write(T value) {
        char* first = buffer_.data() + used_;
        std::to_chars_result result;
        if constexpr (std::is_floating_point_v<T>) {
            result = std::to_chars(first, buffer_.data() + buffer_.size(), value,
                                   std::chars_format::general, 15);
        } else {
            result = std::to_chars(first, buffer_.data() + buffer_.size(), value);
        }
        used_ = static_cast<std::size_t>(result.ptr - buffer_.data());
        return {first, result.ptr};
    }

    std::array<char, 1024> buffer_{};
    std::size_t used_ = 0;
};

void DefaultVerificationFloor(benchmark::State& state) {
    FloorInputs inputs;
    VerificationFloor floor;
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs);
        floor.Reset();
        floor.Run(inputs);
        benchmark::DoNotOptimize(floor.Text());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DefaultVerificationFloor);

void DefaultEstimate(benchmark::State& state) {
    const screwjack::cli::FieldValues fields;
    DiscardingReport report;
    for (auto _ : state)
        screwjack::EstimateCoreDiameter(fields, report);
}
BENCHMARK(DefaultEstimate);

// Takes whatever is written and keeps nothing.
class DiscardingBuffer : public std::streambuf {
  protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// 10,000 default verifications through batch, from lines of input to JSON lines or CSV rows;
// to be set against 10,000 times DefaultVerification.
void BatchOfVerifications(benchmark::State& state, screwjack::cli::BatchFormat format) {
    std::string input;
    for (int line = 0; line < 10000; ++line)
        input += R"({"command":"verify","fields":{"h":"325","Q":"20"}})"
                 "\n";
    DiscardingBuffer discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        std::istringstream stream(input);
        screwjack::cli::StreamInput in(stream);
        benchmark::DoNotOptimize(screwjack::cli::RunBatch(in, out, format));
    }
}
BENCHMARK_CAPTURE(BatchOfVerifications, JsonLines, screwjack::cli::BatchFormat::JsonLines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchOfVerifications, Csv, screwjack::cli::BatchFormat::Csv)
    ->Unit(benchmark::kMillisecond);

// The verification once for each of the 35 rows of the thread table.
void SelectOverWholeTable(benchmark::State& state) {
    const screwjack::cli::FieldValues fields;
    for (auto _ : state)
        benchmark::DoNotOptimize(screwjack::cli::SelectThreads(fields));
}
BENCHMARK(SelectOverWholeTable);

} // namespace
