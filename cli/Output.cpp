#include "Output.h"

#include "ErrorText.h"
#include "FieldAliases.h"
#include "Fields.h"
#include "JackProposal.h"
#include "JsonOutput.h"
#include "TerminalText.h"
#include "ThreadTable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace screwjack::cli {
namespace {

constexpr std::string_view kAnsiGreen = "\x1b[32m";
constexpr std::string_view kAnsiRed = "\x1b[31m";
constexpr std::string_view kAnsiReset = "\x1b[0m";

const char* OutcomeName(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Completed:
        return "passed";
    case RunOutcome::CheckFailed:
        return "failed";
    case RunOutcome::Error:
        break;
    }
    return "error";
}

Json DimensionJson(std::string_view text) {
    if (text == "-") return nullptr;
    return std::string(text);
}

// An object written by members, on a line of its own.
template <typename Members>
void WriteObjectLine(std::ostream& out, Members writeMembers) {
    std::string text;
    JsonText json(text);
    json.BeginObject();
    writeMembers(json);
    json.EndObject();
    text += '\n';
    out << text;
}

// The wizard's members of a row: "failed", the keys of the checks that fail; "people" at the
// lever; "fields" and "parameters", the design's texts as analyse takes them back.
void WriteProposalMembers(JsonText& json, const JackProposal& proposal) {
    json.Key("failed").BeginArray();
    for (const std::string_view key : proposal.FailedCheckKeys())
        json.String(key);
    json.EndArray().Key("people").Number(proposal.people).Key("fields").BeginObject();
    for (const FieldInfo& field : kFields) {
        if (field.readBy & kReadByFullAnalysis)
            json.Key(field.symbol).String(proposal.design.Text(field.name));
    }
    json.EndObject().Key("parameters").BeginObject();
    for (const AnalysisParameterInfo& parameter : kAnalysisParameters)
        json.Key(parameter.key).String(proposal.design.Parameters().Text(parameter.parameter));
    json.EndObject();
}

} // namespace

const char* ColourName(ReportColor colour) {
    switch (colour) {
    case ReportColor::Green:
        return "green";
    case ReportColor::Red:
        return "red";
    case ReportColor::WindowText:
        break;
    }
    return "default";
}

std::size_t DisplayWidth(std::string_view text) {
    // Code points of UTF-8: every byte that is not a continuation byte.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void WriteLine(std::ostream& out, std::string_view text, ReportColor colour, TextStyle style) {
    if (!style.terminal) {
        out << text << '\n';
    } else if (colour == ReportColor::WindowText) {
        out << EscapeForTerminal(text) << '\n';
    } else {
        out << (colour == ReportColor::Green ? kAnsiGreen : kAnsiRed) << EscapeForTerminal(text)
            << kAnsiReset << '\n';
    }
}

void WriteRunText(std::ostream& out, const RunResult& result, TextStyle style) {
    for (const ReportLine& line : result.lines)
        WriteLine(out, line.text, line.colour, style);
}

void WriteErrorJson(JsonText& json, const std::optional<RunError>& error) {
    if (error) {
        json.Raw(JsonLine(ErrorJson(error)));
    } else {
        json.Null();
    }
}

void WriteRunJsonMembers(JsonText& json, const RunResult& result) {
    json.Key("lines").BeginArray();
    for (const ReportLine& line : result.lines) {
        json.BeginObject().Key("colour").String(ColourName(line.colour));
        json.Key("text").String(line.text).EndObject();
    }
    json.EndArray().Key("error");
    WriteErrorJson(json, result.error);
}

void WriteRunJson(std::ostream& out, const RunResult& result) {
    WriteObjectLine(out, [&](JsonText& json) { WriteRunJsonMembers(json, result); });
}

void WriteTableText(std::ostream& out) {
    using Row = std::vector<std::string>;
    std::vector<Row> rows{
        {"Gwint", "Szereg", "d", "P", "d2=D2", "d3", "D1", "D4", "Sr", "Skok drobny", "Skok gruby"},
        {"", "", "[mm]", "[mm]", "[mm]", "[mm]", "[mm]", "[mm]", "[cm²]", "[mm]", "[mm]"},
    };
    for (const ThreadRow& row : kThreadTable) {
        rows.push_back({ThreadDesignation(row), std::to_string(row.series), std::string(row.d),
                        std::string(row.P), std::string(row.d2), std::string(row.d3),
                        std::string(row.D1), std::string(row.D4), std::string(row.Sr),
                        std::string(row.fine), std::string(row.coarse)});
    }
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], DisplayWidth(row[column]));
        }
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::size_t padding = widths[column] - DisplayWidth(row[column]);
            if (column == 0) { // the designation reads left to right, the numbers line up right
                line += row[column];
                line.append(padding, ' ');
            } else {
                line.append(2 + padding, ' ');
                line += row[column];
            }
        }
        out << line << '\n';
    }
}

