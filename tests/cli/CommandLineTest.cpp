#include "CommandLine.h"
#include "Arguments.h"
#include "Batch.h"
#include "DesignFile.h"
#include "Fields.h"
#include "TerminalText.h"
#include "ThreadTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace screwjack::cli {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunCli(std::vector<std::string> arguments, bool colour = false,
               const std::string& input = "") {
    std::istringstream stream(input);
    StreamInput in(stream);
    std::ostringstream out, err;
    const int status = RunCommandLine(arguments, in, out, err, colour);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ParseArguments, TakesFieldsBySymbolOrAliasWithTheirTextVerbatim) {
    const std::vector<std::string> arguments{"h= 1,5 ", "--json", "verify", "Edit9=", "kr=a=b"};
    const Invocation invocation = ParseArguments(arguments);
    EXPECT_EQ(invocation.command, Command::Verify);
    EXPECT_TRUE(invocation.json);
    const std::vector<std::pair<FieldName, std::string>> expected{
        {FieldName::LiftHeight, " 1,5 "},
        {FieldName::CoreDiameter, ""},
        {FieldName::AllowableTension, "a=b"}};
    EXPECT_EQ(invocation.fields, expected);
}

TEST(ParseArguments, TakesAnalysisParametersByKeyBesideTheFields) {
    const std::vector<std::string> arguments{"analyse", "muo=0,2", "h=400", "material=C45"};
    const Invocation invocation = ParseArguments(arguments);
    EXPECT_EQ(invocation.command, Command::Analyse);
    const std::vector<std::pair<FieldName, std::string>> fields{{FieldName::LiftHeight, "400"}};
    EXPECT_EQ(invocation.fields, fields);
    const std::vector<std::pair<AnalysisParameter, std::string>> parameters{
        {AnalysisParameter::CollarFriction, "0,2"}, {AnalysisParameter::ScrewMaterial, "C45"}};
    EXPECT_EQ(invocation.parameters, parameters);
}

TEST(ParseArguments, HelpWinsOverEverythingElse) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                      {"verify", "-h"},
                                                      {"nonsense", "--help"},
                                                      {"--version", "--help"}}) {
        EXPECT_EQ(ParseArguments(arguments).command, Command::Help);
    }
}

TEST(ParseArguments, VersionWinsOverAllButHelp) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--version"},
                                                      {"verify", "--version", "h=1"},
                                                      {"nonsense", "--colour", "--version"}}) {
        EXPECT_EQ(ParseArguments(arguments).command, Command::Version);
    }
}

// As command-line programs answer them: --help and --version on standard output with status 0,
// an option the program does not know on standard error with status 64 (EX_USAGE).
struct ConventionRow {
    std::vector<std::string> arguments;
    int status;
    std::string outStart;
    std::string errStart;
};

class CommandLineConvention : public testing::TestWithParam<ConventionRow> {};

TEST_P(CommandLineConvention, AnswersOnTheRightStreamWithTheRightStatus) {
    const ConventionRow& row = GetParam();
    const Outcome outcome = RunCli(row.arguments);
    EXPECT_EQ(outcome.status, row.status);
    EXPECT_TRUE(outcome.out.starts_with(row.outStart)) << outcome.out;
    EXPECT_TRUE(outcome.err.starts_with(row.errStart)) << outcome.err;
    EXPECT_EQ(outcome.out.empty(), row.outStart.empty()) << outcome.out;
    EXPECT_EQ(outcome.err.empty(), row.errStart.empty()) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineConvention,
    testing::Values(ConventionRow{{"--help"}, 0, "Użycie:\n", ""},
                    ConventionRow{{"-h"}, 0, "Użycie:\n", ""},
                    ConventionRow{{"--version"}, 0, "screwjack-cli 1.0.0\n", ""},
                    ConventionRow{{"table", "--version"}, 0, "screwjack-cli 1.0.0\n", ""},
                    ConventionRow{
                        {"--versions"}, 64, "", "screwjack-cli: nieznana opcja: --versions\n"},
                    ConventionRow{{"-v"}, 64, "", "screwjack-cli: nieznana opcja: -v\n"}));

struct BadCommandLine {
    std::vector<std::string> arguments;
    std::string message;
};

void PrintTo(const BadCommandLine& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}

class RejectedCommandLine : public testing::TestWithParam<BadCommandLine> {};

