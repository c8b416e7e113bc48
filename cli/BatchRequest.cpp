#include "BatchRequest.h"

#include "FieldAliases.h"
#include "JsonOutput.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

namespace screwjack::cli {
namespace {

constexpr std::string_view kCommandKey = "command";
constexpr std::string_view kFieldsKey = "fields";
constexpr std::string_view kParametersKey = "parameters";

// Reads the request as the parser goes, without building the JSON value: the top-level object
// (depth 1) holds "command" with a string, and "fields" and "parameters" each with an object
// (depth 2) of strings.
class RequestReader {
  public:
    // What the reader expects next.
    enum class Expect {
        Request,
        Member,
        CommandWord,
        FieldsObject,
        Field,
        FieldText,
        ParametersObject,
        Parameter,
        ParameterText,
        Nothing
    };

    bool null() { return Value("null"); }
    bool boolean(bool) { return Value("wartość logiczna"); }
    bool number_integer(Json::number_integer_t) { return Value("liczba"); }
    bool number_unsigned(Json::number_unsigned_t) { return Value("liczba"); }
    bool number_float(Json::number_float_t, const std::string&) { return Value("liczba"); }
    bool binary(Json::binary_t&) { return Value("dane binarne"); }
    bool start_array(std::size_t) { return Value("tablica"); }
    bool end_array() { return true; }

    bool string(std::string& text) {
        if (expect_ == Expect::CommandWord) {
            commandWord_ = std::move(text);
            expect_ = Expect::Member;
        } else if (expect_ == Expect::FieldText) {
            AddField(fields_, name_, std::move(text));
            expect_ = Expect::Field;
        } else if (expect_ == Expect::ParameterText) {
            AddParameter(parameters_, name_, std::move(text));
            expect_ = Expect::Parameter;
        } else {
            return Value("tekst");
        }
        return true;
    }

    bool start_object(std::size_t) {
        if (expect_ == Expect::Request) {
            expect_ = Expect::Member;
        } else if (expect_ == Expect::FieldsObject) {
            expect_ = Expect::Field;
        } else if (expect_ == Expect::ParametersObject) {
            expect_ = Expect::Parameter;
        } else {
            return Value("obiekt");
        }
        return true;
    }

    bool end_object() {
        const bool inner = expect_ == Expect::Field || expect_ == Expect::Parameter;
        expect_ = inner ? Expect::Member : Expect::Nothing;
        return true;
    }

    bool key(std::string& name) {
        if (expect_ == Expect::Field) {
            if (!FindField(name)) throw UsageError("nieznane pole: " + name);
            name_ = std::move(name);
            expect_ = Expect::FieldText;
            return true;
        }
        if (expect_ == Expect::Parameter) {
            if (!FindAnalysisParameter(name)) throw UsageError("nieznany parametr: " + name);
            name_ = std::move(name);
            expect_ = Expect::ParameterText;
            return true;
        }
        struct Member {
            std::string_view key;
            Expect value;
        };
        static constexpr Member kMembers[]{{kCommandKey, Expect::CommandWord},
                                           {kFieldsKey, Expect::FieldsObject},
                                           {kParametersKey, Expect::ParametersObject}};
        for (std::size_t i = 0; i < std::size(kMembers); ++i) {
            if (kMembers[i].key != name) continue;
            if (seen_[i]) throw UsageError("klucz " + name + " podano więcej niż raz");
            seen_[i] = true;
            expect_ = kMembers[i].value;
            return true;
        }
        throw UsageError("nieznany klucz: " + name + " (są: command, fields, parameters)");
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        throw UsageError("wiersz nie jest poprawnym JSON-em (błąd przy znaku " +
                         std::to_string(position) + ")");
    }

    const std::optional<std::string>& CommandWordGiven() const { return commandWord_; }
    FieldTexts TakeFields() { return std::move(fields_); }
    ParameterTexts TakeParameters() { return std::move(parameters_); }

  private:
    // A value where the request has no room for one of its kind.
    bool Value(const char* kind) {
        switch (expect_) {
        case Expect::Request:
            throw UsageError(std::string("wiersz nie jest obiektem JSON, lecz: ") + kind);
        case Expect::CommandWord:
            throw UsageError(std::string("command musi być tekstem, a jest: ") + kind);
        case Expect::FieldsObject:
            throw UsageError(std::string("fields musi być obiektem, a jest: ") + kind);
        case Expect::FieldText:
            throw UsageError("pole " + name_ + " musi być tekstem, a jest: " + kind);
        case Expect::ParametersObject:
            throw UsageError(std::string("parameters musi być obiektem, a jest: ") + kind);
        case Expect::ParameterText:
            throw UsageError("parametr " + name_ + " musi być tekstem, a jest: " + kind);
        case Expect::Member:
        case Expect::Field:
        case Expect::Parameter:
        case Expect::Nothing:
            break;
        }
        return true; // the parser reports what is out of place here
    }

    Expect expect_ = Expect::Request;
    bool seen_[3] = {}; // command, fields, parameters
    std::optional<std::string> commandWord_;
    std::string name_; // of the field or parameter whose text comes next
    FieldTexts fields_;
    ParameterTexts parameters_;
};

} // namespace

BatchRequest ParseBatchRequest(std::string_view line) {
    // The parser would take a NUL for the end of the line and ignore what follows it.
    if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
        throw UsageError("wiersz zawiera bajt NUL (znak " + std::to_string(nul + 1) + ")");
    RequestReader reader;
    Json::sax_parse(line, &reader);

    Command command = Command::Verify;
    if (const auto& word = reader.CommandWordGiven()) {
        const std::optional<Command> found = FindCommand(*word);
        if (!found) throw UsageError("nieznane polecenie: " + *word);
        command = *found;
    }
    BatchRequest request;
    request.command = FindBatchCommand(command);
    if (!request.command) {
        throw UsageError("polecenie " + std::string(CommandWord(command)) +
                         " nie działa w trybie wsadowym");
    }
    request.fields = reader.TakeFields();
    request.parameters = reader.TakeParameters();
    CheckFieldsFit(command, request.fields, request.parameters);
    return request;
}

FieldValues RequestValues(const BatchRequest& request, const FieldValues& base) {
    FieldValues values = base;
    for (const auto& [name, text] : request.fields)
        values.Set(name, text);
    for (const auto& [parameter, text] : request.parameters)
        values.Set(parameter, text);
    return values;
}

} // namespace screwjack::cli
