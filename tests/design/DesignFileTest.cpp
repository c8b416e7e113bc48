#include "DesignFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace screwjack::design {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The default design as the program writes it, spelt out by hand.
const std::string kDefaultFile = R"({
  "format": "screwjack-design",
  "version": 5,
  "fields": {
    "h": "325",
    "E": "200000",
    "Q": "20",
    "mu": "0,1",
    "Dz": "50",
    "Dw": "22",
    "kc": "180",
    "ks": "115",
    "d3": "22,5",
    "P": "5",
    "d2": "25,5",
    "d": "28",
    "D1": "23",
    "kr": "18"
  },
  "parameters": {
    "Fr": "250",
    "kg": "120",
    "muo": "0,15",
    "pdop": "",
    "ktn": "",
    "material": "E295",
    "nmin": "5",
    "nut": "CuSn12",
    "zmin": "8",
    "pk": "17",
    "Lmax": "1000",
    "lf": "",
    "end": "free",
    "starts": "1",
    "body": "EN-GJL-250",
    "ground": "C24",
    "Fs": ""
  }
}
)";

const std::string kVersion4File = R"({
  "format": "screwjack-design",
  "version": 4,
  "fields": {
    "h": "325",
    "E": "200000",
    "Q": "20",
    "mu": "0,1",
    "Dz": "50",
    "Dw": "22",
    "kc": "180",
    "ks": "115",
    "d3": "22,5",
    "P": "5",
    "d2": "25,5",
    "d": "28",
    "D1": "23",
    "kr": "18"
  },
  "parameters": {
    "Fr": "250",
    "kg": "120",
    "muo": "0,15",
    "pdop": "",
    "ktn": "",
    "material": "E295",
    "nmin": "5",
    "nut": "CuSn12",
    "zmin": "8",
    "pk": "17",
    "Lmax": "1000",
    "lf": "",
    "end": "free",
    "starts": "1"
  }
}
)";

// A default file of the third version, whose pdop and ktn were the bronze nut's numbers.
const std::string kVersion3File = R"({
  "format": "screwjack-design",
  "version": 3,
  "fields": {
    "h": "325",
    "E": "200000",
    "Q": "20",
    "mu": "0,1",
    "Dz": "50",
    "Dw": "22",
    "kc": "180",
    "ks": "115",
    "d3": "22,5",
    "P": "5",
    "d2": "25,5",
    "d": "28",
    "D1": "23",
    "kr": "18"
  },
  "parameters": {
    "Fr": "250",
    "kg": "120",
    "muo": "0,15",
    "pdop": "12",
    "ktn": "25",
    "material": "E295",
    "nmin": "5",
    "nut": "CuSn12",
    "zmin": "8",
    "pk": "17",
    "Lmax": "1000"
  }
}
)";

// A file of the second version, before the parameters of the nut, crown and lever.
const std::string kVersion2File = R"({
  "format": "screwjack-design",
  "version": 2,
  "fields": {
    "h": "150", "E": "200000", "Q": "20", "mu": "0,1", "Dz": "50", "Dw": "22", "kc": "180",
    "ks": "115", "d3": "22,5", "P": "5", "d2": "25,5", "d": "28", "D1": "23", "kr": "18"
  },
  "parameters": {"Fr": "200", "material": "C45", "nmin": "2"}
}
)";

// A file of the first version, which had no parameters.
const std::string kVersion1File = R"({
  "format": "screwjack-design",
  "version": 1,
  "fields": {
    "h": "150", "E": "200000", "Q": "20", "mu": "0,1", "Dz": "50", "Dw": "22", "kc": "180",
    "ks": "115", "d3": "22,5", "P": "5", "d2": "25,5", "d": "28", "D1": "23", "kr": "18"
  }
}
)";

class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "design-file-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(DesignFile, DefaultDesignIsWrittenAsExpected) {
    EXPECT_EQ(WriteDesign(DefaultDesign()), kDefaultFile);
    EXPECT_EQ(DefaultDesign().Text(FieldName::CoreDiameter), "22,5");
}

