#include "InputError.h"

#include "Numbers.h"

#include <algorithm>
#include <typeinfo>

namespace screwjack {
namespace {

bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
}

// What a failed conversion of text was, from the failure the number reading raised.
InputFault ConversionFault(const Exception& failure, std::string_view text, bool integer) {
    if (Blank(text)) return InputFault::Empty;
    if (typeid(failure) != typeid(EConvertError)) return InputFault::BeyondNumbers;
    return integer ? InputFault::NotAnInteger : InputFault::NotANumber;
}

// "«1,,5» nie jest liczbą", with a hint where a decimal point stands for the comma.
std::string ConversionText(InputFault fault, const std::string& text) {
    switch (fault) {
    case InputFault::Empty:
        return "puste, wpisz liczbę";
    case InputFault::BeyondNumbers:
        return "«" + text + "» wykracza poza zakres liczb";
    default:
        break;
    }
    const bool integer = fault == InputFault::NotAnInteger;
    std::string message = "«" + text + "» nie jest liczbą" + (integer ? " całkowitą" : "");
    if (text.find('.') != std::string::npos) {
        std::string withComma = text;
        std::replace(withComma.begin(), withComma.end(), '.', ',');
        message += integer ? " (bez części dziesiętnej)"
                           : " (część dziesiętną oddziela przecinek: " + withComma + ")";
    }
    return message;
}

std::string FieldCaption(FieldName name) {
    // The formulas write the thread's friction coefficient μ.
    if (name == FieldName::ThreadFriction) return "μ";
    return std::string(screwjack::Field(name).symbol);
}

template <typename Read>
auto Converted(InputName input, const std::string& text, bool integer, const std::string& what,
               Read read) {
    try {
        return read();
    } catch (const EConvertError& failure) {
        const InputFault fault = ConversionFault(failure, text, integer);
        throw EInputError(input, text, fault, what + ConversionText(fault, text));
    } catch (const EMathError& failure) {
        const InputFault fault = ConversionFault(failure, text, integer);
        throw EInputError(input, text, fault, what + ConversionText(fault, text));
    }
}

} // namespace

std::optional<FieldName> EInputError::Field() const {
    if (const FieldName* name = std::get_if<FieldName>(&input_)) return *name;
    return std::nullopt;
}

std::optional<AnalysisParameter> EInputError::Parameter() const {
    if (const AnalysisParameter* parameter = std::get_if<AnalysisParameter>(&input_))
        return *parameter;
    return std::nullopt;
}

const char* EInputError::KindName() const noexcept {
    switch (fault_) {
    case InputFault::BeyondNumbers:
        return "EOverflow";
    case InputFault::OutOfRange:
    case InputFault::UnknownName:
        return "EOutOfRange";
    default:
        return "EConvertError";
    }
}

std::string_view InputFaultName(InputFault fault) {
    switch (fault) {
    case InputFault::Empty:
        return "empty";
    case InputFault::NotANumber:
        return "not_a_number";
    case InputFault::NotAnInteger:
        return "not_an_integer";
    case InputFault::BeyondNumbers:
        return "beyond_numbers";
    case InputFault::OutOfRange:
        return "out_of_range";
    case InputFault::UnknownName:
        break;
    }
    return "unknown_name";
}

double ReadAnalysisField(const FieldSource& fields, FieldName name) {
    const std::string text = fields.FieldText(name);
    const bool integer = IsIntegerField(name);
    return Converted(name, text, integer, "Pole " + FieldCaption(name) + ": ", [&]() -> double {
        if (integer) return ParseInteger(text);
        return Store(ParseReal(text));
    });
}

double ReadParameterNumber(AnalysisParameter parameter, std::string_view symbol,
                           const std::string& text) {
    return Converted(parameter, text, false, "Parametr " + std::string(symbol) + ": ",
                     [&] { return Store(ParseReal(text)); });
}

} // namespace screwjack
