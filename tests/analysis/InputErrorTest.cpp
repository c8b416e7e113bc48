#include "InputError.h"
#include "DesignFixtures.h"
#include "FullAnalysis.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace screwjack::testing {
namespace {

using enum FieldName;
using enum AnalysisParameter;
using enum InputFault;

// One bad text in one field or parameter, the rest at their defaults, and what the analysis says.
struct InputCase {
    InputName input;
    std::string text;
    InputFault fault;
    std::string kind;
    std::string message;
};

// The field's symbol or the parameter's key.
std::string_view Key(const InputName& input) {
    if (const FieldName* name = std::get_if<FieldName>(&input)) return Field(*name).symbol;
    return Parameter(std::get<AnalysisParameter>(input)).key;
}

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << Key(c.input) << " = «" << c.text << "»";
}

// Every field the full analysis reads and every parameter, each with a fault of its own.
const InputCase kCases[] = {
    {LiftHeight, "", Empty, "EConvertError", "Pole h: puste, wpisz liczbę"},
    {YoungsModulus, "2E400", BeyondNumbers, "EOverflow",
     "Pole E: «2E400» wykracza poza zakres liczb"},
    {Load, "1,,5", NotANumber, "EConvertError", "Pole Q: «1,,5» nie jest liczbą"},
    {ThreadFriction, "0.1", NotANumber, "EConvertError",
     "Pole μ: «0.1» nie jest liczbą (część dziesiętną oddziela przecinek: 0,1)"},
    {CollarOuterDiameter, "50,5", NotAnInteger, "EConvertError",
     "Pole Dz: «50,5» nie jest liczbą całkowitą"},
    {CollarInnerDiameter, "22.0", NotAnInteger, "EConvertError",
     "Pole Dw: «22.0» nie jest liczbą całkowitą (bez części dziesiętnej)"},
    {AllowableCompression, " \t", Empty, "EConvertError", "Pole kc: puste, wpisz liczbę"},
    {AllowableTorsion, "115x", NotAnInteger, "EConvertError",
     "Pole ks: «115x» nie jest liczbą całkowitą"},
    {CoreDiameter, "22,5x", NotANumber, "EConvertError", "Pole d3: «22,5x» nie jest liczbą"},
    {Pitch, "abc", NotANumber, "EConvertError", "Pole P: «abc» nie jest liczbą"},
    {PitchDiameter, "-1E400", BeyondNumbers, "EOverflow",
     "Pole d2: «-1E400» wykracza poza zakres liczb"},
    {MajorDiameter, "2 8", NotANumber, "EConvertError", "Pole d: «2 8» nie jest liczbą"},
    {NutMinorDiameter, "", Empty, "EConvertError", "Pole D1: puste, wpisz liczbę"},
    {HandForce, "dużo", NotANumber, "EConvertError", "Parametr Fr: «dużo» nie jest liczbą"},
    {AllowableLeverBending, "5", OutOfRange, "EOutOfRange",
     "Parametr kg (dopuszczalne naprężenia zginające dźwigni) = 5 MPa poza zakresem 10–1000 MPa"},
    {CollarFriction, "0.2", NotANumber, "EConvertError",
     "Parametr μo: «0.2» nie jest liczbą (część dziesiętną oddziela przecinek: 0,2)"},
    {AllowableNutPressure, "12x", NotANumber, "EConvertError",
     "Parametr pdop: «12x» nie jest liczbą"},
    {AllowableNutShear, "1E400", BeyondNumbers, "EOverflow",
     "Parametr ktn: «1E400» wykracza poza zakres liczb"},
    {ScrewMaterial, "St5", UnknownName, "EOutOfRange",
     "Nieznany materiał śruby: St5 (do wyboru: S235, E295, E335, C45)"},
    {RequiredBucklingSafety, "11", OutOfRange, "EOutOfRange",
     "Parametr nmin (wymagany współczynnik bezpieczeństwa na wyboczenie) = 11 poza zakresem "
     "1–10"},
    {NutMaterial, "brąz", UnknownName, "EOutOfRange",
     "Nieznany materiał nakrętki: brąz (do wyboru: CuSn12, EN-GJL-250, E295)"},
    {MinimumNutThreads, "8,5,", NotANumber, "EConvertError",
     "Parametr zmin: «8,5,» nie jest liczbą"},
    {AllowableCollarPressure, "0", OutOfRange, "EOutOfRange",
     "Parametr pk (dopuszczalny nacisk na powierzchni oporowej korony) = 0 MPa poza zakresem "
     "1–200 MPa"},
    {LeverLengthLimit, "1 000", NotANumber, "EConvertError",
     "Parametr Lmax: «1 000» nie jest liczbą"},
    {FreeLength, "0", OutOfRange, "EOutOfRange",
     "Parametr lf (długość swobodna śruby) = 0 mm poza zakresem 1–10000 mm"},
    {ColumnEnds, "fixed", UnknownName, "EOutOfRange",
     "Nieznany sposób podparcia korony: fixed (do wyboru: free, guided)"},
    {ThreadStarts, "1,5", OutOfRange, "EOutOfRange",
     "Parametr nw (liczba wejść (zwojów) gwintu) = 1,5 musi być liczbą całkowitą"},
    {Body, "Zl200", UnknownName, "EOutOfRange",
     "Nieznany materiał korpusu: Zl200 (do wyboru: EN-GJL-200, EN-GJL-250, S235)"},
    {Ground, "piasek", UnknownName, "EOutOfRange",
     "Nieznany rodzaj podłoża: piasek (do wyboru: C24, C12/15)"},
    {SideLoad, "-1", OutOfRange, "EOutOfRange",
     "Parametr Fs (siła boczna na koronie) = -1 kN poza zakresem 0–1000 kN"},
};