TEST_P(RejectedCommandLine, IsAUsageErrorNamingTheFault) {
    try {
        ParseArguments(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedCommandLine,
    testing::Values(
        BadCommandLine{{}, "nie podano polecenia"}, BadCommandLine{{"h=1"}, "nie podano polecenia"},
        BadCommandLine{{"check"}, "nieznane polecenie: check"},
        BadCommandLine{{"verify", "H=1"}, "nieznane pole: H"},
        BadCommandLine{{"verify", "=1"}, "nieznane pole: "},
        BadCommandLine{{"verify", "--colour"}, "nieznana opcja: --colour"},
        BadCommandLine{{"verify", "h"}, "oczekiwano POLE=TEKST, a jest: h"},
        BadCommandLine{{"verify", "d3=1", "Edit9=2"}, "pole d3 (Edit9) podano więcej niż raz"},
        BadCommandLine{{"table", "h=1"}, "polecenie table nie przyjmuje pól"},
        BadCommandLine{{"select", "Edit11=25"},
                       "polecenie select bierze pole d2 z tabeli gwintów, nie można "
                       "go podać"},
        BadCommandLine{{"verify", "--design"}, "opcja --design wymaga nazwy pliku projektu"},
        BadCommandLine{{"verify", "--design="}, "opcja --design wymaga nazwy pliku projektu"},
        BadCommandLine{{"verify", "--design", "a", "--design=b"},
                       "opcję --design podano więcej niż raz"},
        BadCommandLine{{"table", "--design", "a.podnosnik"},
                       "polecenie table nie przyjmuje projektu"},
        BadCommandLine{{"batch", "Q=20"}, "polecenie batch nie przyjmuje pól"},
        BadCommandLine{{"batch", "a.jsonl", "b.jsonl"},
                       "polecenie batch czyta jeden plik, a podano drugi: b.jsonl"},
        BadCommandLine{{"verify", "--csv"}, "--csv działa tylko z poleceniem batch"},
        BadCommandLine{{"batch", "--csv", "--json"}, "--json i --csv wykluczają się"},
        BadCommandLine{{"batch", "--json"}, "polecenie batch nie ma opcji --json"},
        BadCommandLine{{"design", "h=1", "--json"}, "polecenie design nie ma opcji --json"},
        BadCommandLine{{"-", "batch"}, "nieznane polecenie: -"}));

TEST(ParseArguments, BatchReadsAFileOrStandardInput) {
    const std::vector<std::string> file{"batch", "--csv", "sweep.jsonl"};
    const Invocation fromFile = ParseArguments(file);
    EXPECT_EQ(fromFile.command, Command::Batch);
    EXPECT_TRUE(fromFile.csv);
    EXPECT_EQ(fromFile.inputFile, "sweep.jsonl");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"batch"}, {"batch", "-"}, {"batch", "--csv", "-"}}) {
        EXPECT_EQ(ParseArguments(arguments).inputFile, "");
    }
}

TEST(ParseArguments, TakesTheDesignFileInEitherForm) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--design", "p=1.podnosnik", "verify", "h=1"},
          {"verify", "--design=p=1.podnosnik", "h=1"}}) {
        const Invocation invocation = ParseArguments(arguments);
        EXPECT_EQ(invocation.command, Command::Verify);
        EXPECT_EQ(invocation.designFile, "p=1.podnosnik");
        ASSERT_EQ(invocation.fields.size(), 1u);
    }
}

// Parameters of the full analysis belong to "analyse" and "design" alone.
INSTANTIATE_TEST_SUITE_P(
    AnalysisParameters, RejectedCommandLine,
    testing::Values(
        BadCommandLine{
            {"verify", "Fr=300"},
            "parametr Fr dotyczy tylko poleceń analyse, dimensions, design i select --analyse"},
        BadCommandLine{{"table", "material=C45"},
                       "parametr material dotyczy tylko poleceń analyse, dimensions, design i "
                       "select --analyse"},
        BadCommandLine{{"analyse", "nmin=2", "nmin=3"}, "parametr nmin podano więcej niż raz"},
        BadCommandLine{{"analyse", "mu0=0,1"}, "nieznane pole: mu0"}));

TEST(RunCommandLine, UsageErrorsExplainThemselvesOnStandardError) {
    const Outcome outcome = RunCli({"verify", "x=1"});
    EXPECT_EQ(outcome.status, kExitUsage);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(outcome.err.starts_with("screwjack-cli: nieznane pole: x\n\nUżycie:\n"));
}

