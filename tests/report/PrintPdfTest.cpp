#include "Fonts.h"
#include "JackDesign.h"
#include "PdfTools.h"
#include "ReportPrinting.h"
#include "ReportView.h"
#include "SampleReport.h"

#include <QFile>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace screwjack::report;
using namespace screwjack::ui;

namespace {

const QString kJobTitle = QStringLiteral("Podnośnik");

// The same printing code as a print job, with a PDF file in place of the printer. The report
// view has the program's font, as in the main window.
class PdfPrintTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { reportFamily_ = SetUpFonts(DefaultFontFolder()); }
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_EQ(reportFamily_, "Tahoma") << "the program's font is missing: run scripts/setup.sh";
        view_.setFont(DialogFont());
    }

    QString Print(const QTextDocument& report,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait) {
        const QString pdf = folder_.filePath("report.pdf");
        const QPageLayout page(QPageSize(QPageSize::A4), orientation, QMarginsF());
        QFile file(pdf);
        if (!file.open(QIODevice::WriteOnly)) return QString();
        file.write(ReportPdf(report, page, 1200, kJobTitle));
        return pdf;
    }

    static QStringList Lines(const QTextDocument& report) {
        QStringList lines;
        for (QTextBlock block = report.firstBlock(); block.isValid(); block = block.next())
            if (!block.text().trimmed().isEmpty()) lines << block.text().trimmed();
        return lines;
    }

    static inline QString reportFamily_;
    QTemporaryDir folder_;
    ReportView view_;
};

TEST_F(PdfPrintTest, SampleReportIsOnePageTitledWithTheJobTitle) {
    sample::FillSampleReport(view_);
    const QString pdf = Print(*view_.document());

    EXPECT_EQ(sample::PdfPageCount(pdf), 1);
    EXPECT_EQ(sample::PdfTitle(pdf), kJobTitle);
    EXPECT_EQ(sample::PdfTextLines(pdf), Lines(*view_.document()));
}

TEST_F(PdfPrintTest, TextStartsAtTheCornerOfThePrintableArea) {
    sample::FillSampleReport(view_);
    const std::vector<sample::WordBox> words = sample::PdfWordBoxes(Print(*view_.document()));
    ASSERT_FALSE(words.empty());
    // A PDF page is printable to its edges: no margins are added around the text.
    EXPECT_LT(words.front().xMin, 2.0);
    EXPECT_LT(words.front().yMin, 5.0);
}

TEST_F(PdfPrintTest, LinesWrapAtThePrintableWidth) {
    QString longLine;
    for (int i = 1; i <= 60; ++i)
        longLine += QStringLiteral("słowo%1 ").arg(i, 2, 10, QChar('0'));
    view_.AddLine(longLine.trimmed().toStdString());

    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QString pdf = Print(*view_.document(), orientation);
        const std::vector<sample::WordBox> words = sample::PdfWordBoxes(pdf);
        ASSERT_EQ(words.size(), 60u);
        double widest = 0;
        for (const auto& word : words)
            widest = std::max(widest, word.xMax);
        const double pageWidth = sample::PdfPageWidth(pdf);
        EXPECT_LE(widest, pageWidth);
        EXPECT_GT(widest, pageWidth * 0.8); // wrapped at the page, not at the view
        EXPECT_EQ(sample::PdfTextLines(pdf).join(' '), longLine.trimmed());
        EXPECT_GT(sample::PdfTextLines(pdf).size(), 1);
    }
}

TEST_F(PdfPrintTest, LongReportGoesOnOverPagesWithEveryLineWhole) {
    for (int run = 0; run < 6; ++run)
        sample::FillSampleReport(view_);
    const QString pdf = Print(*view_.document());

    const int pages = sample::PdfPageCount(pdf);
    EXPECT_GE(pages, 3);
    QStringList printed;
    for (int page = 1; page <= pages; ++page) {
        const QStringList onPage = sample::PdfTextLines(pdf, page);
        EXPECT_GT(onPage.size(), page < pages ? 40 : 0) << "page " << page;
        printed << onPage;
    }
    EXPECT_EQ(printed, Lines(*view_.document()));
}

// Seven default runs fill two A4 pages to the last line in the program's font; the closing line
// break of the report must not add a blank page.
TEST_F(PdfPrintTest, LinesFillingWholePagesGiveNoBlankPage) {
    for (const auto& [runs, pages] : {std::pair{7, 2}, std::pair{14, 4}}) {
        view_.ClearReport();
        for (int run = 0; run < runs; ++run)
            screwjack::CheckJackDesign(sample::SampleFields(), view_);
        const QString pdf = Print(*view_.document());
        ASSERT_EQ(sample::PdfPageCount(pdf), pages) << runs << " runs";
        EXPECT_EQ(sample::PdfTextLines(pdf, pages).last(), "Gwint został prawidłowo dobrany!");
        // One more line does need another page.
        view_.AddLine("Jeszcze jedna linia");
        EXPECT_EQ(sample::PdfPageCount(Print(*view_.document())), pages + 1) << runs << " runs";
    }
}

TEST_F(PdfPrintTest, EmptyReportIsOneBlankPage) {
    const QString pdf = Print(*view_.document());
    EXPECT_EQ(sample::PdfPageCount(pdf), 1);
    EXPECT_EQ(sample::PdfTextLines(pdf), QStringList());
}

TEST_F(PdfPrintTest, LinesKeepTheirColours) {
    sample::FillSampleReport(view_);
    const QImage page = sample::PdfFirstPageImage(Print(*view_.document()));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(sample::PixelsOfColour(page, 0x000000), 100);
    EXPECT_GT(sample::PixelsOfColour(page, 0x008000), 100);
    EXPECT_GT(sample::PixelsOfColour(page, 0xFF0000), 100);
}

} // namespace
