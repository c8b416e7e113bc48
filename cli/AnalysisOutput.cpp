#include "AnalysisOutput.h"

#include "AnalysisNumber.h"
#include "AnalysisText.h"
#include "JsonOutput.h"

#include <string>
#include <string_view>

namespace screwjack::cli {
namespace {

constexpr std::string_view kIndent = "   ";

std::string WithUnit(std::string text, std::string_view unit) {
    if (unit.empty()) return text;
    return text + " " + std::string(unit);
}

std::string ParametersLine(const AnalysisParameterTexts& parameters) {
    std::string line = "Parametry:";
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        line += line.size() > 10 ? ", " : " ";
        // Left empty, the parameter follows its rule (the nut pair's allowables, lf's formula).
        const std::string& text = parameters.Text(info.parameter);
        line += text.empty() ? std::string(info.symbol) + " = wg reguły"
                             : WithUnit(std::string(info.symbol) + " = " + text, info.unit);
    }
    return line;
}

std::string Pad(std::string_view text, std::size_t width) {
    std::string padded(text);
    const std::size_t shown = DisplayWidth(text);
    if (shown < width) padded.append(width - shown, ' ');
    return padded;
}

} // namespace

void WriteAnalysisText(std::ostream& out, const AnalysisRun& run,
                       const AnalysisParameterTexts& parameters, TextStyle style) {
    // The parameters are typed texts and reach a terminal escaped, as every line does.
    const auto plain = [&](std::string_view text) {
        WriteLine(out, text, ReportColor::WindowText, style);
    };
    plain("Pełna analiza podnośnika");
    plain(ParametersLine(parameters));
    int number = 0;
    for (const AnalysisStep& step : run.analysis.steps) {
        plain(std::to_string(++number) + ". " + std::string(step.label));
        plain(std::string(kIndent) + std::string(step.formula));
        plain(std::string(kIndent) + step.substituted);
        plain(std::string(kIndent) + "wynik: " + ResultText(step));
        if (step.check) {
            WriteLine(out, std::string(kIndent) + "warunek " + CheckText(step),
                      step.check->passed ? ReportColor::Green : ReportColor::Red, style);
        }
    }
    if (run.error) return;
    WriteLine(out, VerdictText(run.analysis),
              run.analysis.Passed() ? ReportColor::Green : ReportColor::Red, style);
}

void WriteAnalysisJson(std::ostream& out, const AnalysisRun& run) {
    WriteJson(out, AnalysisJson(run));
}

Json AnalysisJson(const AnalysisRun& run) {
    Json steps = Json::array();
    for (const AnalysisStep& step : run.analysis.steps) {
        Json check = nullptr;
        if (step.check) check = Json{{"limit", step.check->limit}, {"passed", step.check->passed}};
        steps.push_back(Json{{"id", StepInfo(step.id).key},
                             {"label", step.label},
                             {"formula", step.formula},
                             {"substituted", step.substituted},
                             {"value", step.value},
                             {"unit", step.unit},
                             {"check", std::move(check)}});
    }
    return Json{{"steps", std::move(steps)},
                {"passed", !run.error && run.analysis.Passed()},
                {"warnings", run.analysis.warnings},
                {"error", ErrorJson(run.error)}};
}

void WriteAnalysisUsage(std::ostream& out) {
    out << "\n"
           "analyse: pełna analiza podnośnika (słup, gwint, momenty, sprawność, rdzeń, nakrętka,\n"
           "korona, dźwignia, korpus, siła boczna, głowa śruby, ogranicznik, podstawa) ze wzorami\n"
           "i podstawionymi wartościami, na końcu te same wielkości\n"
           "liczone jak w „Oblicz” (kroki oblicz_*). Wyboczenie: parabola Johnsona do\n"
           "λgr = π·√(2E/Re), dalej hiperbola Eulera; Re materiału śruby dla średnicy d.\n"
           "Projekt, który nie może istnieć (bez 0 < d3 < D1 < d2 < d, P ≥ d2, Dw ≥ Dz, mu > 0,5,\n"
           "E poza "
        << FormatAnalysisNumber(kSteelModulusLow) << "–" << FormatAnalysisNumber(kSteelModulusHigh)
        << " MPa, zerowe h, Q, P, kc, ks), jest odrzucany przed pierwszym\n"
           "krokiem. Słup krępy (EN 1993-1-1, 6.3.1.2(4)) nie jest sprawdzany na wyboczenie.\n"
           "PARAMETR (dla analyse, dimensions i design) to klucz parametru; pominięty ma wartość\n"
           "domyślną:\n";
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        std::string range;
        const std::vector<std::string_view> choices = ParameterChoices(info.parameter);
        if (!choices.empty()) {
            for (const std::string_view choice : choices)
                range += (range.empty() ? "" : ", ") + std::string(choice);
        } else {
            range = WithUnit(FormatAnalysisNumber(info.minimum) + "–" +
                                 FormatAnalysisNumber(info.maximum),
                             info.unit);
        }
        out << "  " << Pad(info.key, 10) << Pad(info.defaultText, 7) << Pad(info.unit, 5)
            << info.label << " (" << range << ")\n"
            << "  " << Pad("", 22) << "źródło: " << info.source << '\n';
    }
    out << "Kod wyjścia analyse i dimensions: 0 wszystkie warunki spełnione, 1 któryś "
           "niespełniony,\n2 błąd.\n"
           "dimensions: wymiary każdej części (screw, nut, crown, body, lever, stop) i całego\n"
           "podnośnika (h, H0, H1): obliczone i zaokrąglone w górę do szeregu R′40 (ISO 3,\n"
           "ISO 497), prętów EN 10060, kołków ISO 2338 lub pełnego milimetra; w --json\n"
           "{\"parts\": [{\"part\", \"name\", \"dimensions\": [{\"symbol\", \"name\", "
           "\"computed\",\n\"value\", \"unit\", \"rule\"}]}], \"overall\": [...], "
           "\"passed\", \"error\"}.\n"
           "Kroki (\"id\" w --json, wartości w jednostkach podanych obok):\n";
    for (const AnalysisStepInfo& step : kAnalysisSteps) {
        out << "  " << Pad(step.key, 25) << Pad(step.unit, 5) << step.label << '\n';
    }
}

} // namespace screwjack::cli