TEST(RunCommandLine, HelpListsEveryFieldWithItsDefault) {
    const Outcome outcome = RunCli({"--help"});
    EXPECT_EQ(outcome.status, kExitCompleted);
    EXPECT_EQ(outcome.err, "");
    const std::vector<std::string> lines = Lines(outcome.out);
    const auto fieldsHeading =
        std::find(lines.begin(), lines.end(),
                  "POLE to symbol albo nazwa pola; pole pominięte ma tekst domyślny:");
    ASSERT_NE(fieldsHeading, lines.end());
    const std::vector<std::string> expected{
        "  h   Edit1   325",  "  E   Edit2   200000", "  Q   Edit3   20",   "  mu  Edit4   0,1",
        "  Dz  Edit5   50",   "  Dw  Edit6   22",     "  kc  Edit7   180",  "  ks  Edit8   115",
        "  d3  Edit9   22,5", "  P   Edit10  5",      "  d2  Edit11  25,5", "  d   Edit12  28",
        "  D1  Edit13  23",   "  kr  Edit14  18",
    };
    EXPECT_EQ(std::vector<std::string>(fieldsHeading + 1, fieldsHeading + 1 + expected.size()),
              expected);
}

TEST(RunCommandLine, HelpListsTheAnalysisParametersAndStepIds) {
    const std::vector<std::string> lines = Lines(RunCli({"--help"}).out);
    // Each parameter's line, then the source of its default.
    const std::vector<std::string> parameters{
        "  Fr        250    N    siła ręki na dźwigni (10–1000 N)",
        "  kg        120    MPa  dopuszczalne naprężenia zginające dźwigni (10–1000 MPa)",
        "  muo       0,15        współczynnik tarcia na powierzchni oporowej (0–0,5)",
        "  pdop             MPa  dopuszczalny nacisk na zwojach nakrętki (1–100 MPa)",
        "  ktn              MPa  dopuszczalne naprężenia ścinające zwojów nakrętki (1–1000 MPa)",
        "  material  E295        materiał śruby (S235, E295, E335, C45)",
        "  nmin      5           wymagany współczynnik bezpieczeństwa na wyboczenie (1–10)",
        "  nut       CuSn12      materiał nakrętki (CuSn12, EN-GJL-250, E295)",
        "  zmin      8           minimalna liczba czynnych zwojów nakrętki (1–10)",
        "  pk        17     MPa  dopuszczalny nacisk na powierzchni oporowej korony (1–200 MPa)",
        "  Lmax      1000   mm   największa długość dźwigni dla jednej osoby (100–5000 mm)",
        "  lf               mm   długość swobodna śruby (1–10000 mm)",
        "  end       free        sposób podparcia korony (free, guided)",
        "  starts    1           liczba wejść (zwojów) gwintu (1–4)",
    };
    const auto first = std::find(lines.begin(), lines.end(), parameters.front());
    ASSERT_GE(lines.end() - first, static_cast<std::ptrdiff_t>(2 * parameters.size()));
    for (std::size_t k = 0; k < parameters.size(); ++k) {
        EXPECT_EQ(first[2 * k], parameters[k]);
        EXPECT_TRUE(first[2 * k + 1].starts_with("                        źródło: "))
            << first[2 * k + 1];
    }
    EXPECT_EQ(first[2 * 10 + 1], "                        źródło: ocena własna: ok. rozpiętość "
                                 "ramion stojącej osoby, brak wartości w źródłach");

    const std::vector<std::string> ids{"free_length",
                                       "buckling_length",
                                       "radius_of_gyration",
                                       "slenderness",
                                       "yield_strength",
                                       "allowable_compression",
                                       "allowable_torsion",
                                       "slenderness_limit",
                                       "core_area",
                                       "compressive_stress",
                                       "critical_stress",
                                       "buckling_safety",
                                       "lead",
                                       "lead_angle",
                                       "friction_angle",
                                       "self_locking",
                                       "thread_torque",
                                       "collar_torque",
                                       "total_torque",
                                       "lowering_torque",
                                       "thread_efficiency",
                                       "jack_efficiency",
                                       "torsional_stress",
                                       "equivalent_stress",
                                       "nut_height",
                                       "nut_threads",
                                       "nut_thread_shear",
                                       "screw_thread_shear",
                                       "nut_min_threads",
                                       "nut_final_height",
                                       "nut_allowable_stress",
                                       "nut_thread_bending",
                                       "nut_outer_diameter",
                                       "nut_flange_diameter",
                                       "nut_flange_height",
                                       "collar_pressure",
                                       "lever_length",
                                       "lever_diameter",
                                       "lever_limit",
                                       "lever_people",
                                       "body_allowable_stress",
                                       "body_seat_pressure",
                                       "body_outer_diameter",
                                       "side_load",
                                       "side_load_stress",
                                       "lever_hole_diameter",
                                       "head_diameter",
                                       "head_height",
                                       "head_section_stress",
                                       "end_stop_force",
                                       "end_stop_pin_diameter",
                                       "end_stop_shear",
                                       "end_stop_section",
                                       "body_wall_stress",
                                       "base_diameter",
                                       "base_plate_thickness",
                                       "base_pressure",
                                       "body_height",
                                       "drawn_free_length",
                                       "oblicz_critical_stress",
                                       "oblicz_friction_angle",
                                       "oblicz_nut_height",
                                       "oblicz_nut_final_height"};
    const auto heading =
        std::find(lines.begin(), lines.end(),
                  "Kroki (\"id\" w --json, wartości w jednostkach podanych obok):");
    ASSERT_GE(lines.end() - heading, static_cast<std::ptrdiff_t>(ids.size() + 1));
    for (std::size_t k = 0; k < ids.size(); ++k)
        EXPECT_TRUE(heading[k + 1].starts_with("  " + ids[k] + " ")) << heading[k + 1];
    EXPECT_EQ(heading[1], "  free_length              mm   Długość swobodna śruby");
}

