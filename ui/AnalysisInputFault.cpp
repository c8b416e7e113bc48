#include "AnalysisInputFault.h"

#include <QLineEdit>

#include <typeinfo>

namespace screwjack::ui {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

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
