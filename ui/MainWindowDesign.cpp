// The fields and the design model: what the fields show when a design is put into the model, and
// a row picked in the thread table.
#include "MainWindow.h"

#include "ThreadTable.h"

#include <QLineEdit>
#include <QUndoStack>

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
        ShowFieldText(field.name);
}

void MainWindow::ShowFieldText(FieldName name) {
    // A field being typed into already shows its text; setting it again would move its cursor.
    const QString text = Text(design_.FieldText(name));
    if (FieldEdit(name)->text() != text) FieldEdit(name)->setText(text);
}

void MainWindow::TakeThreadRow(int row) {
    const ThreadRow& picked = kThreadTable.at(static_cast<std::size_t>(row));
    // The five fields change as one: one "Cofnij" puts the thread before back.
    design_.History().beginMacro(
        QStringLiteral("wybór gwintu %1").arg(QString::fromStdString(ThreadDesignation(picked))));
    for (const FieldInfo& field : kFields) {
        if (const auto text = ThreadFieldText(picked, field.name))
            FieldEdit(field.name)->setText(Text(*text));
    }
    design_.History().endMacro();
}

} // namespace screwjack::ui