TEST(RunCommandLine, AnalyseColoursItsChecksAndVerdictForATerminal) {
    // nmin 1,2 keeps the buckling check (n = 1,277 over lf 493) a green one; ks 109 the check
    // of ks against E295; no side load, which that column could not carry.
    const Outcome outcome = RunCli({"analyse", "pdop=4", "nmin=1,2", "ks=109", "Fs=0"}, true);
    EXPECT_EQ(outcome.status, kExitCheckFailed);
    const std::vector<std::string> lines = Lines(outcome.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "\x1b[32m   warunek n ≥ nmin: 1,277 ≥ 1,2 — spełniony\x1b[0m"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "\x1b[31m   warunek z ≤ 10: 25 ≤ 10 — niespełniony: weź gwint o większej "
                        "średnicy lub skoku\x1b[0m"),
              lines.end());
    EXPECT_EQ(lines.back(),
              "\x1b[31mNiespełnione warunki: Liczba zwojów nakrętki, Liczba czynnych zwojów "
              "nakrętki (co najmniej zmin), Długość swobodna śruby z wymiarów części.\x1b[0m");
    EXPECT_EQ(lines[3], "   lf = h + Hn + Dz/2"); // formulas stay plain
}

TEST(RunCommandLine, ColoursVerdictsForATerminalAndLeavesDefaultLinesPlain) {
    const Outcome failed = RunCli({"verify", "h=234,375"}, true);
    EXPECT_EQ(failed.status, kExitCheckFailed);
    const std::vector<std::string> lines = Lines(failed.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "Smukłość śruby: 100");
    EXPECT_EQ(lines[4], "\x1b[31mSmukłość śruby jest za mała lub zbyt wielka (100-150). Zmień "
                        "wymiary śruby.\x1b[0m");

    const Outcome passed = RunCli({"verify"}, true);
    EXPECT_EQ(passed.status, kExitCompleted);
    EXPECT_EQ(Lines(passed.out).back(), "\x1b[32mGwint został prawidłowo dobrany!\x1b[0m");
}

TEST(RunCommandLine, ErrorGoesToStandardErrorWithTheErrorBoxFullStop) {
    const Outcome outcome = RunCli({"verify", "h="});
    EXPECT_EQ(outcome.status, kExitError);
    EXPECT_EQ(outcome.out, std::string(65, '_') + "\n");
    EXPECT_EQ(outcome.err, "'' is not a valid floating point value.\n");
}