Json TableJson() {
    Json threads = Json::array();
    for (const ThreadRow& row : kThreadTable) {
        threads.push_back(Json{{"designation", ThreadDesignation(row)},
                               {"series", row.series},
                               {"d", row.d},
                               {"P", row.P},
                               {"d2", row.d2},
                               {"d3", row.d3},
                               {"D1", row.D1},
                               {"D4", row.D4},
                               {"Sr", row.Sr},
                               {"fine", DimensionJson(row.fine)},
                               {"coarse", DimensionJson(row.coarse)}});
    }
    return Json{{"threads", std::move(threads)}};
}

void WriteTableJson(std::ostream& out) {
    WriteJson(out, TableJson());
}

void WriteSelectionText(std::ostream& out, std::span<const RowResult> rows, TextStyle style) {
    std::string passing;
    const JackProposal* proposed = nullptr;
    for (const RowResult& result : rows) {
        std::string designation = ThreadDesignation(*result.row);
        if (result.proposal) {
            if (!proposed && result.outcome == RunOutcome::Completed) proposed = &*result.proposal;
            if (result.outcome != RunOutcome::Error)
                designation += " (" + SizedValuesText(*result.proposal) + ")";
        }
        if (result.outcome == RunOutcome::Error) {
            WriteLine(out, designation + ": Błąd: " + ErrorBoxText(result.error->message),
                      ReportColor::Red, style);
            continue;
        }
        const bool passed = result.outcome == RunOutcome::Completed;
        WriteLine(out, designation + ": " + result.verdict,
                  passed ? ReportColor::Green : ReportColor::Red, style);
        if (passed) passing += (passing.empty() ? "" : ", ") + ThreadDesignation(*result.row);
    }
    if (passing.empty()) {
        WriteLine(out, kNoThreadPassesText, ReportColor::Red, style);
    } else {
        WriteLine(out, "Gwinty spełniające warunki: " + passing, ReportColor::Green, style);
    }
    if (proposed) WriteLine(out, ProposedJackText(proposed), ReportColor::Green, style);
}

void WriteSelectionJson(std::ostream& out, std::span<const RowResult> rows) {
    WriteObjectLine(out, [&](JsonText& json) { WriteSelectionJsonMembers(json, rows); });
}

void WriteSelectionJsonMembers(JsonText& json, std::span<const RowResult> rows) {
    // An error of the design's own, in place of the rows it would have repeated.
    if (const std::optional<RunError> error = SelectionInputError(rows)) {
        json.Key("rows").BeginArray().EndArray().Key("passing").BeginArray().EndArray();
        if (rows.front().proposal) json.Key("proposal").Null();
        json.Key("error");
        WriteErrorJson(json, error);
        return;
    }
    json.Key("rows").BeginArray();
    for (const RowResult& result : rows) {
        json.BeginObject().Key("designation").String(ThreadDesignation(*result.row));
        json.Key("outcome").String(OutcomeName(result.outcome)).Key("verdict");
        if (result.outcome == RunOutcome::Error) {
            json.Null();
        } else {
            json.String(result.verdict);
        }
        json.Key("error");
        WriteErrorJson(json, result.error);
        if (result.proposal) WriteProposalMembers(json, *result.proposal);
        json.EndObject();
    }
    json.EndArray().Key("passing").BeginArray();
    const RowResult* proposed = nullptr;
    for (const RowResult& result : rows) {
        if (result.outcome != RunOutcome::Completed) continue;
        json.String(ThreadDesignation(*result.row));
        if (!proposed && result.proposal) proposed = &result;
    }
    json.EndArray();
    // The wizard's choice, the smallest thread that passes.
    if (!rows.empty() && rows.front().proposal) {
        json.Key("proposal");
        if (proposed) {
            json.String(ThreadDesignation(*proposed->row));
        } else {
            json.Null();
        }
    }
}

