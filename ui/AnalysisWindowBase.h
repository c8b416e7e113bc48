#pragma once

#include "FieldSource.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace screwjack::ui {

inline constexpr const char* kAnalysisWindowTitle = "Pełna analiza podnośnika";
inline constexpr const char* kAnalysisMenuItemCaption = "Pełna analiza podnośnika…";
inline constexpr const char* kAnalysisShortcut = "Ctrl+F";

class EditMenu;

// "Pełna analiza podnośnika" as the main window knows it. The window itself, with its chart
// (Qt Charts), lives in a module the program loads when the window is first asked for
// (AnalysisModule.h), so that a start of the program pays for none of it. It is made over the
// design model (AnalysisWindowFactory), whose parameters it edits and shows: the main window
// hands it nothing else.
class AnalysisWindowBase : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

    // Shows the window, not modal, or brings it to the front when it is already shown.
    virtual void ShowAnalysis() = 0;
    // Shows the window with its report at the step of that anchor ("step-…"), or at its top for
    // an empty anchor.
    virtual void ShowStep(const QString& anchor) = 0;
    // Ctrl+Z and Ctrl+Shift+Z in the parameters' fields take back and repeat the design's
    // changes, as "Edycja" does.
    virtual void TakeUndoKeys(EditMenu& menu) = 0;

  signals:
    // The main window's field whose text stops the analysis, to be marked there; nothing once
    // it converts or the window is closed.
    void FaultyFieldChanged(std::optional<screwjack::FieldName> field);
};

} // namespace screwjack::ui
