#include "AnalysisNumber.h"
#include "AssemblyDrawing.h"
#include "DesignFixtures.h"
#include "DxfWriter.h"
#include "FullAnalysis.h"
#include "JackDimensions.h"
#include "JackFixture.h"
#include "PartsList.h"
#include "Sheet.h"
#include "SvgWriter.h"
#include "ThreadTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace screwjack::drawing {
namespace {

DrawingInfo SampleInfo() {
    DrawingInfo info = DefaultDrawingInfo();
    info.designName = "domyslny";
    info.author = "Jan Kowalski";
    info.date = "2026-12-15";
    return info;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The dimension texts of an SVG by their symbols, read back from the document.
std::multimap<std::string, std::string> DimensionTexts(const std::string& svg) {
    std::multimap<std::string, std::string> texts;
    const std::regex element(
        R"re(<text [^>]*class="wymiar" data-symbol="([^"]*)">([^<]*)</text>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element);
         it != std::sregex_iterator(); ++it) {
        texts.emplace((*it)[1], (*it)[2]);
    }
    return texts;
}

TEST(AssemblyDrawing, DefaultDesignMatchesTheReviewedSvg) {
    const std::string svg =
        WriteSvg(MakeAssemblyDrawing(test::DefaultJack(), SampleInfo()), "Podnośnik śrubowy");
    const std::string golden = ReadFile(SCREWJACK_DRAWING_GOLDEN);
    if (svg != golden) {
        std::ofstream(std::string(SCREWJACK_DRAWING_ACTUAL), std::ios::binary) << svg;
    }
    EXPECT_EQ(svg, golden) << "the new drawing is in " << SCREWJACK_DRAWING_ACTUAL;
}

TEST(AssemblyDrawing, WritesEveryMainDimensionWithTheListsValue) {
    // The fixture's values, written as the drawing writes lengths.
    const std::map<std::string, std::string> expected{
        {"h", "325"},    {"H0", "458"}, {"H1", "783"}, {"Hn", "50"}, {"Dp", "⌀180"},
        {"d", "Tr28×5"}, {"Dn", "⌀42"}, {"Dk", "⌀60"}, {"L", "450"}, {"dd", "⌀20"},
    };
    const auto texts =
        DimensionTexts(WriteSvg(MakeAssemblyDrawing(test::DefaultJack(), SampleInfo()), "rysunek"));
    ASSERT_EQ(texts.size(), expected.size());
    for (const auto& [symbol, text] : expected) {
        ASSERT_EQ(texts.count(symbol), 1u) << symbol;
        EXPECT_EQ(texts.find(symbol)->second, text) << symbol;
    }
}

TEST(AssemblyDrawing, FractionalValuesKeepTheirDecimals) {
    const auto texts = DimensionTexts(
        WriteSvg(MakeAssemblyDrawing(test::DefaultJack(1.01), SampleInfo()), "rysunek"));
    // 1,01 times the fixture: h 328,25, Dn 42,42, Dp 181,8; P stays 5.
    EXPECT_EQ(texts.find("h")->second, "328,25");
    EXPECT_EQ(texts.find("Dn")->second, "⌀42,42");
    EXPECT_EQ(texts.find("Dp")->second, "⌀181,8");
    EXPECT_EQ(texts.find("d")->second, "Tr28,28×5");
}

struct SheetCase {
    double factor;
    const char* sheet;
    int scale;
};

class SheetChoice : public ::testing::TestWithParam<SheetCase> {};

// By hand: the default jack raised is 783 mm high; the frame leaves 277 − 10 = 267 mm for it.
// At 1:2 it would be 392 mm: too high for A3; at 1:5, 157 mm with its dimensions: A3 1:5.
// Two fifths of it (313 mm) is 157 mm at 1:2: A3 1:2. Two and a half times (1958 mm) is 392 mm
// at 1:5, too high for A3 and for A2's 400 − 10 mm with the dimensions below: A2 1:10.
TEST_P(SheetChoice, LargestStandardScaleOnTheSmallestSheet) {
    const Drawing drawing = MakeAssemblyDrawing(test::DefaultJack(GetParam().factor), SampleInfo());
    EXPECT_EQ(drawing.sheetName, GetParam().sheet);
    EXPECT_EQ(drawing.scaleDenominator, GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(AssemblyDrawing, SheetChoice,
                         ::testing::Values(SheetCase{1, "A3", 5}, SheetCase{0.4, "A3", 2},
                                           SheetCase{2.5, "A2", 10}));

TEST(AssemblyDrawing, TitleBlockAndPartsList) {
    const Drawing drawing = MakeAssemblyDrawing(test::DefaultJack(), SampleInfo());
    std::vector<std::string> title, parts;
    for (const Text& t : drawing.texts) {
        if (t.role == TextRole::TitleBlock) {
            title.push_back(t.text);
        } else if (t.role == TextRole::PartsList) {
            parts.push_back(t.text);
        }
    }
    for (const char* text : {"Podnośnik śrubowy", "domyslny", "1:5", "2026-12-15", "Jan Kowalski",
                             "1/1", "A3", "Rysunek złożeniowy"}) {
        EXPECT_NE(std::find(title.begin(), title.end(), text), title.end()) << text;
    }
    // Heading, then rows of number, name, quantity, material, remarks.
    // clang-format off
    const std::vector<std::string> expected{
        "Numer", "Nazwa",       "Ilość", "Materiał",   "Uwagi",
        "1",     "Śruba",       "1",     "E295",       "Tr28×5, L = 444",
        "2",     "Nakrętka",    "1",     "CuSn12",     "Tr28×5",
        "3",     "Korona",      "1",     "E295",       "",
        "4",     "Korpus",      "1",     "EN-GJL-250", "",
        "5",     "Dźwignia",    "1",     "S235JR",     "⌀20, L = 450",
        "6",     "Ogranicznik", "1",     "S235JR",     "",
        // 6 mm of the stop and 1,5·8 = 12 mm into the screw: 18, a length of ISO 2338.
        "7",     "Kołek 8 m6×18", "1",   "St",         "ISO 2338"};
    // clang-format on
    EXPECT_EQ(parts, expected);
}

TEST(AssemblyDrawing, LongNamesAreCutToTheirField) {
    DrawingInfo info = SampleInfo();
    info.designName = std::string(80, 'x') + "ąę";
    const Drawing drawing = MakeAssemblyDrawing(test::DefaultJack(), info);
    for (const Text& t : drawing.texts) {
        if (t.role == TextRole::TitleBlock && t.text.starts_with("xxx")) {
            EXPECT_TRUE(t.text.ends_with("…")) << t.text;
            EXPECT_LT(TextWidth(t.text, t.height), 60 - 3 + 1e-9);
        }
    }
}

TEST(AssemblyDrawing, MissingDimensionIsNamed) {
    JackDimensions jack = test::DefaultJack();
    jack.parts[static_cast<std::size_t>(JackPart::Nut)].dimensions.pop_back(); // hk
    try {
        MakeAssemblyDrawing(jack, SampleInfo());
        FAIL() << "drawn without hk";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Wymiary nie podają hk części „Nakrętka”.");
    }
}

// Nothing outside the frame but the frame's own marks, nothing on the title block or the parts
// list, no dimension or balloon text covering another (boxes from the model).
void ExpectFitsItsSheet(const Drawing& drawing) {
    const Box sheet{0, 0, drawing.sheetWidth, drawing.sheetHeight};
    const Box table = TableBox(drawing.sheetName == "A3" ? kA3 : kA2, 7);
    std::vector<Box> labels;
    for (const Text& t : drawing.texts) {
        const Box box = TextBox(t);
        ASSERT_TRUE(drawing.frame.Contains(box)) << t.text;
        if (t.role == TextRole::Dimension || t.role == TextRole::Balloon) {
            ASSERT_FALSE(box.Overlaps(table)) << t.text;
            for (const Box& other : labels) {
                ASSERT_FALSE(box.Overlaps(other)) << t.text;
            }
            labels.push_back(box);
        }
    }
    for (const Line& l : drawing.lines) {
        const Box box = Box::Around({l.a, l.b});
        if (l.layer == Layer::Frame) {
            ASSERT_TRUE(sheet.Contains(box));
        } else {
            ASSERT_TRUE(drawing.frame.Contains(box));
            ASSERT_FALSE(box.Overlaps(table));
        }
    }
    for (const Circle& c : drawing.circles) {
        ASSERT_TRUE(drawing.frame.Contains(Box{c.centre.x - c.radius, c.centre.y - c.radius,
                                               c.centre.x + c.radius, c.centre.y + c.radius}));
    }
    for (const Hatch& h : drawing.hatches) {
        ASSERT_TRUE(drawing.frame.Contains(Box::Around(h.boundary)));
        ASSERT_FALSE(Box::Around(h.boundary).Overlaps(table));
    }
    for (const Solid& a : drawing.solids) {
        ASSERT_TRUE(drawing.frame.Contains(Box::Around({a.a, a.b, a.c})));
    }
}

// Random jacks of sound proportions, from a 10 mm screw to a 100 mm one: the dimension and
// balloon texts never cover each other, and everything stays inside the frame, clear of the title
// block and the parts list.
TEST(AssemblyDrawing, RandomJacksStayInsideTheFrameWithoutCoveredTexts) {
    std::mt19937 random(37);
    std::uniform_real_distribution<double> unit(0, 1);
    auto between = [&](double a, double b) { return std::round(a + (b - a) * unit(random)); };
    for (int i = 0; i < 500; ++i) {
        JackDimensions jack = test::DefaultJack();
        const double d = between(10, 100);
        const double P = std::max(2.0, std::round(d / 6));
        const double h = between(100, 1500);
        const double Hn = std::max(between(1.2, 2.5) * d, 4 * P);
        const double Dn = std::round(1.5 * d), Dk = std::round(2.1 * d), hk = std::round(0.35 * d);
        const double Dw = std::round(0.8 * d), Dz = std::round(1.8 * d), Dc = std::round(2.1 * d),
                     Hc = std::round(d);
        const double dh = std::round(1.6 * d), hh = std::round(1.3 * d), dd = std::round(0.7 * d);
        const double Lt = h + Hn + P, Ls = 0.6 * Hc + hh + Lt + 10;
        const double Hb = Lt + 10, Dg = Dn + 2 * std::round(0.3 * d), g = std::round(0.3 * d);
        const double Dp = std::round(Dg * between(2, 3)), hp = g * 2;
        const double H0 = Hb + hk + hh + Hc;
        const double L = between(8, 25) * d;
        auto set = [&](JackPart part, std::map<std::string_view, double> values) {
            for (PartDimension& dim : jack.parts[static_cast<std::size_t>(part)].dimensions) {
                if (values.count(dim.symbol)) {
                    dim.value = dim.computed = values[dim.symbol];
                }
            }
        };
        set(JackPart::Screw, {{"d", d},
                              {"P", P},
                              {"d3", d - P - 0.5},
                              {"Ls", Ls},
                              {"Lt", Lt},
                              {"dh", dh},
                              {"hh", hh},
                              {"dl", dd + 1}});
        set(JackPart::Nut, {{"Dn", Dn}, {"Dk", Dk}, {"Hn", Hn}, {"hk", hk}});
        set(JackPart::Crown, {{"Dz", Dz}, {"Dw", Dw}, {"Dc", Dc}, {"Hc", Hc}});
        set(JackPart::Body, {{"Dp", Dp}, {"Hb", Hb}, {"g", g}, {"Dg", Dg}, {"hp", hp}});
        set(JackPart::Lever, {{"L", L}, {"dd", dd}});
        set(JackPart::Stop,
            {{"ds", d + 6}, {"gs", std::round(0.2 * d)}, {"dst", std::round(0.3 * d)}});
        jack.overall[0].value = h;
        jack.overall[1].value = H0;
        jack.overall[2].value = H0 + h;

        const Drawing drawing = MakeAssemblyDrawing(jack, SampleInfo());
        SCOPED_TRACE("d = " + std::to_string(d) + ", h = " + std::to_string(h) + ", sheet " +
                     drawing.sheetName + " 1:" + std::to_string(drawing.scaleDenominator));
        ExpectFitsItsSheet(drawing);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Random designs the full analysis passes, threads from the table, loads of 5 to 100 kN, lifts of
// 100 to 900 mm: the drawing of their dimensions list fits its sheet, and every dimension it
// writes is the list's value.
TEST(AssemblyDrawing, PassingDesignsDrawTheirDimensionsList) {
    std::mt19937 random(2026);
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    int drawn = 0;
    for (int attempt = 0; attempt < 3000 && drawn < 300; ++attempt) {
        const ThreadRow& row = kThreadTable[std::uniform_int_distribution<std::size_t>(
            0, kThreadTable.size() - 1)(random)];
        std::string core(row.d3);
        std::replace(core.begin(), core.end(), ',', '.');
        const double d3 = std::stod(core);
        const int dw = std::max(5, static_cast<int>(0.8 * d3));
        const int dz = dw + static_cast<int>(uniform(0.6, 1.2) * d3) + 2;
        screwjack::testing::MapFields fields(
            {{FieldName::MajorDiameter, std::string(row.d)},
             {FieldName::Pitch, std::string(row.P)},
             {FieldName::PitchDiameter, std::string(row.d2)},
             {FieldName::CoreDiameter, std::string(row.d3)},
             {FieldName::NutMinorDiameter, std::string(row.D1)},
             {FieldName::Load, screwjack::testing::ExactText(std::round(uniform(5, 100)))},
             {FieldName::LiftHeight, screwjack::testing::ExactText(std::round(uniform(100, 900)))},
             {FieldName::CollarInnerDiameter, std::to_string(dw)},
             {FieldName::CollarOuterDiameter, std::to_string(dz)},
             {FieldName::AllowableCompression, "120"},
             {FieldName::AllowableTorsion, "70"}});
        FullAnalysis analysis;
        try {
            // A concrete floor: a timber block fails many a base.
            AnalysisParameterTexts parameters;
            parameters.Set(AnalysisParameter::Ground, "C12/15");
            AnalyseJack(fields, parameters, analysis);
            // lf typed as the column is drawn, as the check drawn_free_length asks.
            const AnalysisStep* column = analysis.Find(AnalysisStepId::DrawnFreeLength);
            if (column && column->check && !column->check->passed) {
                parameters.Set(AnalysisParameter::FreeLength,
                               FormatAnalysisNumber(std::ceil(column->value)));
                analysis = FullAnalysis{};
                AnalyseJack(fields, parameters, analysis);
            }
        } catch (const Exception&) {
            continue;
        }
        if (!analysis.Passed()) {
            continue;
        }
        ++drawn;
        const JackDimensions jack = DimensionJack(analysis);
        const Drawing drawing = MakeAssemblyDrawing(jack, SampleInfo());
        SCOPED_TRACE("Tr" + std::string(row.d) + "×" + std::string(row.P) + ", sheet " +
                     drawing.sheetName + " 1:" + std::to_string(drawing.scaleDenominator));
        ExpectFitsItsSheet(drawing);
        const auto texts = DimensionTexts(WriteSvg(drawing, "rysunek"));
        auto value = [&](JackPart part, std::string_view symbol) {
            return LengthText(jack.Find(part, symbol)->value);
        };
        auto overall = [&](std::string_view symbol) {
            for (const PartDimension& dim : jack.overall) {
                if (dim.symbol == symbol) {
                    return LengthText(dim.value);
                }
            }
            return std::string("?");
        };
        const std::map<std::string, std::string> expected{
            {"h", overall("h")},
            {"H0", overall("H0")},
            {"H1", overall("H1")},
            {"Hn", value(JackPart::Nut, "Hn")},
            {"Dp", "⌀" + value(JackPart::Body, "Dp")},
            {"d", "Tr" + value(JackPart::Screw, "d") + "×" + value(JackPart::Screw, "P")},
            {"Dn", "⌀" + value(JackPart::Nut, "Dn")},
            {"Dk", "⌀" + value(JackPart::Nut, "Dk")},
            {"L", value(JackPart::Lever, "L")},
            {"dd", "⌀" + value(JackPart::Lever, "dd")},
        };
        for (const auto& [symbol, text] : expected) {
            ASSERT_EQ(texts.count(symbol), 1u) << symbol;
            EXPECT_EQ(texts.find(symbol)->second, text) << symbol;
        }
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GE(drawn, 50) << "too few of the random designs pass to say much";
}

TEST(HatchLines, CutTheRegionAtTheirSpacing) {
    // A 10 mm square at 0°, 2 mm apart: lines at 1, 3, 5, 7 and 9 mm, each 10 mm long.
    const auto lines = HatchLines({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0, 2});
    ASSERT_EQ(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].a.y, 1 + 2.0 * i, 1e-9);
        EXPECT_NEAR(std::abs(lines[i].b.x - lines[i].a.x), 10, 1e-9);
    }
    // An L-shaped region at 45°: every line's ends on its boundary, none through the notch.
    const auto inL = HatchLines({{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 45, 1});
    ASSERT_FALSE(inL.empty());
    for (const Line& l : inL) {
        const Point mid{(l.a.x + l.b.x) / 2, (l.a.y + l.b.y) / 2};
        EXPECT_FALSE(mid.x > 4 + 1e-9 && mid.y > 4 + 1e-9) << mid.x << ' ' << mid.y;
    }
}

TEST(LengthText, TwoDecimalsAtMostAndADecimalComma) {
    const std::pair<double, const char*> cases[] = {
        {22.5, "22,5"}, {40, "40"},  {1234.5678, "1234,57"},
        {0.001, "0"},   {-0.0, "0"}, {0.3, "0,3"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(LengthText(value), text) << value;
    }
}

TEST(DxfText, PolishLettersInCodePage1250) {
    EXPECT_EQ(DxfText("Śruba ⌀8×20 łż"), "\x8Cruba %%c8\xD7"
                                         "20 \xB3\xBF");
    EXPECT_EQ(DxfText("5 €"), "5 \\U+20AC");
}

} // namespace
} // namespace screwjack::drawing