TEST(RunCommandLine, JsonStaysValidForTextThatIsNotUtf8) {
    const Outcome outcome = RunCli({"verify", "h=\xff", "--json"});
    EXPECT_EQ(outcome.status, kExitError);
    EXPECT_EQ(outcome.out,
              "{\"lines\":[{\"colour\":\"default\",\"text\":\"" + std::string(65, '_') +
                  "\"}],\"error\":{\"kind\":\"EConvertError\",\"message\":\"'\xef\xbf\xbd' "
                  "is not a valid floating point value\"}}\n");
}

struct EscapeCase {
    const char* name;
    std::string text;
    std::string shown;
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

class TerminalEscape : public testing::TestWithParam<EscapeCase> {};

TEST_P(TerminalEscape, ShowsControlsAndInvalidUtf8AsEscapes) {
    EXPECT_EQ(EscapeForTerminal(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalEscape,
    testing::Values(
        EscapeCase{"plain", "22,5 mm", "22,5 mm"},
        EscapeCase{"Polish letters and other scripts", "Udźwig ŁÓDŹ € 𝜋", "Udźwig ŁÓDŹ € 𝜋"},
        EscapeCase{"title sequence", "\x1b]0;x\a", "\\x1b]0;x\\x07"},
        EscapeCase{"tab, line feed, carriage return", "a\tb\nc\r", "a\\x09b\\x0ac\\x0d"},
        EscapeCase{"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        EscapeCase{"C1 control CSI",
                   "\xc2\x9b"
                   "2J",
                   "\\xc2\\x9b"
                   "2J"},
        EscapeCase{"backslash", "a\\b", "a\\\\b"},
        EscapeCase{"stray byte",
                   "\xff"
                   "1",
                   "\\xff"
                   "1"},
        EscapeCase{"stray continuation byte", "\x80", "\\x80"},
        EscapeCase{"sequence cut short", "1\xc5", "1\\xc5"},
        EscapeCase{"lead byte then ASCII",
                   "\xe2\x82"
                   "a",
                   "\\xe2\\x82"
                   "a"},
        EscapeCase{"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        EscapeCase{"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        EscapeCase{"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}),
    [](const testing::TestParamInfo<EscapeCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(RunCommandLine, TerminalGetsFieldTextEscapedInItsLinesAndStandardErrorAlways) {
    const Outcome terminal = RunCli({"select", "Q=\x1b[2J"}, true);
    EXPECT_EQ(Lines(terminal.out)[12],
              "\x1b[31mTr 28x5: Błąd: '\\x1b[2J' is not a valid floating point value.\x1b[0m");
    // A file or a pipe gets the text as it is.
    const Outcome piped = RunCli({"select", "Q=\x1b[2J"}, false);
    EXPECT_EQ(Lines(piped.out)[12],
              "Tr 28x5: Błąd: '\x1b[2J' is not a valid floating point value.");

    for (const bool isTerminal : {false, true}) {
        EXPECT_EQ(RunCli({"verify", "h=\x1b]0;x\a"}, isTerminal).err,
                  "'\\x1b]0;x\\x07' is not a valid floating point value.\n");
        EXPECT_TRUE(RunCli({"verify", "\x9b=1"}, isTerminal)
                        .err.starts_with("screwjack-cli: nieznane pole: \\x9b\n"));
        const std::string designError =
            RunCli({"verify", "--design", "/brak/a\x1b]0;x\a"}, isTerminal).err;
        EXPECT_NE(designError.find("/brak/a\\x1b]0;x\\x07"), std::string::npos) << designError;
        EXPECT_EQ(designError.find('\x1b'), std::string::npos) << designError;
    }
}

TEST(RunCommandLine, SelectListsEveryRowThenThePassingOnes) {
    const Outcome outcome = RunCli({"select"});
    EXPECT_EQ(outcome.status, kExitCompleted);
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), kThreadTable.size() + 1);
    EXPECT_EQ(lines[0], "Tr 8x1,5: Smukłość śruby jest za mała lub zbyt wielka (100-150). "
                        "Zmień wymiary śruby.");
    EXPECT_EQ(lines[12], "Tr 28x5: Gwint został prawidłowo dobrany!");
    EXPECT_EQ(lines.back(), "Gwinty spełniające warunki: Tr 28x5, Tr 30x6, Tr 32x6");
}

TEST(RunCommandLine, SelectShowsRowErrorsAndFailsWhenNoRowPasses) {
    const Outcome outcome = RunCli({"select", "Q="}, true);
    EXPECT_EQ(outcome.status, kExitCheckFailed);
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), kThreadTable.size() + 1);
    EXPECT_EQ(lines[12], "\x1b[31mTr 28x5: Błąd: '' is not a valid floating point value.\x1b[0m");
    EXPECT_EQ(lines.back(), "\x1b[31mŻaden gwint z tabeli nie spełnia warunków.\x1b[0m");
}

TEST(RunCommandLine, TableLinesUpItsColumns) {
    const Outcome outcome = RunCli({"table"});
    EXPECT_EQ(outcome.status, kExitCompleted);
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), kThreadTable.size() + 2); // heading and units
    EXPECT_EQ(lines[0], "Gwint      Szereg     d     P  d2=D2    d3    D1    D4     Sr  Skok drobny"
                        "  Skok gruby");
    EXPECT_EQ(lines[1], "                   [mm]  [mm]   [mm]  [mm]  [mm]  [mm]  [cm²]         [mm]"
                        "        [mm]");
    EXPECT_EQ(lines[14],
              "Tr 28x5         1    28     5   25,5  22,5    23  28,5   3,97            3"
              "           8");
}

// A file in the temporary folder, removed at the end of the test.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& bytes) {
        std::string pattern = "/tmp/screwjack-cli-design-XXXXXX.podnosnik";
        const int descriptor = ::mkstemps(pattern.data(), 10);
        if (descriptor < 0) throw std::runtime_error("no temporary file");
        ::close(descriptor);
        path_ = pattern;
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

TEST(RunCommandLine, DesignWritesTheGivenFieldsAndDefaultsForTheRest) {
    const Outcome outcome = RunCli({"design", "h=300", "d3=", "kr=1.5 x"});
    EXPECT_EQ(outcome.status, kExitCompleted);
    EXPECT_EQ(outcome.err, "");
    const design::Design design = design::ParseDesign(outcome.out);
    EXPECT_EQ(design.Text(FieldName::LiftHeight), "300");
    EXPECT_EQ(design.Text(FieldName::CoreDiameter), "");
    EXPECT_EQ(design.Text(FieldName::AllowableTension), "1.5 x");
    EXPECT_EQ(design.Text(FieldName::Load), "20");
    EXPECT_EQ(design.Text(FieldName::ThreadFriction), "0,1");
}

TEST(RunCommandLine, FieldsGivenWinOverTheDesignFile) {
    const TemporaryFile file(RunCli({"design", "h=300", "Q=25", "kr=16"}).out);
    // The design's h and Q, the command line's Q in place of the design's.
    const Outcome fromDesign = RunCli({"verify", "--design", file.Path(), "Q=22"});
    const Outcome spelledOut = RunCli({"verify", "h=300", "Q=22"});
    EXPECT_EQ(fromDesign.status, spelledOut.status);
    EXPECT_EQ(fromDesign.out, spelledOut.out);
    EXPECT_NE(fromDesign.out, RunCli({"verify", "Q=22"}).out);

    EXPECT_EQ(RunCli({"estimate", "--design=" + file.Path()}).out,
              RunCli({"estimate", "Q=25", "kr=16"}).out);
    // A design made from another with one field changed.
    const design::Design changed =
        design::ParseDesign(RunCli({"design", "--design", file.Path(), "Q=30"}).out);
    EXPECT_EQ(changed.Text(FieldName::LiftHeight), "300");
    EXPECT_EQ(changed.Text(FieldName::Load), "30");
}

// A design keeps the analysis parameters; "analyse" takes them from it, under those given.
TEST(RunCommandLine, DesignCarriesTheAnalysisParametersToAnalyse) {
    const Outcome written = RunCli({"design", "h=150", "material=S235", "Fr=200"});
    EXPECT_EQ(written.status, kExitCompleted);
    const design::Design design = design::ParseDesign(written.out);
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::ScrewMaterial), "S235");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::HandForce), "200");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::RequiredBucklingSafety), "5");

    const TemporaryFile file(written.out);
    const Outcome fromDesign = RunCli({"analyse", "--design", file.Path(), "Fr=300", "--json"});
    const Outcome spelledOut = RunCli({"analyse", "h=150", "material=S235", "Fr=300", "--json"});
    EXPECT_EQ(fromDesign.status, spelledOut.status);
    EXPECT_EQ(fromDesign.out, spelledOut.out);
    EXPECT_NE(fromDesign.out, RunCli({"analyse", "h=150", "Fr=300", "--json"}).out);

    // A first version design has no parameters: the defaults.
    const TemporaryFile version1(R"({"format": "screwjack-design", "version": 1, "fields": )" +
                                 nlohmann::json::parse(written.out)["fields"].dump() + "}");
    EXPECT_EQ(RunCli({"analyse", "--design", version1.Path(), "--json"}).out,
              RunCli({"analyse", "h=150", "--json"}).out);
}

