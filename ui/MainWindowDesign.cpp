// The fields as a design, and what fills them: a design opened, or a row picked in the thread
// table.
#include "MainWindow.h"

#include "AnalysisParameters.h"
#include "AnalysisWindow.h"
#include "ThreadTable.h"

#include <QLineEdit>

using namespace screwjack;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

Design MainWindow::FieldsAsDesign() const {
    Design design;
    for (const FieldInfo& field : kFields)
        design.Text(field.name) = FieldText(field.name);
    design.parameters = Analysis()->ParameterTexts();
    return design;
}

namespace {

// "tekst pola „h” ma 40000 znaków, a pole mieści najwyżej 32767" when the text is longer than the
// box it goes into holds.
std::optional<std::string> TextDoesNotFit(const std::string& text, const QLineEdit& box,
                                          std::string_view what, std::string_view name) {
    const qsizetype length = Text(text).size();
    if (length <= box.maxLength()) return std::nullopt;
    return "tekst " + std::string(what) + " „" + std::string(name) + "” ma " +
           std::to_string(length) + " znaków, a pole mieści najwyżej " +
           std::to_string(box.maxLength());
}

} // namespace

std::optional<std::string> MainWindow::DesignDoesNotFit(const Design& design) const {
    for (const FieldInfo& field : kFields) {
        if (auto fault = TextDoesNotFit(design.Text(field.name), *FieldEdit(field.name), "pola",
                                        field.symbol))
            return fault;
    }
    // A choice (the screw's and the nut's material) is one of its table's, which the file's
    // reader makes sure of; it goes into a list, not a text box.
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        if (!ParameterChoices(info.parameter).empty()) continue;
        if (auto fault =
                TextDoesNotFit(design.parameters.Text(info.parameter),
                               *Analysis()->ParameterEdit(info.parameter), "parametru", info.key))
            return fault;
    }
    return std::nullopt;
}

void MainWindow::ShowDesign(const Design& design) {
    for (const FieldInfo& field : kFields)
        FieldEdit(field.name)->setText(Text(design.Text(field.name)));
    Analysis()->SetParameterTexts(design.parameters);
}

void MainWindow::TakeThreadRow(int row) {
    const ThreadRow& picked = kThreadTable.at(static_cast<std::size_t>(row));
    for (const FieldInfo& field : kFields) {
        if (const auto text = ThreadFieldText(picked, field.name))
            FieldEdit(field.name)->setText(Text(*text));
    }
}