struct OddText {
    std::string name;
    std::string text;
};

void PrintTo(const OddText& c, std::ostream* os) {
    *os << c.name;
}

class DesignRoundTrip : public testing::TestWithParam<OddText> {};

// Every field holds the odd text, every other one with its index after it so that fields swapped
// would show; the texts come back byte for byte from the file's text and from a file on disk.
TEST_P(DesignRoundTrip, EveryFieldComesBackExactly) {
    Design design;
    for (std::size_t i = 0; i < design.fieldTexts.size(); ++i)
        design.fieldTexts[i] = GetParam().text + (i % 2 ? "" : std::to_string(i));
    for (std::size_t i = 0; i < kAnalysisParameters.size(); ++i) {
        // Short enough that the whole design stays under the file size limit; the materials are
        // the tables', as a file must name.
        const AnalysisParameter parameter = kAnalysisParameters[i].parameter;
        std::string text = GetParam().text.substr(0, 100) + (i % 2 ? std::to_string(i) : "");
        if (parameter == AnalysisParameter::ScrewMaterial) text = "C45";
        if (parameter == AnalysisParameter::NutMaterial) text = "EN-GJL-250";
        if (parameter == AnalysisParameter::ColumnEnds) text = "guided";
        if (parameter == AnalysisParameter::Body) text = "S235";
        if (parameter == AnalysisParameter::Ground) text = "C12/15";
        design.parameters.Set(parameter, text);
    }
    const std::string text = WriteDesign(design);
    const Design parsed = ParseDesign(text);
    EXPECT_EQ(parsed.fieldTexts, design.fieldTexts);
    EXPECT_EQ(parsed.parameters.Text(AnalysisParameter::AllowableLeverBending),
              GetParam().text.substr(0, 100) + "1");
    EXPECT_TRUE(parsed.parameters == design.parameters);

    const TemporaryFolder folder;
    WriteBytes(folder / "projekt.podnosnik", text);
    const Design loaded = LoadDesignFile((folder / "projekt.podnosnik").string());
    EXPECT_EQ(loaded.fieldTexts, design.fieldTexts);
    EXPECT_TRUE(loaded.parameters == design.parameters);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignRoundTrip,
    testing::Values(OddText{"Empty", ""}, OddText{"Blanks", "  22 , 5  "},
                    OddText{"PolishLetters", "źdźbło ĄĘŁŃÓŚŹŻ ąęłńóśźż"},
                    OddText{"RefusedByTheKeyFilter", "-1.5e3 kN; abc"},
                    OddText{"JsonSpecials", "\"cudzysłów\" \\ / \t\r\n\b\f \x01\x1f"},
                    OddText{"NulInside", std::string("12\0"
                                                     "34",
                                                     5)},
                    OddText{"NotInTheBasicPlane", "\xf0\x9f\x94\xa9"},
                    // As long as a field holds, with the index two fields add.
                    OddText{"AsLongAsAFieldHolds", std::string(kDesignTextLimit - 2, '7')}),
    [](const testing::TestParamInfo<OddText>& info) { return info.param.name; });

