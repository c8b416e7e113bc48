#pragma once

#include "FieldSource.h"

#include <QString>

#include <map>
#include <ostream>
#include <string>
#include <vector>

class QTextDocument;

namespace screwjack::report {
class ReportView;
}

namespace sample {

// The window's default field texts, some replaced.
class SampleFields : public screwjack::FieldSource {
  public:
    explicit SampleFields(std::map<screwjack::FieldName, std::string> changed = {});
    std::string FieldText(screwjack::FieldName name) const override;

  private:
    std::map<screwjack::FieldName, std::string> changed_;
};

// "Oblicz" with the default fields, then with h = 234,375 (a slenderness of exactly 100): lines
// in the default colour, green and red, with Polish letters, as the real view holds them.
void FillSampleReport(screwjack::report::ReportView& view);

// Text typed at the very end of the report, in the format the caret has there.
void TypeAtEnd(QTextDocument& document, const QString& text);

// A run of text in one colour; colour "" is the default text colour.
struct ColouredRun {
    QString text;
    QString colour;
    friend bool operator==(const ColouredRun&, const ColouredRun&) = default;
};
using ColouredLine = std::vector<ColouredRun>;
void PrintTo(const ColouredRun& run, std::ostream* out);

// The document's lines (blocks, and line breaks inside them) as coloured runs, adjacent runs of
// one colour joined. Black counts as the default colour, the way RTF readers show it, and
// runs of blanks at the end of a line and trailing empty lines are left out.
std::vector<ColouredLine> ColouredLines(const QTextDocument& document);

QByteArray ReadFileBytes(const QString& path);
QString TestDataPath(const QString& name); // a file of tests/report/golden

} // namespace sample
