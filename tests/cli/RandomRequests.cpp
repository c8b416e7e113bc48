// Writes COUNT random batch requests, one JSON line each, for comparing two builds of
// screwjack-cli byte for byte (another CPU, another platform, an older build):
//   random_requests [--analyse] COUNT SEED
// Without --analyse the requests are "Oblicz" runs (verify, with some estimate and select):
// fields near their defaults, whole thread rows of the table (so that runs get deep into the
// report), boundary texts and malformed ones. With --analyse they are full analyses with random
// parameters. The same COUNT and SEED give the same lines on every platform.

#include "AnalysisParameters.h"
#include "Fields.h"
#include "ScrewMaterials.h"
#include "ThreadTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

namespace {

using screwjack::FieldName;
using Json = nlohmann::ordered_json;

// Texts at the edges of what the number reading takes, and beyond.
constexpr std::string_view kEdgeTexts[] = {"0",
                                           "",
                                           ",",
                                           "-0",
                                           "1E400",
                                           "1E-400",
                                           "5E",
                                           "5e-2",
                                           "1E5000",
                                           "1E4999",
                                           "-1E-4999",
                                           "+7",
                                           "99999999999999999999",
                                           "0,00000001",
                                           "-5",
                                           "1.5",
                                           "1,2,3",
                                           " 12,5 ",
                                           "12,5\t",
                                           "abc",
                                           "$1F",
                                           "0x10",
                                           "2147483648",
                                           "-2147483648",
                                           "2147483647",
                                           "1E308",
                                           "1,8E308",
                                           "4,9E-324",
                                           "- 5",
                                           "00000000000000000000000000325",
                                           "325,0000000000000000000001",
                                           "1E-5120",
                                           "E5"};

class Generator {
  public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    Json VerifyRequest() {
        Json request;
        const auto roll = Below(20);
        request["command"] = roll == 0 ? "estimate" : roll == 1 ? "select" : "verify";
        const bool select = request["command"] == "select";
        // Most requests are designs that read (with a thread of the table, often one whose
        // slenderness and safety land inside the checks' windows, so that the run reaches the
        // end); the rest have one or two edge texts, or texts of any kind.
        const auto style = Below(20);
        const bool edges = style >= 12 && style < 17, wild = style >= 17;
        Json fields = Json::object();
        if (!select && Below(4) != 0) SetThreadRow(fields);
        for (const screwjack::FieldInfo& field : screwjack::kFields) {
            if (select && IsThreadField(field.name)) continue;
            if (fields.contains(std::string(field.symbol)) && Below(8) != 0) continue;
            const auto kind = Below(10);
            if (kind < 4) continue; // the default
            fields[std::string(field.symbol)] = wild && kind >= 7 ? Wild() : NearDefault(field);
        }
        if (!select && fields.contains("d3") && Below(2) == 0) AimAtTheWindows(fields);
        for (auto n = edges ? 1 + Below(2) : 0; n > 0; --n) {
            const screwjack::FieldInfo& field =
                screwjack::kFields[Below(screwjack::kFields.size())];
            fields[std::string(field.symbol)] = Edge();
        }
        request["fields"] = fields;
        return request;
    }

    Json AnalyseRequest() {
        Json request;
        request["command"] = "analyse";
        Json fields = Json::object();
        SetThreadRow(fields);
        for (const screwjack::FieldInfo& field : screwjack::kFields) {
            if (IsThreadField(field.name) || Below(3) == 0) continue;
            fields[std::string(field.symbol)] = NearDefault(field);
        }
        request["fields"] = fields;
        Json parameters = Json::object();
        for (const screwjack::AnalysisParameterInfo& info : screwjack::kAnalysisParameters) {
            if (Below(2) == 0) continue;
            if (info.parameter == screwjack::AnalysisParameter::ScrewMaterial) {
                parameters["material"] = std::string(
                    screwjack::kScrewMaterials[Below(screwjack::kScrewMaterials.size())].name);
            } else {
                parameters[std::string(info.key)] =
                    Decimal(info.minimum + Uniform() * (info.maximum - info.minimum), Below(4));
            }
        }
        request["parameters"] = parameters;
        return request;
    }

