#pragma once

#include "RecentDesigns.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAction;
class QMenu;
class QMessageBox;
class QWidget;

namespace screwjack::report {
class ReportView;
}

namespace screwjack::ui {

using report::ReportView;

class DesignModel;
class DesignNameLabel;

// "Projekt": the design model as a file. "Nowy" puts every field back to its default, "Otwórz…"
// (Ctrl+O) reads a design into the fields, "Zapisz projekt" (Ctrl+Shift+S) and "Zapisz projekt
// jako…" write the fields to one, the last designs opened or saved follow, and "Eksportuj raport
// do PDF…" writes the report as a PDF. The panel names the open design, marked once the fields
// or parameters differ from its file, and says when it was saved. Before a changed design is
// left (the window closed, "Nowy", "Otwórz…", a recent design) the user is asked whether to save
// it; with no design file open nothing is asked. Failures go to the error box and change
// nothing.
class ProjectMenu : public QObject {
    Q_OBJECT

  public:
    enum class FileDialogKind { OpenDesign, SaveDesign, ExportPdf };
    // Shows the file dialog of that kind opened on offered (a file with its folder, or empty)
    // and gives the chosen file, or an empty string when the dialog is cancelled. Tests put
    // their own step here in place of the modal dialog.
    using FileDialogStep =
        std::function<QString(QWidget* parent, FileDialogKind kind, const QString& offered)>;

    // Fills menu with the commands and the recent designs. The window is the dialogs' parent and
    // titles the PDF of the report.
    ProjectMenu(DesignModel& design, QWidget& window, const ReportView& report, QMenu& menu);
    ~ProjectMenu() override;
    void SetFileDialog(FileDialogStep step) { fileDialog_ = std::move(step); }
    // Shows the open design's file name in the panel's free space, from left to the panel's
    // right edge.
    void ShowNameIn(QWidget& namePanel, int left);

    // The open design's file as a full path; empty for a design not saved yet.
    QString CurrentPath() const;
    // Whether a design file is open and the fields or parameters differ from it.
    bool DesignChanged() const;
    // Asks, when the open design changed, whether to save it first: true when the design may be
    // left (saved or its changes discarded), false when the user cancels. A save that fails
    // throws, and the design is not left.
    bool MayLeaveDesign();
    // The question itself, "Zapisz", "Odrzuć" or "Anuluj", naming the design's file, with the
    // parent's title.
    static std::unique_ptr<QMessageBox> CreateUnsavedQuestion(QWidget& parent,
                                                              const QString& fileName);

    void NewDesign();
    void OpenDesign();
    void OpenDesignFile(const QString& path);
    void SaveDesign();
    void SaveDesignAs();
    void ExportPdf();

  private:
    // The fixed items in menu order; the recent designs follow them.
    enum class Item { New, Open, Save, SaveAs, DesignSeparator, ExportPdf, RecentSeparator };

    void SaveDesignTo(const QString& path);
    // The design's name in the panel, with the mark of a change or the word that it was saved.
    void ShowName();
    // The recent designs' items after the fixed ones, with every item's accelerator.
    void ListRecentDesigns();
    QAction* MenuItem(Item item) const { return items_[static_cast<std::size_t>(item)]; }

    DesignModel& design_;
    QWidget& window_;
    const ReportView& report_;
    QMenu& menu_;
    FileDialogStep fileDialog_;
    RecentDesigns recent_;
    bool justSaved_ = false; // until the next change
    QString lastPdfPath_;
    DesignNameLabel* nameLabel_ = nullptr;
    std::array<QAction*, 7> items_{};
    std::array<QAction*, RecentDesigns::kLimit> recentItems_{};
};

} // namespace screwjack::ui