class InputErrors : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputErrors, NameTheInputWithItsTextFaultAndMessageBeforeAnyStep) {
    const InputCase& c = GetParam();
    std::map<FieldName, std::string> fields;
    AnalysisParameterTexts parameters;
    if (const FieldName* field = std::get_if<FieldName>(&c.input)) {
        fields[*field] = c.text;
    } else {
        parameters.Set(std::get<AnalysisParameter>(c.input), c.text);
    }
    FullAnalysis analysis;
    try {
        AnalyseJack(MapFields(fields), parameters, analysis);
        FAIL() << "no failure";
    } catch (const EInputError& failure) {
        EXPECT_EQ(failure.Input(), c.input);
        EXPECT_EQ(failure.Field().has_value(), std::holds_alternative<FieldName>(c.input));
        EXPECT_EQ(failure.Parameter().has_value(),
                  std::holds_alternative<AnalysisParameter>(c.input));
        EXPECT_EQ(failure.Text(), c.text);
        EXPECT_EQ(failure.Fault(), c.fault);
        EXPECT_STREQ(failure.KindName(), c.kind.c_str());
        EXPECT_EQ(failure.Message(), c.message);
    }
    EXPECT_TRUE(analysis.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryFieldAndParameter, InputErrors, ::testing::ValuesIn(kCases));

// The table above leaves out no field the analysis reads and no parameter.
TEST(InputErrors, CoverEveryInputOfTheAnalysis) {
    std::set<std::string_view> covered;
    for (const InputCase& c : kCases)
        covered.insert(Key(c.input));
    std::set<std::string_view> inputs;
    for (const FieldInfo& field : kFields)
        if (field.readBy & kReadByFullAnalysis) inputs.insert(field.symbol);
    for (const AnalysisParameterInfo& info : kAnalysisParameters)
        inputs.insert(info.key);
    EXPECT_EQ(covered, inputs);
}

TEST(InputErrors, FaultNamesForScripts) {
    EXPECT_EQ(InputFaultName(Empty), "empty");
    EXPECT_EQ(InputFaultName(NotAnInteger), "not_an_integer");
    EXPECT_EQ(InputFaultName(BeyondNumbers), "beyond_numbers");
    EXPECT_EQ(InputFaultName(UnknownName), "unknown_name");
}

} // namespace
} // namespace screwjack::testing
