#include "Arguments.h"

#include "FieldAliases.h"
#include "FieldValues.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace screwjack::cli {
namespace {

struct CommandWordEntry {
    std::string_view word;
    Command command;
};

constexpr std::array<CommandWordEntry, 10> kCommandWords{{
    {"verify", Command::Verify},
    {"estimate", Command::Estimate},
    {"select", Command::Select},
    {"table", Command::Table},
    {"design", Command::Design},
    {"analyse", Command::Analyse},
    {"dimensions", Command::Dimensions},
    {"drawing", Command::Drawing},
    {"select-analyse", Command::SelectAnalysed},
    {"batch", Command::Batch},
}};

constexpr std::string_view kDesignOption = "--design";
constexpr std::string_view kAnalyseOption = "--analyse";

bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

void SetDesignFile(Invocation& invocation, std::string path) {
    if (invocation.designFile) throw UsageError("opcję --design podano więcej niż raz");
    if (path.empty()) throw UsageError("opcja --design wymaga nazwy pliku projektu");
    invocation.designFile = std::move(path);
}

DrawingFormat ParseDrawingFormat(std::string_view word) {
    if (word == "svg") return DrawingFormat::Svg;
    if (word == "pdf") return DrawingFormat::Pdf;
    if (word == "dxf") return DrawingFormat::Dxf;
    throw UsageError("nieznany format rysunku: " + std::string(word) + " (svg, pdf albo dxf)");
}

// The drawing's options, with their value as the next argument or after '='; false for any other
// argument.
bool TakeDrawingOption(Invocation& invocation, std::span<const std::string>::iterator& next,
                       std::span<const std::string>::iterator end, bool& drawingOptionGiven) {
    static constexpr std::string_view kOptions[] = {"--format", "-o", "--output", "--author"};
    const std::string& argument = *next;
    for (std::string_view option : kOptions) {
        std::string value;
        if (argument == option) {
            if (++next == end)
                throw UsageError("opcja " + std::string(option) + " wymaga wartości");
            value = *next;
        } else if (argument.starts_with(std::string(option) + "=")) {
            value = argument.substr(option.size() + 1);
        } else {
            continue;
        }
        drawingOptionGiven = true;
        if (option == "--format") {
            invocation.drawingFormat = ParseDrawingFormat(value);
        } else if (option == "--author") {
            invocation.author = std::move(value);
        } else {
            if (value.empty())
                throw UsageError("opcja " + std::string(option) + " wymaga nazwy pliku");
            invocation.outputFile = std::move(value);
        }
        return true;
    }
    return false;
}

void CheckOptionsFit(const Invocation& invocation) {
    if (invocation.command == Command::Table && invocation.designFile) {
        throw UsageError("polecenie table nie przyjmuje projektu");
    }
    if (invocation.csv && invocation.command != Command::Batch) {
        throw UsageError("--csv działa tylko z poleceniem batch");
    }
    if (invocation.csv && invocation.json) {
        throw UsageError("--json i --csv wykluczają się");
    }
    // A batch answers in JSON lines already; a design file is JSON itself.
    if (invocation.json &&
        (invocation.command == Command::Batch || invocation.command == Command::Design)) {
        throw UsageError("polecenie " + std::string(CommandWord(invocation.command)) +
                         " nie ma opcji --json");
    }
}

} // namespace

std::optional<Command> FindCommand(std::string_view word) {
    for (const CommandWordEntry& entry : kCommandWords) {
        if (entry.word == word) return entry.command;
    }
    return std::nullopt;
}

std::string_view CommandWord(Command command) {
    for (const CommandWordEntry& entry : kCommandWords) {
        if (entry.command == command) return entry.word;
    }
    return "--help";
}

void AddField(FieldTexts& fields, std::string_view symbolOrAlias, std::string text) {
    const std::optional<FieldName> name = FindField(symbolOrAlias);
    if (!name) throw UsageError("nieznane pole: " + std::string(symbolOrAlias));
    const bool repeated = std::any_of(fields.begin(), fields.end(),
                                      [&](const auto& given) { return given.first == *name; });
    if (repeated) {
        throw UsageError("pole " + std::string(Field(*name).symbol) + " (" +
                         std::string(FieldAlias(*name)) + ") podano więcej niż raz");
    }
    fields.emplace_back(*name, std::move(text));
}