// What is written can be read back: a text is counted in UTF-16 units as a line edit counts
// it (a character beyond the Basic Multilingual Plane is two), and neither program writes a text
// longer than a field holds or a file larger than a reader takes.
TEST(DesignFile, WritingKeepsTheLimitsOfReading) {
    struct Case {
        std::string text;
        const char* fault; // nullptr: written and read back
    };
    const std::string emoji = "\xf0\x9f\x94\xa9"; // U+1F529, two UTF-16 units
    std::string halfEmoji;
    for (int i = 0; i < 16383; ++i)
        halfEmoji += emoji;
    const Case cases[] = {
        {std::string(32767, '3'), nullptr},
        {std::string(32768, '3'), "tekst pola „h” ma 32768 znaków, a pole mieści najwyżej 32767"},
        {halfEmoji + "1", nullptr},
        {halfEmoji + emoji, "tekst pola „h” ma 32768 znaków, a pole mieści najwyżej 32767"},
        {std::string(32767, 'z') + "ż",
         "tekst pola „h” ma 32768 znaków, a pole mieści najwyżej 32767"},
    };
    for (const Case& c : cases) {
        Design design = DefaultDesign();
        design.Text(FieldName::LiftHeight) = c.text;
        try {
            const std::string file = WriteDesign(design);
            EXPECT_EQ(c.fault, nullptr) << "written";
            EXPECT_EQ(ParseDesign(file).Text(FieldName::LiftHeight), c.text);
        } catch (const EDesignFile& error) {
            ASSERT_NE(c.fault, nullptr) << error.Message();
            EXPECT_EQ(error.Message(), c.fault);
        }
    }
    // Every text fits, but escaped (\u0001, six bytes each) they make 2,7 MB.
    Design huge = DefaultDesign();
    for (std::string& text : huge.fieldTexts)
        text = std::string(32767, '\x01');
    try {
        WriteDesign(huge);
        FAIL() << "written";
    } catch (const EDesignFile& error) {
        EXPECT_TRUE(error.Message().starts_with("plik jest za duży na projekt ("))
            << error.Message();
        EXPECT_TRUE(error.Message().ends_with(" bajtów, najwyżej 1048576)")) << error.Message();
    }
}

TEST(DesignFile, ATextThatIsNotUtf8CannotBeWritten) {
    Design design = DefaultDesign();
    design.Text(FieldName::AllowableTension) = "1\xff";
    try {
        WriteDesign(design);
        FAIL() << "written";
    } catch (const EDesignFile& error) {
        EXPECT_EQ(error.Message(), "tekst pola „kr” nie jest poprawnym tekstem UTF-8");
    }
    design = DefaultDesign();
    design.parameters.Set(AnalysisParameter::ScrewMaterial, "E\xc3");
    try {
        WriteDesign(design);
        FAIL() << "written";
    } catch (const EDesignFile& error) {
        EXPECT_EQ(error.Message(), "tekst parametru „material” nie jest poprawnym tekstem UTF-8");
    }
}

TEST(DesignFile, AFirstVersionFileOpensWithTheDefaultParameters) {
    const Design design = ParseDesign(kVersion1File);
    EXPECT_EQ(design.Text(FieldName::LiftHeight), "150");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::HandForce), "250");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::ScrewMaterial), "E295");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::RequiredBucklingSafety), "5");
}

TEST(DesignFile, ASecondVersionFileOpensWithTheNewParametersAtTheirDefaults) {
    const Design design = ParseDesign(kVersion2File);
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::HandForce), "200");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::ScrewMaterial), "C45");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::NutMaterial), "CuSn12");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::MinimumNutThreads), "8");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::AllowableCollarPressure), "17");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::LeverLengthLimit), "1000");
}

TEST(DesignFile, AFourthVersionFileOpensWithTheBodyGroundAndSideLoadAtTheirDefaults) {
    const Design design = ParseDesign(kVersion4File);
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::Body), "EN-GJL-250");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::Ground), "C24");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::SideLoad), "");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::ThreadStarts), "1");
}

// Version 3 wrote pdop 12 and ktn 25, the bronze's, into every file; they open empty, so the nut
// chosen gives its own. Other typed values, and the new parameters' defaults, come as they are.
TEST(DesignFile, AThirdVersionFileOpensWithTheNutPairsAllowables) {
    Design design = ParseDesign(kVersion3File);
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::AllowableNutPressure), "");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::AllowableNutShear), "");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::FreeLength), "");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::ColumnEnds), "free");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::ThreadStarts), "1");
    Json file = Json::parse(kVersion3File);
    file["parameters"]["pdop"] = "11";
    design = ParseDesign(file.dump());
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::AllowableNutPressure), "11");
    // In the newest version a typed 12 is the user's.
    file = Json::parse(kDefaultFile);
    file["parameters"]["pdop"] = "12";
    EXPECT_EQ(ParseDesign(file.dump()).parameters.Text(AnalysisParameter::AllowableNutPressure),
              "12");
}

