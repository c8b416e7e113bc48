// The calculation document as a PDF, read back with poppler: the title block, the three columns
// on every page, rows never split, no text twice, page numbers, margins, the document
// information and a chart drawn as vector graphics.
#include "CalculationDocument.h"
#include "PdfTools.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace screwjack::report;

namespace {

constexpr int kRows = 40;
constexpr double kMarginPoints = 20 / 25.4 * 72; // 20 mm
constexpr double kA4Width = 595.28, kA4Height = 841.89;

// Row k: one word per cell to find it by ("danek", "krokk", "koniec-k", "wynikk"); the
// calculation has more lines the higher k is, so rows of several heights fall on page breaks.
CalculationDocument SampleDocument() {
    CalculationDocument document;
    document.title = QStringLiteral("Obliczenia próbne");
    document.designName = QStringLiteral("podnośnik-7");
    document.author = QStringLiteral("Jan Kowalski");
    document.when = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    document.inputs = {{QStringLiteral("Udźwig Q"), QStringLiteral("20 kN")},
                       {QStringLiteral("Skok P"), QStringLiteral("5 mm")}};
    for (int k = 1; k <= kRows; ++k) {
        QString working = QStringLiteral("<b>krok%1</b>").arg(k);
        for (int line = 0; line < k % 7; ++line)
            working += QStringLiteral("<br>linia");
        working += QStringLiteral("<br>koniec-%1").arg(k);
        document.rows.push_back(
            {QStringLiteral("dane%1").arg(k), working, QStringLiteral("wynik%1").arg(k)});
    }
    document.closingHtml = QStringLiteral("<b>werdykt</b>");
    document.chart = [](QPainter& painter, const QRectF& target) {
        painter.setPen(QPen(Qt::blue, 10));
        painter.drawEllipse(target);
        painter.drawText(target, Qt::AlignCenter, QStringLiteral("wykres"));
    };
    document.font = QFont(QStringLiteral("DejaVu Sans"));
    return document;
}

PdfDocumentInfo SampleInfo() {
    return {QStringLiteral("Obliczenia próbne: podnośnik-7"), QStringLiteral("Jan Kowalski"),
            QStringLiteral("Wszystkie warunki spełnione."), QStringLiteral("screwjack")};
}

class CalculationPdfTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        pdf_ = folder_.filePath("obliczenia.pdf");
        const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        QFile file(pdf_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CalculationPdf(SampleDocument(), page, 1200, SampleInfo()));
    }
    QTemporaryDir folder_;
    QString pdf_;
};

TEST_F(CalculationPdfTest, EveryRowIsWholeOnOnePageAndEveryWordIsThereOnce) {
    const int pages = sample::PdfPageCount(pdf_);
    ASSERT_GE(pages, 3);
    std::map<QString, int> pageOf; // a word of the rows → its page
    std::map<QString, int> count;
    for (int page = 1; page <= pages; ++page) {
        for (const sample::WordBox& box : sample::PdfWordBoxes(pdf_, page)) {
            ++count[box.word];
            pageOf[box.word] = page;
            // Inside the 20 mm margins.
            EXPECT_GE(box.xMin, kMarginPoints - 0.5) << box.word.toStdString();
            EXPECT_LE(box.xMax, kA4Width - kMarginPoints + 0.5) << box.word.toStdString();
            EXPECT_GE(box.yMin, kMarginPoints - 0.5) << box.word.toStdString();
            EXPECT_LE(box.yMax, kA4Height - kMarginPoints + 0.5) << box.word.toStdString();
        }
        // Each page's foot, and the columns' heading in order from left to right.
        const QStringList lines = sample::PdfTextLines(pdf_, page);
        EXPECT_TRUE(lines.contains(QStringLiteral("strona %1 z %2").arg(page).arg(pages))) << page;
        const std::vector<sample::WordBox> words = sample::PdfWordBoxes(pdf_, page);
        const auto x = [&](const char* word) {
            for (const sample::WordBox& box : words)
                if (box.word == QLatin1String(word)) return box.xMin;
            return -1.0;
        };
        if (page < pages) {
            EXPECT_LT(x("Dane"), x("Obliczenia")) << page;
            EXPECT_LT(x("Obliczenia"), x("Wyniki")) << page;
            EXPECT_GE(x("Dane"), 0) << page;
        }
    }
    for (int k = 1; k <= kRows; ++k) {
        const QString given = QStringLiteral("dane%1").arg(k);
        const QString first = QStringLiteral("krok%1").arg(k);
        const QString last = QStringLiteral("koniec-%1").arg(k);
        const QString result = QStringLiteral("wynik%1").arg(k);
        for (const QString& word : {given, first, last, result})
            EXPECT_EQ(count[word], 1) << word.toStdString();
        EXPECT_EQ(pageOf[first], pageOf[given]) << k;
        EXPECT_EQ(pageOf[first], pageOf[last]) << k;
        EXPECT_EQ(pageOf[first], pageOf[result]) << k;
    }
    EXPECT_EQ(count["werdykt"], 1);
}