bool AddParameter(ParameterTexts& parameters, std::string_view key, std::string text) {
    const std::optional<AnalysisParameter> parameter = FindAnalysisParameter(key);
    if (!parameter) return false;
    const bool repeated = std::any_of(parameters.begin(), parameters.end(),
                                      [&](const auto& given) { return given.first == *parameter; });
    if (repeated) throw UsageError("parametr " + std::string(key) + " podano więcej niż raz");
    parameters.emplace_back(*parameter, std::move(text));
    return true;
}

void CheckFieldsFit(Command command, const FieldTexts& fields, const ParameterTexts& parameters) {
    if (command != Command::Analyse && command != Command::Design &&
        command != Command::SelectAnalysed && command != Command::Dimensions &&
        command != Command::Drawing && !parameters.empty()) {
        throw UsageError("parametr " + std::string(Parameter(parameters.front().first).key) +
                         " dotyczy tylko poleceń analyse, dimensions, design i select --analyse");
    }
    if ((command == Command::Table || command == Command::Batch) && !fields.empty()) {
        throw UsageError("polecenie " + std::string(CommandWord(command)) + " nie przyjmuje pól");
    }
    if (command == Command::Select || command == Command::SelectAnalysed) {
        for (const auto& [name, text] : fields) {
            if (IsThreadDimension(name)) {
                throw UsageError("polecenie select bierze pole " + std::string(Field(name).symbol) +
                                 " z tabeli gwintów, nie można go podać");
            }
        }
    }
}

Invocation ParseArguments(std::span<const std::string> arguments) {
    Invocation invocation;
    if (std::any_of(arguments.begin(), arguments.end(), IsHelp)) return invocation;
    if (std::find(arguments.begin(), arguments.end(), "--version") != arguments.end()) {
        invocation.command = Command::Version;
        return invocation;
    }

    std::optional<Command> command;
    bool inputFileGiven = false;
    bool analyse = false;
    bool drawingOption = false;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string& argument = *next;
        if (TakeDrawingOption(invocation, next, arguments.end(), drawingOption)) {
            continue;
        } else if (argument == "--json") {
            invocation.json = true;
        } else if (argument == "--csv") {
            invocation.csv = true;
        } else if (argument == kAnalyseOption) {
            analyse = true;
        } else if (argument == kDesignOption) {
            if (++next == arguments.end())
                throw UsageError("opcja --design wymaga nazwy pliku projektu");
            SetDesignFile(invocation, *next);
        } else if (argument.starts_with(std::string(kDesignOption) + "=")) {
            SetDesignFile(invocation, argument.substr(kDesignOption.size() + 1));
        } else if (argument != "-" && argument.starts_with("-") &&
                   argument.find('=') == std::string::npos) {
            throw UsageError("nieznana opcja: " + argument);
        } else if (const auto equals = argument.find('='); equals != std::string::npos) {
            const std::string_view name = std::string_view(argument).substr(0, equals);
            std::string text = argument.substr(equals + 1);
            // A field's name first; what names no field may be a parameter of the analysis.
            if (FindField(name) || !AddParameter(invocation.parameters, name, text))
                AddField(invocation.fields, name, std::move(text));
        } else if (!command) {
            command = FindCommand(argument);
            if (!command) throw UsageError("nieznane polecenie: " + argument);
        } else if (command == Command::Batch && !inputFileGiven) {
            inputFileGiven = true;
            if (argument != "-") invocation.inputFile = argument;
        } else if (command == Command::Batch) {
            throw UsageError("polecenie batch czyta jeden plik, a podano drugi: " + argument);
        } else {
            throw UsageError("oczekiwano POLE=TEKST, a jest: " + argument);
        }
    }
    if (!command) throw UsageError("nie podano polecenia");
    if (analyse) {
        if (command != Command::Select)
            throw UsageError("opcja --analyse działa tylko z poleceniem select");
        command = Command::SelectAnalysed;
    }
    invocation.command = *command;
    if (drawingOption && invocation.command != Command::Drawing)
        throw UsageError("opcje --format, -o i --author działają tylko z poleceniem drawing");
    if (invocation.json && invocation.command == Command::Drawing)
        throw UsageError("polecenie drawing nie ma opcji --json");
    CheckFieldsFit(invocation.command, invocation.fields, invocation.parameters);
    CheckOptionsFit(invocation);
    return invocation;
}

} // namespace screwjack::cli
