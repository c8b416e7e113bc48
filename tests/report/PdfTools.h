#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace sample {

// poppler-utils on a printed PDF.
int PdfPageCount(const QString& pdf);
QString PdfTitle(const QString& pdf);
// The text of one page (1-based), or of all pages for page 0, as non-empty trimmed lines.
QStringList PdfTextLines(const QString& pdf, int page = 0);
// A field of pdfinfo's document information ("Author", "Subject", "Creator").
QString PdfInfo(const QString& pdf, const QString& field);
// The texts of one property of the document's XMP metadata (pdfinfo -meta), by its qualified name
// ("dc:creator", "dc:description", "xmp:CreatorTool"): each item of a list or alternative, or the
// property's own text; empty when the PDF has no such property.
QStringList PdfMetadata(const QString& pdf, const QString& property);
// How many raster images the PDF draws (pdfimages -list).
int PdfImageCount(const QString& pdf);
// The bounding boxes of the words on one page (the first unless given), in points: {xMin, yMin,
// xMax, yMax}.
struct WordBox {
    QString word;
    double xMin, yMin, xMax, yMax;
};
std::vector<WordBox> PdfWordBoxes(const QString& pdf, int page = 1);
double PdfPageWidth(const QString& pdf);
// The first page drawn without anti-aliasing, so text pixels keep their exact colour.
QImage PdfFirstPageImage(const QString& pdf);
// A rectangle of a page (1-based; in points from the page's top left) drawn at dpi.
QImage PdfPageArea(const QString& pdf, int page, const QRectF& area, int dpi);
// How many pixels of the image have exactly this colour (0xRRGGBB).
int PixelsOfColour(const QImage& image, QRgb rgb);

} // namespace sample
