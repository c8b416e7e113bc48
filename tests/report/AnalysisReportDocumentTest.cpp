// The analysis window's document written through a cursor: formulas cut into subscripts and
// radicands, the steps' paragraphs with their anchors and colours, and an update that writes
// again only the paragraphs that changed.
#include "AnalysisReportDocument.h"
#include "FormulaPieces.h"
#include "RootBars.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace screwjack::report {

void PrintTo(const FormulaPiece& piece, std::ostream* out) {
    *out << '"' << piece.text.toStdString() << '"' << (piece.subscript ? " sub" : "")
         << (piece.radicand ? " under the bar" : "");
}

namespace {

FormulaPiece Plain(const char* text) {
    return {QString::fromUtf8(text), false, false};
}
FormulaPiece Sub(const char* text, bool radicand = false) {
    return {QString::fromUtf8(text), true, radicand};
}
FormulaPiece Radicand(const char* text) {
    return {QString::fromUtf8(text), false, true};
}

TEST(FormulaPieces, IndicesAndRadicands) {
    const std::vector<std::pair<const char*, std::vector<FormulaPiece>>> cases{
        {"σkr = π²·E/λ²", {Plain("σ"), Sub("kr"), Plain(" = π²·E/λ²")}},
        // The power after an index is no part of it; the brackets of a root go under its bar.
        {"σz = √(σc² + (α·τ)²)",
         {Plain("σ"), Sub("z"), Plain(" = √"), Radicand("σ"), Sub("c", true),
          Radicand("² + (α·τ)²")}},
        {"dd = ∛(32·T/(π·kg))",
         {Plain("d"), Sub("d"), Plain(" = ∛"), Radicand("32·T/(π·k"), Sub("g", true),
          Radicand(")")}},
        // Only whole words are symbols: a material, a function and a number stay as written.
        {"Re(E295, d = 28 mm) atan d3 3d",
         {Plain("R"), Sub("e"), Plain("(E295, d = 28 mm) atan d"), Sub("3"), Plain(" 3d")}},
        // A root without its closing bracket is written as it is.
        {"√(2·E", {Plain("√(2·E")}},
        {"", {}},
    };
    for (const auto& [formula, pieces] : cases)
        EXPECT_EQ(FormulaPieces(std::string_view(formula)), pieces) << formula;
}

// Two steps as the analysis makes them: a failed check and a root over a subscript.
FullAnalysis TwoSteps() {
    FullAnalysis analysis;
    analysis.steps.push_back(
        {AnalysisStepId::BucklingSafety, "Współczynnik bezpieczeństwa na wyboczenie", "n = σkr/σc",
         "n = 102,7/50,3", 2.041, "",
         AnalysisCheck{"n ≥ nmin", Comparison::AtLeast, 5, false, "zwiększ średnicę rdzenia d3"}});
    analysis.steps.push_back({AnalysisStepId::EquivalentStress, "Naprężenia zastępcze w rdzeniu",
                              "σz = √(σc² + (α·τ)²)", "σz = √(50,3² + (1,565·43,19)²)", 84.26,
                              "MPa", AnalysisCheck{"σz < kc", Comparison::Below, 180, true, ""}});
    return analysis;
}

// The format of the character at offset in the first place text is found.
QTextCharFormat FormatAt(const QTextDocument& document, const QString& text, int offset = 0) {
    const QTextCursor found = document.find(text);
    if (found.isNull()) throw std::runtime_error("not found: " + text.toStdString());
    QTextCursor at(found);
    // A cursor has the format of the character before it.
    at.setPosition(found.selectionStart() + offset + 1);
    return at.charFormat();
}

const QColor kRed(255, 0, 0), kGreen(0, 128, 0);

TEST(AnalysisReportDocument, StepsAsTheWindowShowsThem) {
    QTextDocument document;
    ShowParagraphs(document, {}, AnalysisReportParagraphs(TwoSteps()));
    EXPECT_EQ(document.toPlainText().toStdString(),
              "1. Współczynnik bezpieczeństwa na wyboczenie\n"
              "n = σkr/σc\n"
              "n = 102,7/50,3\n"
              "= 2,041\n"
              "warunek n ≥ nmin: 2,041 ≥ 5 — niespełniony: zwiększ średnicę rdzenia d3\n"
              "2. Naprężenia zastępcze w rdzeniu\n"
              "σz = √σc² + (α·τ)²\n"
              "σz = √50,3² + (1,565·43,19)²\n"
              "= 84,26 MPa\n"
              "warunek σz < kc: 84,26 < 180 — spełniony\n"
              "Niespełnione warunki: Współczynnik bezpieczeństwa na wyboczenie.");
    // One paragraph per step, its lines broken within it, and the verdict.
    EXPECT_EQ(document.blockCount(), 3);

    // Each step's heading is bold and the anchor the summary's links lead to.
    const QTextCharFormat heading = FormatAt(document, "2. Naprężenia");
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_TRUE(heading.isAnchor());
    EXPECT_EQ(heading.anchorNames(), QStringList{"step-equivalent_stress"});
    EXPECT_EQ(FormatAt(document, "1. Współczynnik").anchorNames(),
              QStringList{"step-buckling_safety"});
    EXPECT_EQ(FormatAt(document, "= 84,26 MPa", 2).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(document, "= 84,26 MPa").fontWeight(), QFont::Bold);

    EXPECT_EQ(FormatAt(document, "σkr", 1).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatAt(document, "σkr", 0).verticalAlignment(), QTextCharFormat::AlignNormal);

    // A failed check in red, its index set low as in the formulas; a met one in green.
    const QTextCharFormat failed = FormatAt(document, "warunek n ≥ nmin", 13);
    EXPECT_EQ(failed.foreground().color(), kRed);
    EXPECT_EQ(failed.verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatAt(document, "warunek σz").foreground().color(), kGreen);
    EXPECT_EQ(FormatAt(document, "Niespełnione warunki:").foreground().color(), kRed);
    EXPECT_EQ(FormatAt(document, "Niespełnione warunki:").fontWeight(), QFont::Bold);

    // The radicand is marked for its bar, the root sign is not, and the root's paragraph has
    // room between its lines for the bar; the other paragraph keeps the usual line height.
    EXPECT_FALSE(FormatAt(document, "√σc").boolProperty(kRadicandProperty));
    const QTextCharFormat index = FormatAt(document, "√σc", 2);
    EXPECT_TRUE(index.boolProperty(kRadicandProperty));
    EXPECT_EQ(index.verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_TRUE(FormatAt(document, "√σc² + (α·τ)²", 12).boolProperty(kRadicandProperty));
    const QTextBlockFormat root = document.findBlockByNumber(1).blockFormat();
    EXPECT_EQ(root.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    EXPECT_EQ(root.lineHeight(), 115);
    EXPECT_EQ(document.findBlockByNumber(0).blockFormat().lineHeightType(),
              int(QTextBlockFormat::SingleHeight));
    // So a copy brackets exactly what stands under the bar.
    EXPECT_TRUE(TextWithRootBrackets(document, 0, document.characterCount() - 1)
                    .contains("σz = √(σc² + (α·τ)²)\nσz = √(50,3² + (1,565·43,19)²)\n"));
}

TEST(AnalysisReportDocument, FailureInRedAfterTheStepsMade) {
    FullAnalysis analysis = TwoSteps();
    analysis.steps.pop_back();
    QTextDocument document;
    ShowParagraphs(document, {}, StoppedAnalysisParagraphs(analysis, "Floating point overflow"));
    EXPECT_TRUE(document.toPlainText().endsWith("d3\nFloating point overflow."));
    EXPECT_EQ(FormatAt(document, "Floating").foreground().color(), kRed);
}

// Only the paragraphs that changed are written again: the others keep their place in the
// document and their layout. Shrinking and growing again ends as a fresh document.
TEST(AnalysisReportDocument, UpdateWritesOnlyWhatChanged) {
    QTextDocument document;
    // Laid out, as in a view: a document reports its changes to its layout.
    document.documentLayout();
    std::vector<std::pair<int, int>> changes; // from, to (after the change)
    QObject::connect(&document, &QTextDocument::contentsChange,
                     [&](int from, int, int added) { changes.emplace_back(from, from + added); });
    const std::vector<ReportParagraph> first = AnalysisReportParagraphs(TwoSteps());
    ShowParagraphs(document, {}, first);

    changes.clear();
    ShowParagraphs(document, first, first);
    EXPECT_TRUE(changes.empty());

    FullAnalysis analysis = TwoSteps();
    analysis.steps[1].substituted = "σz = √(50,4² + (1,565·43,19)²)";
    const std::vector<ReportParagraph> second = AnalysisReportParagraphs(analysis);
    ShowParagraphs(document, first, second);
    const QTextBlock changed = document.findBlockByNumber(1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_GE(changes[0].first, changed.position());
    EXPECT_LE(changes[0].second, changed.position() + changed.length());
    EXPECT_TRUE(document.toPlainText().contains("σz = √50,4²"));

    // Stopped after the first step, then whole again.
    analysis.steps.pop_back();
    const std::vector<ReportParagraph> stopped =
        StoppedAnalysisParagraphs(analysis, "Floating point overflow");
    using Paragraphs = std::vector<ReportParagraph>;
    for (const auto& [shown, next] : std::vector<std::pair<const Paragraphs*, const Paragraphs*>>{
             {&second, &stopped}, {&stopped, &first}}) {
        ShowParagraphs(document, *shown, *next);
        QTextDocument fresh;
        ShowParagraphs(fresh, {}, *next);
        EXPECT_EQ(document.toPlainText(), fresh.toPlainText());
        ASSERT_EQ(document.blockCount(), fresh.blockCount());
        for (int k = 0; k < fresh.blockCount(); ++k)
            EXPECT_EQ(document.findBlockByNumber(k).blockFormat(),
                      fresh.findBlockByNumber(k).blockFormat());
    }
}

} // namespace
} // namespace screwjack::report
