#pragma once

#include "Exceptions.h"
#include "FieldSource.h"
#include "Fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace screwjack {

enum class AnalysisParameter; // AnalysisParameters.h, which reads its texts with these

// What was wrong with a typed text.
enum class InputFault {
    Empty,         // nothing but blanks
    NotANumber,    // "1,,5", "250.5"
    NotAnInteger,  // "180,5" in a whole-number field
    BeyondNumbers, // "1E400": beyond the range of a double
    OutOfRange,    // a parameter outside the range the analysis accepts
    UnknownName,   // a material its table does not have
};

// The input a text came from: a field of the design or a parameter of the full analysis.
using InputName = std::variant<FieldName, AnalysisParameter>;

// A field or parameter of the full analysis whose text could not be taken. Carries which input,
// its text and the fault; the message is the one every front end shows, in Polish, naming the
// input: "Pole Q: «1,,5» nie jest liczbą", "Parametr Fr (siła ręki na dźwigni) = 5 N poza
// zakresem 10–1000 N". KindName() stays that of the failure underneath (EConvertError,
// EOverflow, EOutOfRange), so scripts that read the kind see what they saw before.
class EInputError : public Exception {
  public:
    EInputError(InputName input, std::string text, InputFault fault, const std::string& message)
        : Exception(message), input_(input), text_(std::move(text)), fault_(fault) {}
    const InputName& Input() const noexcept { return input_; }
    std::optional<FieldName> Field() const;
    std::optional<AnalysisParameter> Parameter() const;
    const std::string& Text() const noexcept { return text_; }
    InputFault Fault() const noexcept { return fault_; }
    const char* KindName() const noexcept override;

  private:
    InputName input_;
    std::string text_;
    InputFault fault_;
};

// The fault's name for scripts: "empty", "not_a_number", "not_an_integer", "beyond_numbers",
// "out_of_range", "unknown_name".
std::string_view InputFaultName(InputFault fault);

// Whether the calculations read the field as a whole number (Dz, Dw, kc and ks).
constexpr bool IsIntegerField(FieldName name) {
    return name == FieldName::CollarOuterDiameter || name == FieldName::CollarInnerDiameter ||
           name == FieldName::AllowableCompression || name == FieldName::AllowableTorsion;
}

// A field's text for the full analysis: a whole number for an integer field, else a real
// stored as a double. Throws EInputError naming the field when the text does not convert.
double ReadAnalysisField(const FieldSource& fields, FieldName name);

// A parameter's text as a real stored as a double, or EInputError naming the parameter by its
// symbol ("μo") when it does not convert; the range is the caller's.
double ReadParameterNumber(AnalysisParameter parameter, std::string_view symbol,
                           const std::string& text);

} // namespace screwjack