void WriteShortUsage(std::ostream& out) {
    out << "Użycie:\n"
           "  screwjack-cli verify [POLE=TEKST ...] [--design PLIK] [--json]\n"
           "      sprawdzenie podnośnika („Oblicz”)\n"
           "  screwjack-cli estimate [POLE=TEKST ...] [--design PLIK] [--json]\n"
           "      wstępna średnica rdzenia śruby\n"
           "  screwjack-cli select [POLE=TEKST ...] [--design PLIK] [--json]\n"
           "      sprawdzenie każdego gwintu z tabeli\n"
           "  screwjack-cli select-analyse [POLE=TEKST ...] [PARAMETR=TEKST ...] [--design "
           "PLIK] [--json]\n"
           "      to samo co select --analyse: dla każdego gwintu z tabeli, od najmniejszego,\n"
           "      dobiera Dz, Dw, kc, ks i dźwignię, sprawdza podnośnik pełną analizą\n"
           "      i proponuje najmniejszy, który ją przechodzi\n"
           "  screwjack-cli analyse [POLE=TEKST ...] [PARAMETR=TEKST ...] [--design PLIK] "
           "[--json]\n"
           "      pełna analiza podnośnika: wzory, nakrętka, dźwignia, korpus, podstawa\n"
           "  screwjack-cli dimensions [POLE=TEKST ...] [PARAMETR=TEKST ...] [--design PLIK] "
           "[--json]\n"
           "      wymiary wszystkich części z pełnej analizy, zaokrąglone do wymiarów\n"
           "      normalnych (ISO 3/ISO 497 R′40, pręty EN 10060, kołki ISO 2338)\n"
           "  screwjack-cli drawing [POLE=TEKST ...] [PARAMETR=TEKST ...] [--design PLIK] "
           "[--format svg|pdf|dxf] [-o PLIK] [--author TEKST]\n"
           "      rysunek złożeniowy z listą części (SVG, PDF lub DXF w milimetrach)\n"
           "  screwjack-cli table [--json]\n"
           "      tabela gwintów trapezowych\n"
           "  screwjack-cli design [POLE=TEKST ...] [PARAMETR=TEKST ...] [--design PLIK]\n"
           "      plik projektu z tych pól i parametrów na standardowe wyjście\n"
           "  screwjack-cli batch [PLIK] [--design PLIK] [--csv]\n"
           "      polecenia z kolejnych wierszy JSON, wynik na wiersz\n"
           "  screwjack-cli --help\n"
           "      pełny opis\n"
           "  screwjack-cli --version\n"
           "      wersja programu\n";
}

void WriteUsage(std::ostream& out) {
    WriteShortUsage(out);
    out << "\n"
           "POLE to symbol albo nazwa pola; pole pominięte ma tekst domyślny:\n";
    for (const FieldInfo& field : kFields) {
        std::string line = "  ";
        line += field.symbol;
        line.append(4 - field.symbol.size(), ' ');
        line += FieldAlias(field.name);
        line.append(8 - FieldAlias(field.name).size(), ' ');
        line += field.defaultText;
        out << line << '\n';
    }
    out << "TEKST jest brany dosłownie, z przecinkiem dziesiętnym; „h=” to puste pole.\n"
           "select bierze d, P, d2, d3 i D1 z kolejnych wierszy tabeli gwintów.\n"
           "--json wypisuje wynik jako jeden obiekt JSON (nie dla batch ani design).\n"
           "--design PLIK bierze pola z pliku projektu (.podnosnik); pola podane w wierszu\n"
           "poleceń mają pierwszeństwo.\n"
           "\n"
           "batch czyta PLIK (bez niego lub „-”: standardowe wejście), w każdym wierszu obiekt\n"
           "JSON, np. {\"command\":\"verify\",\"fields\":{\"h\":\"325\",\"Q\":\"20\"}}\n"
           "(command: verify, estimate, select, analyse lub select-analyse, czyli select\n"
           "--analyse, domyślnie verify; fields: POLE i jego TEKST, nad polami z --design PLIK;\n"
           "parameters: PARAMETR i jego TEKST dla analyse i select-analyse),\n"
           "i na każdy wiersz wypisuje wiersz JSON jak --json, z kluczami line (numer wiersza),\n"
           "command i status (kod wyjścia tego polecenia); --csv: wiersz CSV z głównymi\n"
           "wynikami. Błędny wiersz daje wynik z błędem, a batch idzie dalej; tak też wiersz\n"
           "z bajtem NUL i wiersz dłuższy niż 1 MiB.\n"
           "\n"
           "Kod wyjścia:\n"
           "   0  przebieg zakończony werdyktem końcowym lub wynikiem wstępnym;\n"
           "      select: co najmniej jeden gwint spełnia warunki; batch: tak w każdym wierszu\n"
           "   1  niespełniony warunek; select: żaden gwint nie spełnia warunków;\n"
           "      batch: w którymś wierszu, bez błędów w innych\n"
           "   2  błąd danych lub obliczeń (komunikat na standardowym wyjściu błędów);\n"
           "      batch: błąd w którymś wierszu (opisany w jego wyniku)\n"
           "  64  błędne wywołanie\n"
           "  66  plik projektu nie daje się odczytać albo nie jest projektem;\n"
           "      batch: nie można otworzyć ani przeczytać wejścia (folder, zamknięte\n"
           "      wejście, błąd odczytu)\n"
           "  70  błąd wewnętrzny programu\n"
           "  74  nie można zapisać wyniku (pełny dysk, zamknięty potok przy ignorowanym\n"
           "      sygnale SIGPIPE); batch kończy się przy pierwszym nieudanym zapisie\n"
           "Gdy czytający wynik zamknie potok, program kończy sygnał SIGPIPE (jak inne filtry).\n";
}

} // namespace screwjack::cli
