#include "AnalysisInputFault.h"

#include "Numbers.h"

#include <QLineEdit>

#include <typeinfo>

namespace screwjack::ui {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool SameFailure(const Exception& a, const Exception& b) {
    return typeid(a) == typeid(b) && a.Message() == b.Message();
}

// Whether converting text as a real or as an integer fails as failure did.
bool TextFailsAs(const std::string& text, const Exception& failure) {
    for (const bool integer : {false, true}) {
        try {
            if (integer) {
                ParseInteger(text);
            } else {
                Store(ParseReal(text));
            }
        } catch (const Exception& own) {
            if (SameFailure(own, failure)) return true;
        }
    }
    return false;
}

// "«1,,5» nie jest liczbą", with a hint when a decimal point stands for the comma.
QString ConversionText(const QString& text, const Exception& failure) {
    if (text.trimmed().isEmpty()) return QStringLiteral("puste, wpisz liczbę");
    if (typeid(failure) != typeid(EConvertError))
        return QStringLiteral("«%1» wykracza poza zakres liczb").arg(text);
    const bool integer = Text(failure.Message()).contains(QStringLiteral("integer"));
    QString message = QStringLiteral("«%1» nie jest liczbą%2")
                          .arg(text, integer ? QStringLiteral(" całkowitą") : QString());
    if (text.contains(u'.')) {
        QString withComma = text;
        withComma.replace(u'.', u',');
        message +=
            integer ? QStringLiteral(" (bez części dziesiętnej)")
                    : QStringLiteral(" (część dziesiętną oddziela przecinek: %1)").arg(withComma);
    }
    return message;
}

QString FieldCaption(FieldName name) {
    // The formulas write the thread's friction coefficient μ.
    if (name == FieldName::ThreadFriction) return QStringLiteral("μ");
    return Text(Field(name).symbol);
}

} // namespace

std::string RecordingFieldSource::FieldText(FieldName name) const {
    lastRead_ = name;
    return fields_.FieldText(name);
}

std::optional<AnalysisInputFault> FindAnalysisInputFault(const Exception& failure,
                                                         const RecordingFieldSource& fields,
                                                         const AnalysisParameterTexts& parameters) {
    if (const std::optional<FieldName> field = fields.LastRead()) {
        const std::string text = fields.FieldText(*field);
        if (TextFailsAs(text, failure)) {
            return AnalysisInputFault{
                QStringLiteral("Pole %1: %2")
                    .arg(FieldCaption(*field),
                         ConversionText(QString::fromStdString(text), failure)),
                field, std::nullopt};
        }
    }
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        AnalysisParameterTexts alone;
        alone.Set(info.parameter, parameters.Text(info.parameter));
        try {
            ReadAnalysisParameters(alone);
        } catch (const Exception& own) {
            if (!SameFailure(own, failure)) continue;
            // A range or a material the table lacks is already told in Polish, naming it.
            const QString message =
                typeid(own) == typeid(EOutOfRange)
                    ? Text(own.Message())
                    : QStringLiteral("Parametr %1: %2")
                          .arg(Text(info.symbol),
                               ConversionText(QString::fromStdString(alone.Text(info.parameter)),
                                              own));
            return AnalysisInputFault{message, std::nullopt, info.parameter};
        }
    }
    return std::nullopt;
}

QString AnalysisFailureText(const Exception& failure, const FullAnalysis& analysis) {
    QString what;
    if (typeid(failure) == typeid(EZeroDivide)) {
        what = QStringLiteral("dzielenie przez zero");
    } else if (typeid(failure) == typeid(EInvalidOp)) {
        what = QStringLiteral("działanie nieoznaczone, np. 0/0");
    } else if (typeid(failure) == typeid(EOverflow)) {
        what = QStringLiteral("wynik poza zakresem liczb");
    } else {
        return Text(failure.Message());
    }
    const QString where = analysis.steps.empty() ? QStringLiteral("przed pierwszym krokiem")
                                                 : QStringLiteral("po kroku %1 (%2)")
                                                       .arg(analysis.steps.size())
                                                       .arg(Text(analysis.steps.back().label));
    return QStringLiteral("Obliczenia przerwane %1: %2 (%3)")
        .arg(where, what, Text(failure.Message()));
}

void MarkFaultyField(QLineEdit& edit, bool faulty) {
    const QString style =
        faulty ? QStringLiteral("QLineEdit { border: 2px solid #c80000; }") : QString();
    // Setting a style sheet polishes the field afresh, so only a change is set.
    if (edit.styleSheet() != style) edit.setStyleSheet(style);
}

} // namespace screwjack::ui
