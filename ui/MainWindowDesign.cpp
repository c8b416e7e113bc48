// The fields and the design model: what the fields show when a design is put into the model, and
// a row picked in the thread table.
#include "MainWindow.h"

#include "ThreadTable.h"

#include <QLineEdit>

namespace screwjack::ui {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

std::string MainWindow::FieldText(FieldName name) const {
    return design_.FieldText(name);
}

QLineEdit* MainWindow::FieldEdit(FieldName name) const {
    return fieldEdits_[static_cast<std::size_t>(name) - 1];
}

void MainWindow::ShowDesignTexts() {
    for (const FieldInfo& field : kFields)
        FieldEdit(field.name)->setText(Text(design_.FieldText(field.name)));
}

void MainWindow::TakeThreadRow(int row) {
    const ThreadRow& picked = kThreadTable.at(static_cast<std::size_t>(row));
    for (const FieldInfo& field : kFields) {
        if (const auto text = ThreadFieldText(picked, field.name))
            FieldEdit(field.name)->setText(Text(*text));
    }
}

} // namespace screwjack::ui