TEST(RunCommandLine, ADesignFileThatCannotBeUsedEndsTheProgramBeforeAnyOutput) {
    const TemporaryFile newer(R"({"format": "screwjack-design", "version": 6, "fields": {}})");
    const Outcome outcome = RunCli({"verify", "--design", newer.Path()});
    EXPECT_EQ(outcome.status, kExitDesignFile);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "screwjack-cli: Nie można otworzyć projektu „" + newer.Path() +
                               "”: projekt zapisano w nowszej wersji formatu (6), a program zna "
                               "wersje do 5.\n");

    // No file is involved in a text that makes no design file: an input error, 2.
    const Outcome notUtf8 = RunCli({"design", "kr=\xff"});
    EXPECT_EQ(notUtf8.status, kExitError);
    EXPECT_EQ(notUtf8.out, "");
    EXPECT_EQ(notUtf8.err, "screwjack-cli: tekst pola „kr” nie jest poprawnym tekstem UTF-8.\n");
}

// Not the library's internal error (70) but the file refused with its name.
TEST(RunCommandLine, ANumberBeyondTheDoubleRangeRefusesTheDesignFile) {
    const TemporaryFile huge(R"({"format": "screwjack-design", "version": 2, "x": 1e309})");
    const Outcome outcome = RunCli({"verify", "--design", huge.Path()});
    EXPECT_EQ(outcome.status, kExitDesignFile);
    EXPECT_EQ(outcome.err, "screwjack-cli: Nie można otworzyć projektu „" + huge.Path() +
                               "”: liczba w pliku wykracza poza zakres liczb "
                               "zmiennoprzecinkowych.\n");
}

