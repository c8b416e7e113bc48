#include "DesignInputs.h"

#include "Fields.h"
#include "MainWindowLayout.h"

namespace screwjack::ui {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString WithUnit(const QString& text, const QString& unit) {
    return unit.isEmpty() ? text : text + QStringLiteral(" ") + unit;
}

// "Udźwig Q [kN]:" → "Udźwig Q".
QString CaptionWithoutUnit(QString caption) {
    caption.chop(caption.endsWith(u':') ? 1 : 0);
    const qsizetype bracket = caption.indexOf(QStringLiteral(" ["));
    if (bracket >= 0) caption.truncate(bracket);
    return caption;
}

} // namespace

std::vector<DesignInput> FieldInputs(const FieldSource& fields) {
    std::vector<DesignInput> inputs;
    for (const ui::FieldPlace& place : ui::kFieldPlaces) {
        QString caption = CaptionWithoutUnit(Text(Field(place.field).label));
        const QString symbol = place.field == FieldName::ThreadFriction
                                   ? QStringLiteral("μ")
                                   : Text(Field(place.field).symbol);
        if (!caption.endsWith(symbol)) caption += QStringLiteral(" ") + symbol;
        inputs.push_back({caption, symbol,
                          WithUnit(QString::fromStdString(fields.FieldText(place.field)),
                                   Text(Field(place.field).unit))});
    }
    return inputs;
}

std::vector<DesignInput> ParameterInputs(const AnalysisParameterTexts& texts) {
    std::vector<DesignInput> inputs;
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        QString caption = Text(info.label);
        if (!caption.isEmpty()) caption[0] = caption[0].toUpper();
        // A material is a name from its table: no symbol of its own.
        if (ParameterChoices(info.parameter).empty())
            caption += QStringLiteral(" ") + Text(info.symbol);
        // Left empty, the parameter follows its rule (the nut pair's allowables, lf's formula).
        const std::string& text = texts.Text(info.parameter);
        inputs.push_back({caption, Text(info.symbol),
                          text.empty() ? QStringLiteral("wg reguły")
                                       : WithUnit(QString::fromStdString(text), Text(info.unit))});
    }
    return inputs;
}

} // namespace screwjack::ui