  private:
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }
    double Uniform() { return static_cast<double>(random_() >> 11) * 0x1p-53; }

    static bool IsThreadField(FieldName name) {
        return name == FieldName::MajorDiameter || name == FieldName::Pitch ||
               name == FieldName::PitchDiameter || name == FieldName::CoreDiameter ||
               name == FieldName::NutMinorDiameter;
    }

    // h and Q for a slenderness of 95 to 155 and a buckling safety of 1,2 to 4 with the fields'
    // d3 and E (the check's windows are 100–150 and 1,5–3,5).
    void AimAtTheWindows(Json& fields) {
        const double d3 = ToDouble(fields["d3"].get<std::string>());
        const double e = fields.contains("E") ? ToDouble(fields["E"].get<std::string>()) : 200000;
        const double lambda = 95 + Uniform() * 60;
        const double h = lambda * d3 / 9.6; // λ = 2·1,2·h/(d3/4)
        const double sigma = 9.8596 * e / (lambda * lambda) / 10;
        const double q = d3 * d3 / 100 * 3.14 * sigma / (4 * (1.2 + Uniform() * 2.8));
        fields["h"] = Decimal(h, static_cast<int>(Below(3)));
        fields["Q"] = Decimal(q, static_cast<int>(Below(3)));
    }

    static double ToDouble(std::string text) {
        for (char& c : text) {
            if (c == ',') c = '.';
        }
        return std::strtod(text.c_str(), nullptr);
    }

    void SetThreadRow(Json& fields) {
        const screwjack::ThreadRow& row =
            screwjack::kThreadTable[Below(screwjack::kThreadTable.size())];
        fields["d"] = std::string(row.d);
        fields["P"] = std::string(row.P);
        fields["d2"] = std::string(row.d2);
        fields["d3"] = std::string(row.d3);
        fields["D1"] = std::string(row.D1);
    }

    // x with the decimal comma and the given number of decimals.
    static std::string Decimal(double x, int decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, x);
        std::string result(text);
        for (char& c : result) {
            if (c == '.') c = ',';
        }
        return result;
    }

    // The default scaled by 1/3 to 3, with up to four decimals; whole numbers where the field
    // reads an integer.
    std::string NearDefault(const screwjack::FieldInfo& field) {
        std::string text(field.defaultText);
        for (char& c : text) {
            if (c == ',') c = '.';
        }
        const double value =
            std::strtod(text.c_str(), nullptr) * (1.0 / 3 + Uniform() * (3 - 1.0 / 3));
        const bool integer = field.name == FieldName::CollarOuterDiameter ||
                             field.name == FieldName::CollarInnerDiameter ||
                             field.name == FieldName::AllowableCompression ||
                             field.name == FieldName::AllowableTorsion;
        return Decimal(value, integer ? 0 : static_cast<int>(Below(5)));
    }

    std::string Edge() { return std::string(kEdgeTexts[Below(std::size(kEdgeTexts))]); }

    // Any value from 1e-30 to 1e30 in scientific form, or a few random characters.
    std::string Wild() {
        if (Below(2) == 0) {
            char text[64];
            std::snprintf(text, sizeof text, "%.*e", static_cast<int>(Below(17)),
                          (Below(2) ? -1 : 1) * Uniform() *
                              std::pow(10.0, static_cast<double>(Below(61)) - 30));
            std::string result(text);
            for (char& c : result) {
                if (c == '.') c = ',';
            }
            return result;
        }
        static constexpr std::string_view kCharacters = "0123456789,,,,Ee+- .";
        std::string result;
        for (auto n = Below(8); n > 0; --n)
            result += kCharacters[Below(kCharacters.size())];
        return result;
    }

    std::mt19937_64 random_;
};

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    const bool analyse = argc > 1 && std::string_view(argv[1]) == "--analyse";
    if (analyse) ++first;
    if (argc - first != 2) {
        std::cerr << "usage: random_requests [--analyse] COUNT SEED\n";
        return 64;
    }
    const long count = std::atol(argv[first]);
    Generator generator(std::strtoull(argv[first + 1], nullptr, 10));
    for (long i = 0; i < count; ++i)
        std::cout << (analyse ? generator.AnalyseRequest() : generator.VerifyRequest()).dump()
                  << '\n';
}
