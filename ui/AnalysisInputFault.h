#pragma once

#include "AnalysisParameters.h"
#include "Exceptions.h"
#include "FieldSource.h"
#include "FullAnalysis.h"

#include <QString>

#include <optional>

class QLineEdit;

namespace screwjack::ui {

// The input behind a failure of the full analysis, for the analysis window: which field or
// parameter holds the text that stopped it, and a Polish message naming it.
struct AnalysisInputFault {
    QString message;                                       // "Pole Q: «1,,5» nie jest liczbą"
    std::optional<screwjack::FieldName> field;             // a field of the main window, or
    std::optional<screwjack::AnalysisParameter> parameter; // a parameter of the analysis
};

// A field source that remembers the last field the analysis read: the fields are converted as
// they are read, so after a conversion error it names the field that failed.
class RecordingFieldSource : public screwjack::FieldSource {
  public:
    explicit RecordingFieldSource(const screwjack::FieldSource& fields) : fields_(fields) {}
    std::string FieldText(screwjack::FieldName name) const override;
    std::optional<screwjack::FieldName> LastRead() const { return lastRead_; }

  private:
    const screwjack::FieldSource& fields_;
    mutable std::optional<screwjack::FieldName> lastRead_;
};

// The field or parameter whose text failed as failure did: the last field read when its own
// text fails that way, else the first parameter that alone fails that way. Nothing for a failure
// of the arithmetic.
std::optional<AnalysisInputFault>
FindAnalysisInputFault(const screwjack::Exception& failure, const RecordingFieldSource& fields,
                       const screwjack::AnalysisParameterTexts& parameters);

// A failure of the arithmetic in Polish, naming the last step made: "Obliczenia przerwane po
// kroku 21 (Wymagana wysokość nakrętki): działanie nieoznaczone, np. 0/0 (Invalid floating point
// operation)". Any other failure gives its own message.
QString AnalysisFailureText(const screwjack::Exception& failure,
                            const screwjack::FullAnalysis& analysis);

// Frames a field whose text stopped the analysis in red, or takes the frame away; a field that
// is not faulty keeps its own look.
void MarkFaultyField(QLineEdit& edit, bool faulty);

} // namespace screwjack::ui
