#include "DesignFile.h"

#include "ErrorText.h"
#include "FileDescriptor.h"
#include "SystemReason.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace screwjack::design {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The top-level keys of the format with the version that brought each in. A later version adds
// its keys here, and ParseDesign reads them when the file's version has them.
struct TopLevelKey {
    int since;
    std::string_view key;
};
constexpr std::array<TopLevelKey, 4> kTopLevelKeys{{
    {1, "format"},
    {1, "version"},
    {1, "fields"},
    {2, "parameters"},
}};

// A name of the format's own or a path, quoted whole; a text from the file goes through
// QuotedText, which shortens a long one.
std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "”";
}

// The whole file as a tree, refusing a key given twice in one object, which a plain parse would
// settle silently by keeping one of them, and a NUL byte, at which the parser would stop reading
// as if the file ended there.
Json ParseRefusingRepeatedKeys(std::string_view text) {
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw EDesignFile("plik zawiera bajt NUL (bajt " + std::to_string(nul + 1) + ")");
    std::vector<std::set<std::string>> openObjects;
    const Json::parser_callback_t noteKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Json::parse_event_t::key) {
            const std::string& key = parsed.get_ref<const std::string&>();
            if (!openObjects.back().insert(key).second)
                throw EDesignFile("klucz " + QuotedText(key) + " występuje więcej niż raz");
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), noteKeys);
    } catch (const Json::parse_error& error) {
        throw EDesignFile("to nie jest poprawny plik JSON (błąd w bajcie " +
                          std::to_string(error.byte) + ")");
    } catch (const Json::out_of_range&) {
        throw EDesignFile("liczba w pliku wykracza poza zakres liczb zmiennoprzecinkowych");
    }
}

int FormatVersion(const Json& file) {
    const auto format = file.find("format");
    if (format == file.end() || !format->is_string())
        throw EDesignFile("to nie jest projekt podnośnika (brak nazwy formatu)");
    if (const std::string& name = format->get_ref<const std::string&>(); name != kDesignFormatName)
        throw EDesignFile("to nie jest projekt podnośnika, lecz plik formatu " + QuotedText(name));
    const auto version = file.find("version");
    if (version == file.end() || !version->is_number_integer() ||
        version->get<Json::number_integer_t>() < 1)
        throw EDesignFile("brak wersji formatu albo nie jest ona liczbą całkowitą dodatnią");
    const auto number = version->get<Json::number_integer_t>();
    if (number > kDesignFormatVersion) {
        throw EDesignFile("projekt zapisano w nowszej wersji formatu (" + std::to_string(number) +
                          "), a program zna wersje do " + std::to_string(kDesignFormatVersion));
    }
    return static_cast<int>(number);
}

void RefuseUnknownKeys(const Json& file, int version) {
    for (const auto& item : file.items()) {
        const std::string& key = item.key();
        const bool known =
            std::any_of(kTopLevelKeys.begin(), kTopLevelKeys.end(), [&](const TopLevelKey& entry) {
                return entry.key == key && entry.since <= version;
            });
        if (!known) throw EDesignFile("nieznany klucz " + QuotedText(key));
    }
}

void ReadFields(const Json& file, Design& design) {
    const auto fields = file.find("fields");
    if (fields == file.end() || !fields->is_object())
        throw EDesignFile("brak obiektu " + Quoted("fields") + " z tekstami pól");
    for (const auto& item : fields->items()) {
        if (!FindFieldBySymbol(item.key()))
            throw EDesignFile("nieznane pole " + QuotedText(item.key()));
    }
    for (const FieldInfo& field : kFields) {
        const std::string symbol(field.symbol);
        const auto text = fields->find(symbol);
        if (text == fields->end()) throw EDesignFile("brak pola " + Quoted(symbol));
        if (!text->is_string()) throw EDesignFile("pole " + Quoted(symbol) + " nie jest tekstem");
        design.Text(field.name) = text->get<std::string>();
    }
}

// A material the table lacks could be neither shown nor analysed.
void RequireKnownChoice(const AnalysisParameterInfo& info, const std::string& name) {
    const std::vector<std::string_view> choices = ParameterChoices(info.parameter);
    if (choices.empty() || std::find(choices.begin(), choices.end(), name) != choices.end()) return;
    std::string names;
    for (const std::string_view choice : choices)
        names += (names.empty() ? "" : ", ") + std::string(choice);
    throw EDesignFile("nieznany " + std::string(info.label) + " " + QuotedText(name) +
                      " (do wyboru: " + names + ")");
}

// The texts the versions before 4 wrote for pdop and ktn by default, which are now the nut pair's.
constexpr std::pair<AnalysisParameter, std::string_view> kOldNutDefaults[] = {
    {AnalysisParameter::AllowableNutPressure, "12"}, {AnalysisParameter::AllowableNutShear, "25"}};
constexpr int kNutPairVersion = 4;

void ReadParameters(const Json& file, int version, Design& design) {
    const auto parameters = file.find("parameters");
    if (parameters == file.end()) return;
    if (!parameters->is_object())
        throw EDesignFile(Quoted("parameters") + " nie jest obiektem z tekstami parametrów");
    for (const auto& item : parameters->items()) {
        const std::optional<AnalysisParameter> parameter = FindAnalysisParameter(item.key());
        if (!parameter || Parameter(*parameter).sinceVersion > version)
            throw EDesignFile("nieznany parametr " + QuotedText(item.key()));
        if (!item.value().is_string())
            throw EDesignFile("parametr " + QuotedText(item.key()) + " nie jest tekstem");
        design.parameters.Set(*parameter, item.value().get<std::string>());
    }
    for (const AnalysisParameterInfo& info : kAnalysisParameters)
        RequireKnownChoice(info, design.parameters.Text(info.parameter));
    if (version < kNutPairVersion) {
        for (const auto& [parameter, text] : kOldNutDefaults) {
            if (design.parameters.Text(parameter) == text) design.parameters.Set(parameter, "");
        }
    }
}

