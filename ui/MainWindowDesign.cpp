// The fields as a design, and what fills them: a design opened, or a row picked in the thread
// table.
#include "MainWindow.h"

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

std::optional<std::string> MainWindow::DesignDoesNotFit(const Design& design) const {
    for (const FieldInfo& field : kFields) {
        const qsizetype length = Text(design.Text(field.name)).size();
        const int room = FieldEdit(field.name)->maxLength();
        if (length > room) {
            return "tekst pola „" + std::string(field.symbol) + "” ma " + std::to_string(length) +
                   " znaków, a pole mieści najwyżej " + std::to_string(room);
        }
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
