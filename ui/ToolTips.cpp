#include "ToolTips.h"

#include "AnalysisNumber.h"
#include "JackDesign.h"

#include <QStringList>

namespace screwjack::ui {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QString WithUnit(const QString& number, std::string_view unit) {
    return unit.empty() ? number : number + QStringLiteral(" ") + Text(unit);
}

QString UnitLine(std::string_view unit) {
    return unit.empty() ? QStringLiteral("Liczba bez jednostki")
                        : QStringLiteral("Jednostka: ") + Text(unit);
}

QString ReadersLine(unsigned readBy) {
    QStringList readers;
    if (readBy & kReadByCheck) readers << QStringLiteral("„Oblicz”");
    if (readBy & kReadByEstimate) readers << QStringLiteral("„Oblicz wstępne wymiary”");
    if (readBy & kReadByFullAnalysis) readers << QStringLiteral("pełna analiza");
    return (readers.size() == 1 ? QStringLiteral("Czyta: ") : QStringLiteral("Czytają: ")) +
           readers.join(QStringLiteral(", "));
}

} // namespace

QString FieldToolTip(const FieldInfo& field) {
    QStringList lines{Capitalised(Text(field.meaning)), UnitLine(field.unit),
                      QStringLiteral("Domyślnie: ") + WithUnit(Text(field.defaultText), field.unit),
                      ReadersLine(field.readBy)};
    if (field.name == FieldName::ThreadFriction) {
        lines << QStringLiteral("„Oblicz” przyjmuje kąt tarcia %1°%2′ i tego pola nie czyta")
                     .arg(kFrictionAngleDegrees)
                     .arg(kFrictionAngleMinutes);
    }
    return lines.join(u'\n');
}

QString ParameterToolTip(const AnalysisParameterInfo& parameter) {
    // A material is a name from its table: no symbol, unit or range.
    const bool named = !ParameterChoices(parameter.parameter).empty();
    // An empty default is a rule, which the source line states.
    QString defaultLine =
        QStringLiteral("Domyślnie: ") +
        (parameter.defaultText.empty() ? QStringLiteral("puste (reguła jak w źródle)")
                                       : WithUnit(Text(parameter.defaultText), parameter.unit));
    if (!named) {
        defaultLine +=
            QStringLiteral(", zakres %1–%2")
                .arg(Text(FormatAnalysisNumber(parameter.minimum)),
                     WithUnit(Text(FormatAnalysisNumber(parameter.maximum)), parameter.unit));
    }
    QString meaning = Capitalised(Text(parameter.label));
    if (!named) meaning += QStringLiteral(" ") + Text(parameter.symbol);
    QStringList lines{meaning};
    if (!named) lines << UnitLine(parameter.unit);
    lines << defaultLine << QStringLiteral("Źródło: ") + Text(parameter.source)
          << ReadersLine(kReadByFullAnalysis);
    return lines.join(u'\n');
}

} // namespace screwjack::ui
