#include "SampleReport.h"

#include "JackDesign.h"
#include "ReportView.h"

#include <QColor>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <stdexcept>

using namespace screwjack::report;

namespace sample {

SampleFields::SampleFields(std::map<screwjack::FieldName, std::string> changed)
    : changed_(std::move(changed)) {}

std::string SampleFields::FieldText(screwjack::FieldName name) const {
    const auto found = changed_.find(name);
    return found != changed_.end() ? found->second
                                   : std::string(screwjack::Field(name).defaultText);
}

void FillSampleReport(ReportView& view) {
    screwjack::CheckJackDesign(SampleFields(), view);
    screwjack::CheckJackDesign(SampleFields({{screwjack::FieldName::LiftHeight, "234,375"}}), view);
}

void TypeAtEnd(QTextDocument& document, const QString& text) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void PrintTo(const ColouredRun& run, std::ostream* out) {
    *out << '"' << run.text.toStdString() << "\" in "
         << (run.colour.isEmpty() ? "default" : run.colour.toStdString());
}

namespace {

QString ColourName(const QTextCharFormat& format) {
    if (!format.hasProperty(QTextFormat::ForegroundBrush) ||
        format.foreground().style() == Qt::NoBrush)
        return {};
    const QColor colour = format.foreground().color();
    return colour == QColor(Qt::black) ? QString() : colour.name();
}

void AddRun(ColouredLine& line, const QString& text, const QString& colour) {
    if (text.isEmpty()) return;
    if (!line.empty() && line.back().colour == colour)
        line.back().text += text;
    else
        line.push_back({text, colour});
}

} // namespace

std::vector<ColouredLine> ColouredLines(const QTextDocument& document) {
    std::vector<ColouredLine> lines;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        lines.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString colour = ColourName(fragment.charFormat());
            const QStringList parts = fragment.text().split(QChar::LineSeparator);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (i > 0) lines.emplace_back();
                AddRun(lines.back(), QString(parts[i]).replace(QChar::Nbsp, u' '), colour);
            }
        }
    }
    // HTML readers turn the source's line ends into blanks: a run of blanks ends no line.
    for (ColouredLine& line : lines)
        while (!line.empty() && line.back().text.trimmed().isEmpty())
            line.pop_back();
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

QString TestDataPath(const QString& name) {
    return QStringLiteral(SCREWJACK_REPORT_TEST_DATA "/") + name;
}

} // namespace sample