// Input handed over in the pieces given, one per read, as a pipe would; what out holds when each
// read starts is kept.
class PiecewiseInput : public BatchInput {
  public:
    PiecewiseInput(std::vector<std::string> pieces, const std::ostringstream& out)
        : pieces_(std::move(pieces)), out_(out) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        outAtRead.push_back(out_.str());
        if (next_ == pieces_.size()) return 0;
        std::string& piece = pieces_[next_];
        const std::size_t count = std::min(size, piece.size());
        std::copy_n(piece.data(), count, buffer);
        piece.erase(0, count);
        if (piece.empty()) ++next_;
        return count;
    }
    std::vector<std::string> outAtRead;

  private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
    const std::ostringstream& out_;
};

std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> values;
    for (const std::string& line : Lines(text))
        values.push_back(nlohmann::json::parse(line));
    return values;
}

TEST(RunBatch, AnswersALineBeforeWaitingForTheRestOfTheNext) {
    std::ostringstream out;
    PiecewiseInput in({"{\"command\":\"estimate\"}\n{\"command\":\"est", "imate\"}\n"}, out);
    EXPECT_EQ(RunBatch(in, out, BatchFormat::JsonLines), kExitCompleted);
    ASSERT_EQ(in.outAtRead.size(), 3u);
    EXPECT_EQ(in.outAtRead[0], "");
    ASSERT_EQ(JsonLines(in.outAtRead[1]).size(), 1u);
    EXPECT_EQ(JsonLines(in.outAtRead[1])[0]["line"], 1);
    ASSERT_EQ(JsonLines(out.str()).size(), 2u);
    EXPECT_EQ(JsonLines(out.str())[1]["line"], 2);
}

