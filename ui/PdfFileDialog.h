#pragma once

#include <QString>

class QWidget;

namespace screwjack::ui {

// The dialog that asks where to save a PDF, under that title, opened on offered (a file with its
// folder, or empty): gives the chosen file with ".pdf" added where the name has no suffix, or an
// empty string when it is cancelled.
QString AskForPdfFile(QWidget* parent, const QString& title, const QString& offered);

} // namespace screwjack::ui