TEST_F(CalculationPdfTest, TitleBlockAndDocumentInformation) {
    const QStringList lines = sample::PdfTextLines(pdf_, 1);
    EXPECT_EQ(lines.first(), "Obliczenia próbne");
    const QString text = lines.join('\n');
    // The title block's captions and values stand in two columns.
    for (const char* expected : {"Projekt:", "podnośnik-7", "Autor:", "Jan Kowalski",
                                 "Data:", "01.03.2026, 09:30", "Udźwig Q", "20 kN"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    EXPECT_EQ(sample::PdfTitle(pdf_), "Obliczenia próbne: podnośnik-7");
    EXPECT_EQ(sample::PdfInfo(pdf_, "Creator"), "screwjack");
    // Author and subject are the XMP metadata's, as are title and creator again.
    EXPECT_EQ(sample::PdfMetadata(pdf_, "dc:creator"), QStringList{"Jan Kowalski"});
    EXPECT_EQ(sample::PdfMetadata(pdf_, "dc:description"),
              QStringList{"Wszystkie warunki spełnione."});
    EXPECT_EQ(sample::PdfMetadata(pdf_, "dc:title"), QStringList{"Obliczenia próbne: podnośnik-7"});
    EXPECT_EQ(sample::PdfMetadata(pdf_, "xmp:CreatorTool"), QStringList{"screwjack"});
    EXPECT_NEAR(sample::PdfPageWidth(pdf_), kA4Width, 0.5);
}

// Texts with XML's own characters reach the metadata as typed; an empty author is left out.
struct InfoCase {
    const char* name;
    const char* author;
    const char* subject;
};

class CalculationPdfInfoTest : public testing::TestWithParam<InfoCase> {};

TEST_P(CalculationPdfInfoTest, AuthorAndSubjectReachTheMetadataAsTyped) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("informacje.pdf");
    CalculationDocument document;
    document.title = QStringLiteral("Obliczenia");
    document.rows.push_back({"dane", "krok", "wynik"});
    const PdfDocumentInfo info{QStringLiteral("Tytuł & <podtytuł>"),
                               QString::fromUtf8(GetParam().author),
                               QString::fromUtf8(GetParam().subject), QStringLiteral("screwjack")};
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(CalculationPdf(document, page, 300, info));
    file.close();

    const QString author = QString::fromUtf8(GetParam().author);
    EXPECT_EQ(sample::PdfMetadata(path, "dc:creator"),
              author.isEmpty() ? QStringList() : QStringList{author});
    EXPECT_EQ(sample::PdfMetadata(path, "dc:description"),
              QStringList{QString::fromUtf8(GetParam().subject)});
    EXPECT_EQ(sample::PdfMetadata(path, "dc:title"), QStringList{"Tytuł & <podtytuł>"});
    EXPECT_EQ(sample::PdfTitle(path), "Tytuł & <podtytuł>");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CalculationPdfInfoTest,
    testing::Values(InfoCase{"markup", "Kowalski & Syn <biuro>",
                             "σ < kg i \"p\" ≤ pdop: niespełnione"},
                    InfoCase{"noAuthor", "", "Pole Q: «1,,5» nie jest liczbą."},
                    InfoCase{"cdataEnd", "Zofia Żółć ]]> <!-- -->", "a'b & c"}),
    [](const testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

TEST_F(CalculationPdfTest, ChartIsVectorGraphicsAtTheTextWidth) {
    EXPECT_EQ(sample::PdfImageCount(pdf_), 0);
    const int last = sample::PdfPageCount(pdf_);
    const QStringList lines = sample::PdfTextLines(pdf_, last);
    EXPECT_TRUE(lines.contains("wykres"));
    // The ellipse's leftmost and rightmost blue pixels lie at the margins.
    QTemporaryDir images;
    const QString prefix = images.filePath("page");
    QProcess::execute("pdftoppm", {"-r", "72", "-f", QString::number(last), "-l",
                                   QString::number(last), "-singlefile", "-png", pdf_, prefix});
    const QImage page(prefix + ".png");
    ASSERT_FALSE(page.isNull());
    int left = page.width(), right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            if (pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_NEAR(left, kMarginPoints, 6);
    EXPECT_NEAR(right, kA4Width - kMarginPoints, 6);
}

} // namespace