// A line too long, or with a NUL in it, is an error of its own; the lines after it are answered.
// The long line comes in reads of 64 KiB and is answered once it passes the limit, before the
// rest of it has been read.
TEST(RunBatch, ALineTooLongOrWithANulIsAnErrorAndTheBatchGoesOn) {
    constexpr std::size_t kLimit = 1024 * 1024; // the design file's limit
    std::ostringstream out;
    PiecewiseInput in({std::string(kLimit, ' ') + "x", std::string(3 * kLimit, 'x') + "\n",
                       std::string("{\"command\":\"estimate\"}\0{\"fields\":{}}\n", 37),
                       "{\"command\":\"estimate\"}"},
                      out);
    EXPECT_EQ(RunBatch(in, out, BatchFormat::JsonLines), kExitError);
    const std::vector<nlohmann::json> results = JsonLines(out.str());
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]["line"], 1);
    EXPECT_EQ(results[0]["status"], kExitError);
    EXPECT_EQ(results[0]["error"]["message"], "wiersz jest dłuższy niż 1048576 bajtów");
    EXPECT_EQ(results[1]["line"], 2);
    EXPECT_EQ(results[1]["error"]["message"], "wiersz zawiera bajt NUL (znak 23)");
    EXPECT_EQ(results[2]["line"], 3);
    EXPECT_EQ(results[2]["status"], kExitCompleted);
    // Answered while the rest of the line was still to come: the 17th read (16 of 64 KiB, then
    // one byte) passes 1 MiB, and the answer is out before the 18th.
    const auto answered = std::find_if(in.outAtRead.begin(), in.outAtRead.end(),
                                       [](const std::string& text) { return !text.empty(); });
    EXPECT_EQ(answered - in.outAtRead.begin(), 17);
}

// A read error is no end of the input: the lines before it are answered, then 66 with the reason.
TEST(RunCommandLine, BatchInputThatCannotBeReadEndsWithItsStatus) {
    const char* folder = "/tmp";
    const Outcome outcome = RunCli({"batch", folder});
    EXPECT_EQ(outcome.status, kExitBatchInput);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "screwjack-cli: nie można przeczytać pliku /tmp: Is a directory\n");
}

TEST(RunCommandLine, BatchReadsTheFileNamedInsteadOfStandardInput) {
    const TemporaryFile file("{\"command\":\"estimate\",\"fields\":{\"kr\":\"16\"}}\n");
    const Outcome outcome = RunCli({"batch", file.Path()}, false, "{\"fields\":{\"h\":\"\"}}\n");
    EXPECT_EQ(outcome.status, kExitCompleted);
    EXPECT_EQ(outcome.out, "{\"line\":1,\"command\":\"estimate\",\"status\":0,\"lines\":[{"
                           "\"colour\":\"green\",\"text\":\"Wstępna średnica rdzenia śruby: "
                           "d1>1,44 cm.\"}],\"error\":null}\n");
    EXPECT_EQ(outcome.err, "");
}

TEST(RunCommandLine, BatchLinesGoOverTheDesignFile) {
    const TemporaryFile design(RunCli({"design", "Q=25", "kr=16"}).out);
    const Outcome outcome = RunCli({"batch", "--design", design.Path(), "--csv"}, false,
                                   "{\"command\":\"estimate\"}\n"
                                   "{\"command\":\"estimate\",\"fields\":{\"Q\":\"20\"}}\n");
    EXPECT_EQ(outcome.status, kExitCompleted);
    const std::vector<std::string> rows = Lines(outcome.out);
    ASSERT_EQ(rows.size(), 3u);
    // sqrt(1.3 * 25 / 16) * 1.13 and sqrt(1.3 * 20 / 16) * 1.13, in cm.
    EXPECT_TRUE(rows[1].ends_with(",\"1,61\"")) << rows[1];
    EXPECT_TRUE(rows[2].ends_with(",\"1,44\"")) << rows[2];
}

TEST(RunCommandLine, BatchFileThatCannotBeReadEndsBeforeAnyOutput) {
    const Outcome outcome = RunCli({"batch", "/nonexistent/sweep.jsonl", "--csv"});
    EXPECT_EQ(outcome.status, kExitBatchInput);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "screwjack-cli: nie można otworzyć pliku /nonexistent/sweep.jsonl: "
                           "No such file or directory\n");
}

TEST(RunCommandLine, BatchWithoutInputWritesNothingOrOnlyTheCsvHeader) {
    EXPECT_EQ(RunCli({"batch"}, false, "\n  \n").out, "");
    const Outcome csv = RunCli({"batch", "--csv"});
    EXPECT_EQ(csv.status, kExitCompleted);
    EXPECT_TRUE(csv.out.starts_with("line,command,status,verdict,passing,error_kind,"
                                    "error_message,l_mm,"));
    EXPECT_EQ(Lines(csv.out).size(), 1u);
}

} // namespace
} // namespace screwjack::cli