// JSON holds UTF-8 only; each text is tried on its own so that the message names it.
void RequireUtf8(const std::string& text, std::string_view what) {
    try {
        (void)OrderedJson(text).dump();
    } catch (const OrderedJson::type_error&) {
        throw EDesignFile("tekst " + std::string(what) + " nie jest poprawnym tekstem UTF-8");
    }
}

// The length of a UTF-8 text in UTF-16 code units, as a line edit counts it: two for a character
// beyond the Basic Multilingual Plane (a four-byte sequence), one for any other character.
std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value & 0xC0) != 0x80) ++length; // a character's first byte
        if (value >= 0xF0) ++length;          // and its second unit
    }
    return length;
}

// "tekst pola „h” ma 40000 znaków, a pole mieści najwyżej 32767" for a text too long for its
// field.
void RequireFits(const std::string& text, std::string_view what) {
    const std::size_t length = Utf16Length(text);
    if (length > kDesignTextLimit) {
        throw EDesignFile("tekst " + std::string(what) + " ma " + std::to_string(length) +
                          " znaków, a pole mieści najwyżej " + std::to_string(kDesignTextLimit));
    }
}

// Every text of the design fits its field. A material named from a list is one of the table's,
// which the reader makes sure of, so it always fits.
void RequireTextsFit(const Design& design) {
    for (const FieldInfo& field : kFields)
        RequireFits(design.Text(field.name), "pola " + Quoted(field.symbol));
    for (const AnalysisParameterInfo& info : kAnalysisParameters)
        RequireFits(design.parameters.Text(info.parameter), "parametru " + Quoted(info.key));
}

std::string OsReason() {
    return SystemReason(errno);
}

// The file's bytes. A file that grows while it is read is cut off at one byte past the limit,
// so nothing larger is ever held.
std::string ReadDesignBytes(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) throw EDesignFile(OsReason());
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) throw EDesignFile(OsReason());
    if (S_ISDIR(status.st_mode)) throw EDesignFile("to jest folder, nie plik");
    if (!S_ISREG(status.st_mode)) throw EDesignFile("to nie jest zwykły plik");
    if (static_cast<unsigned long long>(status.st_size) > kDesignFileLimit)
        throw EDesignFile(DesignFileTooLarge(static_cast<unsigned long long>(status.st_size)));

    std::string bytes(kDesignFileLimit + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw EDesignFile(OsReason());
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > kDesignFileLimit) throw EDesignFile(DesignFileTooLarge(filled));
    bytes.resize(filled);
    return bytes;
}

} // namespace

std::string DesignFileTooLarge(unsigned long long size) {
    return "plik jest za duży na projekt (" + std::to_string(size) + " bajtów, najwyżej " +
           std::to_string(kDesignFileLimit) + ")";
}

EDesignFile CannotOpenDesign(std::string_view path, std::string_view fault) {
    return EDesignFile("Nie można otworzyć projektu " + Quoted(path) + ": " + std::string(fault));
}

EDesignFile CannotSaveDesign(std::string_view path, std::string_view reason) {
    return EDesignFile("Nie można zapisać projektu " + Quoted(path) + ": " + std::string(reason));
}

std::string WriteDesign(const Design& design) {
    RequireTextsFit(design);
    OrderedJson fields = OrderedJson::object();
    for (const FieldInfo& field : kFields) {
        const std::string& text = design.Text(field.name);
        RequireUtf8(text, "pola " + Quoted(field.symbol));
        fields[std::string(field.symbol)] = text;
    }
    OrderedJson parameters = OrderedJson::object();
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        const std::string& text = design.parameters.Text(info.parameter);
        RequireUtf8(text, "parametru " + Quoted(info.key));
        parameters[std::string(info.key)] = text;
    }
    const OrderedJson file{{"format", kDesignFormatName},
                           {"version", kDesignFormatVersion},
                           {"fields", std::move(fields)},
                           {"parameters", std::move(parameters)}};
    std::string text = file.dump(2, ' ', false) + "\n";
    // Texts that each fit may still make a file larger than a reader takes (escaped control
    // characters take six bytes each).
    if (text.size() > kDesignFileLimit) throw EDesignFile(DesignFileTooLarge(text.size()));
    return text;
}

Design ParseDesign(std::string_view json) {
    if (json.size() > kDesignFileLimit) throw EDesignFile(DesignFileTooLarge(json.size()));
    const Json file = ParseRefusingRepeatedKeys(json);
    if (!file.is_object())
        throw EDesignFile("to nie jest projekt podnośnika (plik nie jest obiektem JSON)");
    const int version = FormatVersion(file);
    RefuseUnknownKeys(file, version);
    Design design;
    ReadFields(file, design);
    ReadParameters(file, version, design);
    RequireTextsFit(design);
    return design;
}

Design LoadDesignFile(const std::string& path) {
    try {
        return ParseDesign(ReadDesignBytes(path));
    } catch (const EDesignFile& fault) {
        throw CannotOpenDesign(path, fault.Message());
    }
}

} // namespace screwjack::design
