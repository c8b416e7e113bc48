#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtMath>

#include <stdexcept>

namespace sample {

namespace {

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

QString PdfInfoField(const QString& pdf, const QString& field) {
    const QString info = QString::fromUtf8(Run("pdfinfo", {"-enc", "UTF-8", pdf}));
    const QRegularExpression line("^" + field + ":\\s*(.*)$", QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

} // namespace

int PdfPageCount(const QString& pdf) {
    return PdfInfoField(pdf, "Pages").toInt();
}

QString PdfTitle(const QString& pdf) {
    return PdfInfoField(pdf, "Title");
}

double PdfPageWidth(const QString& pdf) {
    // "Page size:      595.2 x 841.68 pts (A4)"
    return PdfInfoField(pdf, "Page size").section(' ', 0, 0).toDouble();
}

QStringList PdfTextLines(const QString& pdf, int page) {
    QStringList arguments{"-enc", "UTF-8"};
    if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    arguments << pdf << "-";
    QStringList lines;
    for (const QString& line : QString::fromUtf8(Run("pdftotext", arguments)).split('\n')) {
        const QString trimmed = QString(line).remove(QChar('\f')).trimmed();
        if (!trimmed.isEmpty()) lines << trimmed;
    }
    return lines;
}

QString PdfInfo(const QString& pdf, const QString& field) {
    return PdfInfoField(pdf, field);
}

QStringList PdfMetadata(const QString& pdf, const QString& property) {
    QXmlStreamReader xml(Run("pdfinfo", {"-meta", pdf}));
    QStringList texts;
    QString text;  // of the element being read, which one token need not hold whole
    int depth = 0; // inside the property: 1 at its own level, more within its items
    const auto flush = [&] {
        if (depth > 0 && !text.trimmed().isEmpty()) texts << text;
        text.clear();
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            flush();
            if (depth > 0)
                ++depth;
            else if (xml.qualifiedName() == property)
                depth = 1;
            break;
        case QXmlStreamReader::EndElement:
            flush();
            if (depth > 0) --depth;
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        throw std::runtime_error("XMP metadata of " + pdf.toStdString() +
                                 " is no XML: " + xml.errorString().toStdString());
    return texts;
}

int PdfImageCount(const QString& pdf) {
    // Two heading lines, then one line per image.
    const QStringList lines =
        QString::fromUtf8(Run("pdfimages", {"-list", pdf})).split('\n', Qt::SkipEmptyParts);
    return int(lines.size()) - 2;
}

std::vector<WordBox> PdfWordBoxes(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const QString html =
        QString::fromUtf8(Run("pdftotext", {"-bbox", "-f", number, "-l", number, pdf, "-"}));
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<WordBox> boxes;
    for (const auto& match : word.globalMatch(html))
        boxes.push_back({match.captured(5), match.captured(1).toDouble(),
                         match.captured(2).toDouble(), match.captured(3).toDouble(),
                         match.captured(4).toDouble()});
    return boxes;
}

QImage PdfFirstPageImage(const QString& pdf) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath("page");
    Run("pdftoppm", {"-r", "100", "-aa", "no", "-aaVector", "no", "-f", "1", "-l", "1",
                     "-singlefile", "-png", pdf, prefix});
    return QImage(prefix + ".png");
}

QImage PdfPageArea(const QString& pdf, int page, const QRectF& area, int dpi) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath("area");
    const QRect pixels(qFloor(area.left() * dpi / 72), qFloor(area.top() * dpi / 72),
                       qCeil(area.width() * dpi / 72), qCeil(area.height() * dpi / 72));
    Run("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                     QString::number(page), "-x", QString::number(pixels.x()), "-y",
                     QString::number(pixels.y()), "-W", QString::number(pixels.width()), "-H",
                     QString::number(pixels.height()), "-singlefile", "-png", pdf, prefix});
    return QImage(prefix + ".png");
}

int PixelsOfColour(const QImage& image, QRgb rgb) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == rgb;
    return count;
}

} // namespace sample
