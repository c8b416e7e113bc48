#pragma once

#include "Design.h"
#include "DesignFile.h"
#include "FieldSource.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>
#include <string>

namespace screwjack::ui {

// A design as the windows edit it: the texts of the fourteen fields and of the analysis
// parameters, the file it was opened from or last saved to, and what that file holds.
struct EditedDesign {
    screwjack::design::Design texts;                // as typed, each its default at first
    QString path;                                   // full path; empty for a design never saved
    std::optional<screwjack::design::Design> saved; // the file's design, while path names one

    // A design file is open and the texts differ from it.
    bool Changed() const { return !path.isEmpty() && saved && texts != *saved; }
};

// The most characters a field or a parameter holds, which every edit of a design keeps: the
// design file's own limit, so that whatever is typed can be saved and opened again.
inline constexpr int kDesignTextLimit = static_cast<int>(screwjack::design::kDesignTextLimit);

// The one design of the program, under its windows. The main window's fields and the analysis
// window's parameters write every change here and follow what is put here; "Projekt" opens,
// saves and resets it here without either window. It is the calculations' field source.
//
// Every change of the texts is a command on its history (History()), so "Edycja" takes back and
// repeats the design's changes as a whole: typing into one field, one parameter, a design put
// in its place. Several edits made as one (a thread picked) go in one macro. A save is no change
// of the texts and is not in the history.
class DesignModel : public QObject, public screwjack::FieldSource {
    Q_OBJECT

  public:
    explicit DesignModel(QObject* parent = nullptr);

    const EditedDesign& Edited() const { return state_; }
    const screwjack::design::Design& Texts() const { return state_.texts; }
    std::string FieldText(screwjack::FieldName name) const override;
    const screwjack::AnalysisParameterTexts& Parameters() const { return state_.texts.parameters; }
    QString Path() const { return state_.path; }
    bool Changed() const { return state_.Changed(); }

    // A text typed: TextsEdited follows when it differs from the one held.
    void SetFieldText(screwjack::FieldName name, const std::string& text);
    void SetParameters(const screwjack::AnalysisParameterTexts& texts);

    // Another design in place of this one: a file's just read (path names it), or the defaults
    // ("Nowy", path empty). The fields and parameters follow by Replaced.
    void Replace(const screwjack::design::Design& design, const QString& path);
    // The texts as they stand were written to path.
    void MarkSaved(const QString& path);

    // The design's changes, for "Cofnij" and "Ponów".
    QUndoStack& History() { return history_; }

  signals:
    // A field's text, or the parameters, typed.
    void FieldEdited(screwjack::FieldName name);
    void ParametersEdited();
    // Every text may have changed at once.
    void Replaced();
    // Any of the above, or the file: the design's name and its mark of a change may differ.
    void StateChanged();

  private:
    friend class DesignCommand;
    // A command's state put in place, with the signals of what changed.
    void ApplyField(screwjack::FieldName name, const std::string& text);
    void ApplyParameters(const screwjack::AnalysisParameterTexts& texts);
    void ApplyDesign(const EditedDesign& design);

    EditedDesign state_;
    QUndoStack history_;
};

} // namespace screwjack::ui