// Each parameter is optional: those given are taken as typed, the others keep their defaults.
TEST(DesignFile, ParametersNotGivenKeepTheirDefaults) {
    Json file = Json::parse(kDefaultFile);
    file["parameters"] = Json{{"material", "C45"}, {"Fr", "bez liczby"}};
    Design design = ParseDesign(file.dump());
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::ScrewMaterial), "C45");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::HandForce), "bez liczby");
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::CollarFriction), "0,15");
    file.erase("parameters");
    design = ParseDesign(file.dump());
    EXPECT_EQ(design.parameters.Text(AnalysisParameter::HandForce), "250");
}

// A file's text made from the default design's tree by an edit.
std::string Edited(const std::function<void(Json&)>& edit) {
    Json file = Json::parse(kDefaultFile);
    edit(file);
    return file.dump();
}

struct BadFile {
    std::string name;
    std::string text;
    std::string message;
};

void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class RefusedDesign : public testing::TestWithParam<BadFile> {};

TEST_P(RefusedDesign, NamesTheFault) {
    try {
        ParseDesign(GetParam().text);
        FAIL() << "accepted";
    } catch (const EDesignFile& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDesign,
    testing::Values(
        BadFile{"Empty", "", "to nie jest poprawny plik JSON (błąd w bajcie 1)"},
        BadFile{"PlainText", "h=325\n", "to nie jest poprawny plik JSON (błąd w bajcie 1)"},
        BadFile{"CutShort", kDefaultFile.substr(0, 40),
                "to nie jest poprawny plik JSON (błąd w bajcie 41)"},
        BadFile{"NotUtf8", "{\"format\": \"screwjack-design\xff\"}",
                "to nie jest poprawny plik JSON (błąd w bajcie 29)"},
        BadFile{"Array", "[]", "to nie jest projekt podnośnika (plik nie jest obiektem JSON)"},
        BadFile{"NoFormat", Edited([](Json& j) { j.erase("format"); }),
                "to nie jest projekt podnośnika (brak nazwy formatu)"},
        BadFile{"AnotherFormat", Edited([](Json& j) { j["format"] = "screwjack-report"; }),
                "to nie jest projekt podnośnika, lecz plik formatu „screwjack-report”"},
        BadFile{"NewerVersion", Edited([](Json& j) { j["version"] = 6; }),
                "projekt zapisano w nowszej wersji formatu (6), a program zna wersje do 5"},
        BadFile{"BodyBeforeVersion5", Edited([](Json& j) {
                    j["version"] = 4;
                    j["parameters"].erase("ground");
                    j["parameters"].erase("Fs");
                }),
                "nieznany parametr „body”"},
        BadFile{"UnknownGround", Edited([](Json& j) { j["parameters"]["ground"] = "piasek"; }),
                "nieznany rodzaj podłoża pod podstawą „piasek” (do wyboru: C24, C12/15)"},
        BadFile{"ColumnBeforeVersion4", Edited([](Json& j) {
                    j["version"] = 3;
                    j["parameters"].erase("end");
                    j["parameters"].erase("starts");
                    j["parameters"].erase("body");
                    j["parameters"].erase("ground");
                    j["parameters"].erase("Fs");
                }),
                "nieznany parametr „lf”"},
        BadFile{"UnknownColumnEnd", Edited([](Json& j) { j["parameters"]["end"] = "fixed"; }),
                "nieznany sposób podparcia korony „fixed” (do wyboru: free, guided)"},
        // The parameters are read in the order of their keys: "Lmax" first.
        BadFile{"LeverLimitInVersion2", Edited([](Json& j) {
                    j["version"] = 2;
                    j["parameters"].erase("Fs");
                }),
                "nieznany parametr „Lmax”"},
        BadFile{"VersionZero", Edited([](Json& j) { j["version"] = 0; }),
                "brak wersji formatu albo nie jest ona liczbą całkowitą dodatnią"},
        BadFile{"VersionAsText", Edited([](Json& j) { j["version"] = "1"; }),
                "brak wersji formatu albo nie jest ona liczbą całkowitą dodatnią"},
        BadFile{"VersionFraction", Edited([](Json& j) { j["version"] = 1.5; }),
                "brak wersji formatu albo nie jest ona liczbą całkowitą dodatnią"},
        BadFile{"UnknownKey", Edited([](Json& j) { j["notes"] = "uwagi"; }),
                "nieznany klucz „notes”"},
        BadFile{"ParametersInVersion1", Edited([](Json& j) { j["version"] = 1; }),
                "nieznany klucz „parameters”"},
        BadFile{"ParametersAsList", Edited([](Json& j) { j["parameters"] = Json::array({"250"}); }),
                "„parameters” nie jest obiektem z tekstami parametrów"},
        BadFile{"UnknownParameter", Edited([](Json& j) { j["parameters"]["F"] = "250"; }),
                "nieznany parametr „F”"},
        BadFile{"ParameterAsNumber", Edited([](Json& j) { j["parameters"]["nmin"] = 1.5; }),
                "parametr „nmin” nie jest tekstem"},
        BadFile{"ParameterTwice",
                R"({"format": "screwjack-design", "version": 2, "fields": {}, )"
                R"("parameters": {"Fr": "1", "Fr": "2"}})",
                "klucz „Fr” występuje więcej niż raz"},
        BadFile{"NoFields", Edited([](Json& j) { j.erase("fields"); }),
                "brak obiektu „fields” z tekstami pól"},
        BadFile{"FieldsAsList", Edited([](Json& j) { j["fields"] = Json::array({"325"}); }),
                "brak obiektu „fields” z tekstami pól"},
        BadFile{"FieldMissing", Edited([](Json& j) { j["fields"].erase("d3"); }), "brak pola „d3”"},
        BadFile{"FieldAsNumber", Edited([](Json& j) { j["fields"]["Q"] = 20; }),
                "pole „Q” nie jest tekstem"},
        BadFile{"FieldNull", Edited([](Json& j) { j["fields"]["kr"] = nullptr; }),
                "pole „kr” nie jest tekstem"},
        BadFile{"UnknownField", Edited([](Json& j) { j["fields"]["H"] = "325"; }),
                "nieznane pole „H”"},
        BadFile{"OldFieldName", Edited([](Json& j) { j["fields"]["Edit1"] = "325"; }),
                "nieznane pole „Edit1”"},
        BadFile{"FieldTwice",
                R"({"format": "screwjack-design", "version": 1, "fields": {"h": "1", "h": "2"}})",
                "klucz „h” występuje więcej niż raz"},
        BadFile{"NumberBeyondDouble",
                R"({"format": "screwjack-design", "version": 2, "fields": {}, "x": 1e309})",
                "liczba w pliku wykracza poza zakres liczb zmiennoprzecinkowych"},
        BadFile{"VersionBeyondDouble", R"({"format": "screwjack-design", "version": 1e309})",
                "liczba w pliku wykracza poza zakres liczb zmiennoprzecinkowych"},
        BadFile{"NegativeBeyondDouble", R"({"fields": {"h": -1e400}})",
                "liczba w pliku wykracza poza zakres liczb zmiennoprzecinkowych"},
        // The parser would stop at the NUL as if the file ended there and open the first design.
        BadFile{"NulAndMoreAfterTheDesign", kDefaultFile + std::string("\0{\"h\": 1}", 10),
                "plik zawiera bajt NUL (bajt " + std::to_string(kDefaultFile.size() + 1) + ")"},
        BadFile{"AnotherValueAfterTheDesign", kDefaultFile + "{}",
                "to nie jest poprawny plik JSON (błąd w bajcie " +
                    std::to_string(kDefaultFile.size() + 1) + ")"},
        BadFile{"UnknownMaterial", Edited([](Json& j) { j["parameters"]["material"] = "St3"; }),
                "nieznany materiał śruby „St3” (do wyboru: S235, E295, E335, C45)"},
        BadFile{"UnknownNutMaterial", Edited([](Json& j) { j["parameters"]["nut"] = "CuSn10"; }),
                "nieznany materiał nakrętki „CuSn10” (do wyboru: CuSn12, EN-GJL-250, E295)"},
        BadFile{"MaterialTooLongToBeOne",
                Edited([](Json& j) { j["parameters"]["material"] = std::string(900000, 'M'); }),
                "nieznany materiał śruby (tekst o długości 900000 bajtów) "
                "(do wyboru: S235, E295, E335, C45)"},
        // Every text of the file a message quotes is shortened the same way; 64 bytes still
        // come whole.
        // Longer than a field holds: refused by both programs, as the desktop always did.
        BadFile{"FieldLongerThanItHolds",
                Edited([](Json& j) { j["fields"]["h"] = std::string(32768, '3'); }),
                "tekst pola „h” ma 32768 znaków, a pole mieści najwyżej 32767"},
        BadFile{"ParameterLongerThanItHolds",
                Edited([](Json& j) { j["parameters"]["Fr"] = std::string(40000, '2'); }),
                "tekst parametru „Fr” ma 40000 znaków, a pole mieści najwyżej 32767"},
        BadFile{"UnknownKeyOf900000Characters",
                Edited([](Json& j) { j[std::string(900000, 'k')] = 1; }),
                "nieznany klucz (tekst o długości 900000 bajtów)"},
        BadFile{"UnknownKeyOf64Characters", Edited([](Json& j) { j[std::string(64, 'k')] = 1; }),
                "nieznany klucz „" + std::string(64, 'k') + "”"},
        BadFile{"UnknownFieldOf65Characters",
                Edited([](Json& j) { j["fields"][std::string(65, 'f')] = "1"; }),
                "nieznane pole (tekst o długości 65 bajtów)"},
        BadFile{"UnknownParameterOf100000Characters",
                Edited([](Json& j) { j["parameters"][std::string(100000, 'p')] = "1"; }),
                "nieznany parametr (tekst o długości 100000 bajtów)"},
        BadFile{"RepeatedLongKey",
                R"({"format": "screwjack-design", ")" + std::string(70, 'x') + R"(": 1, ")" +
                    std::string(70, 'x') + R"(": 2})",
                "klucz (tekst o długości 70 bajtów) występuje więcej niż raz"},
        BadFile{"LongFormatName",
                R"({"format": ")" + std::string(500000, 'F') + R"(", "version": 1})",
                "to nie jest projekt podnośnika, lecz plik formatu (tekst o długości 500000 "
                "bajtów)"}),
    [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// The whole message of a file that cannot be opened: its path, then the fault.
std::string OpenFailure(const fs::path& path) {
    try {
        LoadDesignFile(path.string());
        return "opened";
    } catch (const EDesignFile& error) {
        return error.Message();
    }
}

std::string Prefix(const fs::path& path) {
    return "Nie można otworzyć projektu „" + path.string() + "”: ";
}

TEST(DesignFileOnDisk, AFaultInTheTextIsNamedWithTheFile) {
    const TemporaryFolder folder;
    const fs::path path = folder / "nowszy.podnosnik";
    WriteBytes(path, Edited([](Json& j) { j["version"] = 7; }));
    EXPECT_EQ(OpenFailure(path),
              Prefix(path) +
                  "projekt zapisano w nowszej wersji formatu (7), a program zna wersje do 5");
}

TEST(DesignFileOnDisk, FilesThatCannotBeReadAreRefused) {
    const TemporaryFolder folder;
    EXPECT_EQ(OpenFailure(folder / "brak.podnosnik"),
              Prefix(folder / "brak.podnosnik") + "No such file or directory");
    EXPECT_EQ(OpenFailure(folder.Path()), Prefix(folder.Path()) + "to jest folder, nie plik");
    // A pipe with no writer would block a reader for ever.
    const fs::path pipe = folder / "potok.podnosnik";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(OpenFailure(pipe), Prefix(pipe) + "to nie jest zwykły plik");
}

// Sets environment variables for as long as it lives.
class Environment {
  public:
    ~Environment() {
        // Latest first, so that a variable set twice gets its first value back.
        for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
            const auto& [name, value] = *kept;
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const char* value) {
        const char* before = std::getenv(name.c_str());
        kept_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

// The system's reason comes in the user's language where the system has it (glibc's Polish
// messages), in UTF-8 even where the environment names no character set for it.
TEST(DesignFileOnDisk, TheSystemsReasonIsInTheUsersLanguage) {
    const TemporaryFolder folder;
    const locale_t polish = ::newlocale(LC_MESSAGES_MASK, "pl_PL.UTF-8", locale_t(nullptr));
    if (!polish) GTEST_SKIP() << "no pl_PL.UTF-8 locale (scripts/setup.sh test makes it)";
    ::freelocale(polish);
    const fs::path missing = folder / "brak.podnosnik";
    Environment environment;
    environment.Set("LC_ALL", "pl_PL.UTF-8");
    EXPECT_EQ(OpenFailure(missing), Prefix(missing) + "Nie ma takiego pliku ani katalogu");
    environment.Set("LC_ALL", nullptr);
    environment.Set("LC_MESSAGES", "pl_PL.UTF-8");
    environment.Set("LC_CTYPE", "C");
    EXPECT_EQ(OpenFailure(missing), Prefix(missing) + "Nie ma takiego pliku ani katalogu");
}

TEST(DesignFileOnDisk, ALargeFileIsRefusedByItsSize) {
    const TemporaryFolder folder;
    // 100 MB without writing them: a sparse file.
    const fs::path huge = folder / "duzy.podnosnik";
    WriteBytes(huge, "");
    fs::resize_file(huge, 100'000'000);
    EXPECT_EQ(OpenFailure(huge), Prefix(huge) + "plik jest za duży na projekt (100000000 bajtów, "
                                                "najwyżej 1048576)");

    // A design padded with blanks to just over one MiB, and one to exactly one MiB.
    const fs::path over = folder / "ponad.podnosnik";
    WriteBytes(over, kDefaultFile + std::string(1048577 - kDefaultFile.size(), ' '));
    EXPECT_EQ(OpenFailure(over), Prefix(over) + "plik jest za duży na projekt (1048577 bajtów, "
                                                "najwyżej 1048576)");
    const fs::path limit = folder / "limit.podnosnik";
    WriteBytes(limit, kDefaultFile + std::string(1048576 - kDefaultFile.size(), ' '));
    EXPECT_EQ(OpenFailure(limit), "opened");
}

// Root reads any file, so the reading runs in a child process as user "nobody"; the message
// comes back through a pipe.
std::string OpenFailureAsNobody(const fs::path& path) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string message;
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            message = "cannot become nobody";
        else
            message = OpenFailure(path);
        const ssize_t written = ::write(pipeEnds[1], message.data(), message.size());
        ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return message;
}

TEST(DesignFileOnDisk, AFileWithoutReadPermissionIsRefused) {
    const TemporaryFolder folder;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_exec);
    const fs::path path = folder / "tajny.podnosnik";
    WriteBytes(path, kDefaultFile);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(OpenFailureAsNobody(path), Prefix(path) + "Permission denied");
}

} // namespace
} // namespace screwjack::design
