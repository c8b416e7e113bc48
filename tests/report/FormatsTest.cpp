#include "PlainTextFormat.h"
#include "ReportView.h"
#include "RtfFormat.h"
#include "SampleReport.h"
#include "UnrtfReader.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <ostream>

using namespace screwjack::report;

using sample::ColouredLine;

namespace {

// A document as typed: "\n" starts a new block, everything else (U+2028 too) is text.
std::unique_ptr<QTextDocument> TypedDocument(const QString& text) {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor(document.get()).insertText(text);
    return document;
}

class SampleReportTest : public testing::Test {
  protected:
    void SetUp() override { sample::FillSampleReport(view_); }
    QTextDocument& Report() { return *view_.document(); }

    ReportView view_;
};

TEST_F(SampleReportTest, PlainTextIsTheGoldenFile) {
    EXPECT_EQ(ReportPlainText(Report()),
              sample::ReadFileBytes(sample::TestDataPath("sample-report.txt")));
}

TEST_F(SampleReportTest, RtfIsTheGoldenFile) {
    EXPECT_EQ(ReportRtf(Report()),
              sample::ReadFileBytes(sample::TestDataPath("sample-report.rtf")));
}

TEST_F(SampleReportTest, UnrtfReadsBackTheTextAndColours) {
    const std::vector<ColouredLine> readBack = sample::ReadRtfWithUnrtf(ReportRtf(Report()));
    EXPECT_EQ(readBack, sample::ColouredLines(Report()));

    ASSERT_EQ(readBack.size(), 29u);
    const auto onlyRun = [&](std::size_t line) { return readBack[line].at(0); };
    EXPECT_EQ(onlyRun(1),
              (sample::ColouredRun{QStringLiteral("Długość swobodna śruby: 390 mm"), ""}));
    EXPECT_EQ(onlyRun(4).colour, "#008000");
    EXPECT_EQ(onlyRun(28),
              (sample::ColouredRun{QStringLiteral("Smukłość śruby jest za mała lub zbyt "
                                                  "wielka (100-150). Zmień wymiary śruby."),
                                   "#ff0000"}));
}

TEST_F(SampleReportTest, TypedTextComesBackAsTextInItsColour) {
    // Typed after the last line, in the red the caret has there, with RTF's own syntax in it.
    const QString typed = QStringLiteral(
        "Uwaga: C:\\raport\\{nowy}\\par }{\\rtf1\\b pogrubione} \\'b3 \\u1046? Żółw € Ж");
    sample::TypeAtEnd(Report(), typed);
    const QByteArray rtf = ReportRtf(Report());

    const std::vector<ColouredLine> readBack = sample::ReadRtfWithUnrtf(rtf);
    EXPECT_EQ(readBack, sample::ColouredLines(Report()));
    ASSERT_EQ(readBack.size(), 30u);
    EXPECT_EQ(readBack.back(), (ColouredLine{{typed, "#ff0000"}}));
    // Still one document: the typed braces did not close it early.
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
}

TEST(EmptyReport, IsAnEmptyTextFileAndAnRtfDocumentWithNoText) {
    QTextDocument empty;
    EXPECT_EQ(ReportPlainText(empty), QByteArray());

    const QByteArray rtf = ReportRtf(empty);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
    EXPECT_EQ(sample::ReadRtfWithUnrtf(rtf), std::vector<ColouredLine>());
}

struct TextCase {
    const char* name;
    const char16_t* typed;
    const char* plainText; // Windows-1250, CR LF
    const char* rtfBody;   // what the RTF holds between its header and its closing brace
};

void PrintTo(const TextCase& textCase, std::ostream* out) {
    *out << textCase.name;
}

class TextCaseTest : public testing::TestWithParam<TextCase> {};

const TextCase kTextCases[] = {
    {"closing_break_ends_no_line", u"a\nb\n", "a\r\nb\r\n", "a\\par\r\nb\\par\r\n"},
    {"text_typed_at_the_end", u"a\nb", "a\r\nb\r\n", "a\\par\r\nb"},
    {"one_empty_line", u"\n", "\r\n", "\\par\r\n"},
    {"empty_lines_kept", u"a\n\n\nb\n", "a\r\n\r\n\r\nb\r\n",
     "a\\par\r\n\\par\r\n\\par\r\nb\\par\r\n"},
    {"polish_letters", u"zażółć gęślą jaźń ZAŻÓŁĆ\n",
     "za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 ZA\xaf\xd3\xa3\xc6\r\n",
     "za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1 ZA\\'af\\'d3\\'a3\\'c6\\par\r\n"},
    {"euro_sign_is_in_the_code_page", u"5 €\n", "5 \x80\r\n", "5 \\'80\\par\r\n"},
    {"missing_from_the_code_page", u"Ж ü ß 😀\n", "? \xfc \xdf ?\r\n",
     "\\u1046? \\'fc \\'df \\u-10179?\\u-8704?\\par\r\n"},
    {"rtf_syntax_is_text", u"\\par {x} \\\\\n", "\\par {x} \\\\\r\n",
     "\\\\par \\{x\\} \\\\\\\\\\par\r\n"},
    {"line_break_inside_a_line", u"a\u2028b\n", "a\r\nb\r\n", "a\\line b\\par\r\n"},
    {"tab_and_no_break_space", u"a\tb\u00a0c\n",
     "a\tb\xa0"
     "c\r\n",
     "a\\tab b\\'a0c\\par\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextCaseTest, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TextCaseTest, PlainText) {
    const auto document = TypedDocument(QString::fromUtf16(GetParam().typed));
    EXPECT_EQ(ReportPlainText(*document), QByteArray(GetParam().plainText));
}

TEST_P(TextCaseTest, RtfBody) {
    const auto document = TypedDocument(QString::fromUtf16(GetParam().typed));
    const QByteArray rtf = ReportRtf(*document);
    const QByteArray header = "\\f0\\fs20 ";
    const qsizetype bodyStart = rtf.indexOf(header) + header.size();
    ASSERT_TRUE(rtf.endsWith("}\r\n"));
    EXPECT_EQ(rtf.mid(bodyStart, rtf.size() - 3 - bodyStart), QByteArray(GetParam().rtfBody));
}

TEST(RtfColours, RunsSwitchColourAndOtherColoursJoinTheTable) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat green, red, blue;
    green.setForeground(QColor(0, 128, 0));
    red.setForeground(QColor(255, 0, 0));
    blue.setForeground(QColor(0, 0, 255));
    cursor.insertText(QStringLiteral("domyślny "));
    cursor.insertText(QStringLiteral("zielony "), green);
    cursor.insertText(QStringLiteral("niebieski "), blue);
    cursor.insertText(QStringLiteral("czerwony"), red);
    cursor.insertText(QStringLiteral("\n"), QTextCharFormat());

    const QByteArray rtf = ReportRtf(document);
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red0\\green128\\blue0;\\red255\\green0\\blue0;"
                             "\\red0\\green0\\blue255;}"));
    EXPECT_TRUE(rtf.contains("domy\\'9clny \\cf1 zielony \\cf3 niebieski \\cf2 czerwony\\par"));
    EXPECT_EQ(sample::ReadRtfWithUnrtf(rtf),
              (std::vector<ColouredLine>{{{QStringLiteral("domyślny "), ""},
                                          {QStringLiteral("zielony "), "#008000"},
                                          {QStringLiteral("niebieski "), "#0000ff"},
                                          {QStringLiteral("czerwony"), "#ff0000"}}}));
}

} // namespace
