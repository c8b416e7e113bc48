#pragma once

#include "AnalysisParameters.h"
#include "FieldSource.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace screwjack::ui {

inline constexpr const char* kAnalysisWindowTitle = "Pełna analiza podnośnika";
inline constexpr const char* kAnalysisMenuItemCaption = "Pełna analiza podnośnika…";
inline constexpr const char* kAnalysisShortcut = "Ctrl+F";

// "Pełna analiza podnośnika" as the main window knows it. The window itself, with its chart
// (Qt Charts) and its PDF writing, lives in a module the program loads when the window is first
// asked for (AnalysisModule.h), so that a start of the program pays for none of it.
class AnalysisWindowBase : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

    // Shows the window, not modal, or brings it to the front when it is already shown.
    virtual void ShowAnalysis() = 0;
    // Shows the window with its report at the step of that anchor ("step-…"), or at its top for
    // an empty anchor.
    virtual void ShowStep(const QString& anchor) = 0;
    // A field of the main window changed: the analysis is made again now when the window is
    // shown, or when it is shown next.
    virtual void FieldsChanged() = 0;

    virtual screwjack::AnalysisParameterTexts ParameterTexts() const = 0;
    // Puts the texts into the parameters' fields; a material the table lacks is listed as typed.
    virtual void SetParameterTexts(const screwjack::AnalysisParameterTexts& texts) = 0;
    // The field of a number parameter, or nullptr for a material.
    virtual QLineEdit* ParameterEdit(screwjack::AnalysisParameter parameter) const = 0;
    // The list of a material parameter (ParameterChoices), or nullptr for a number.
    virtual QComboBox* ChoiceBox(screwjack::AnalysisParameter parameter) const = 0;
    // Where the open design's file is (empty for none): its name titles the documents and
    // names the PDF offered.
    virtual void SetDesignPath(std::function<QString()> path) = 0;

  signals:
    // The main window's field whose text stops the analysis, to be marked there; nothing once
    // it converts or the window is closed.
    void FaultyFieldChanged(std::optional<screwjack::FieldName> field);
};

} // namespace screwjack::ui
