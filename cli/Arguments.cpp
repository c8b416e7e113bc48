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

struct CommandWord {
    std::string_view word;
    Command command;
};

constexpr std::array<CommandWord, 6> kCommandWords{{
    {"verify", Command::Verify},
    {"estimate", Command::Estimate},
    {"select", Command::Select},
    {"table", Command::Table},
    {"design", Command::Design},
    {"analyse", Command::Analyse},
}};

constexpr std::string_view kDesignOption = "--design";

std::optional<Command> FindCommand(std::string_view word) {
    for (const CommandWord& entry : kCommandWords) {
        if (entry.word == word) return entry.command;
    }
    return std::nullopt;
}

// PARAMETER=TEXT of the full analysis; false when the name is no parameter's key.
bool TakeParameter(Invocation& invocation, std::string_view key, std::string text) {
    const std::optional<AnalysisParameter> parameter = FindAnalysisParameter(key);
    if (!parameter) return false;
    const bool repeated = std::any_of(invocation.parameters.begin(), invocation.parameters.end(),
                                      [&](const auto& given) { return given.first == *parameter; });
    if (repeated) throw UsageError("parametr " + std::string(key) + " podano więcej niż raz");
    invocation.parameters.emplace_back(*parameter, std::move(text));
    return true;
}

bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

void SetDesignFile(Invocation& invocation, std::string path) {
    if (invocation.designFile) throw UsageError("opcję --design podano więcej niż raz");
    if (path.empty()) throw UsageError("opcja --design wymaga nazwy pliku projektu");
    invocation.designFile = std::move(path);
}

void CheckFieldsFit(const Invocation& invocation) {
    if (invocation.command != Command::Analyse && invocation.command != Command::Design &&
        !invocation.parameters.empty()) {
        throw UsageError("parametr " +
                         std::string(Parameter(invocation.parameters.front().first).key) +
                         " dotyczy tylko poleceń analyse i design");
    }
    if (invocation.command == Command::Table && !invocation.fields.empty()) {
        throw UsageError("polecenie table nie przyjmuje pól");
    }
    if (invocation.command == Command::Table && invocation.designFile) {
        throw UsageError("polecenie table nie przyjmuje projektu");
    }
    if (invocation.command == Command::Select) {
        for (const auto& [name, text] : invocation.fields) {
            if (IsThreadDimension(name)) {
                throw UsageError("polecenie select bierze pole " + std::string(Field(name).symbol) +
                                 " z tabeli gwintów, nie można go podać");
            }
        }
    }
}

} // namespace

Invocation ParseArguments(std::span<const std::string> arguments) {
    Invocation invocation;
    if (std::any_of(arguments.begin(), arguments.end(), IsHelp)) return invocation;

    std::optional<Command> command;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string& argument = *next;
        if (argument == "--json") {
            invocation.json = true;
        } else if (argument == kDesignOption) {
            if (++next == arguments.end())
                throw UsageError("opcja --design wymaga nazwy pliku projektu");
            SetDesignFile(invocation, *next);
        } else if (argument.starts_with(std::string(kDesignOption) + "=")) {
            SetDesignFile(invocation, argument.substr(kDesignOption.size() + 1));
        } else if (argument.starts_with("-") && argument.find('=') == std::string::npos) {
            throw UsageError("nieznana opcja: " + argument);
        } else if (const auto equals = argument.find('='); equals != std::string::npos) {
            const std::string_view fieldName = std::string_view(argument).substr(0, equals);
            const std::optional<FieldName> name = FindField(fieldName);
            if (!name && TakeParameter(invocation, fieldName, argument.substr(equals + 1)))
                continue;
            if (!name) throw UsageError("nieznane pole: " + std::string(fieldName));
            const bool repeated =
                std::any_of(invocation.fields.begin(), invocation.fields.end(),
                            [&](const auto& given) { return given.first == *name; });
            if (repeated) {
                throw UsageError("pole " + std::string(Field(*name).symbol) + " (" +
                                 std::string(FieldAlias(*name)) + ") podano więcej niż raz");
            }
            invocation.fields.emplace_back(*name, argument.substr(equals + 1));
        } else if (command) {
            throw UsageError("oczekiwano POLE=TEKST, a jest: " + argument);
        } else if (const auto found = FindCommand(argument)) {
            command = *found;
        } else {
            throw UsageError("nieznane polecenie: " + argument);
        }
    }
    if (!command) throw UsageError("nie podano polecenia");
    invocation.command = *command;
    CheckFieldsFit(invocation);
    return invocation;
}

} // namespace screwjack::cli
