#pragma once

#include "RecentDesigns.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <utility>

class DesignNameLabel;
class MainWindow;
class QAction;
class QMenu;
class QWidget;

// "Projekt": the design as a file. "Nowy" puts every field back to its default, "Otwórz…"
// (Ctrl+O) reads a design into the fields, "Zapisz projekt" and "Zapisz projekt jako…" write the
// fields to one, the last designs opened or saved follow, and "Eksportuj raport do PDF…" writes
// the report as a PDF. Nothing is asked when the window closes: a design is saved only on
// command. Failures go to the error box and change nothing.
class ProjectMenu : public QObject {
    Q_OBJECT

  public:
    enum class FileDialogKind { OpenDesign, SaveDesign, ExportPdf };
    // Shows the file dialog of that kind opened on offered (a file with its folder, or empty)
    // and gives the chosen file, or an empty string when the dialog is cancelled. Tests put
    // their own step here in place of the modal dialog.
    using FileDialogStep =
        std::function<QString(QWidget* parent, FileDialogKind kind, const QString& offered)>;

    // Fills menu with the commands and the recent designs.
    ProjectMenu(MainWindow& window, QMenu& menu);
    void SetFileDialog(FileDialogStep step) { fileDialog_ = std::move(step); }
    // Shows the open design's file name in the panel's free space, at its right edge.
    void ShowNameIn(QWidget& namePanel);

    // The open design's file as a full path; empty for a design not saved yet.
    QString CurrentPath() const { return currentPath_; }

    void NewDesign();
    void OpenDesign();
    void OpenDesignFile(const QString& path);
    void SaveDesign();
    void SaveDesignAs();
    void ExportPdf();

  private:
    void SaveDesignTo(const QString& path);
    void SetCurrentPath(const QString& path);
    // The recent designs' items after the fixed ones, with every item's accelerator.
    void ListRecentDesigns();
    QAction* Item(const char* name) const;

    MainWindow& window_;
    QMenu& menu_;
    FileDialogStep fileDialog_;
    RecentDesigns recent_;
    QString currentPath_;
    QString lastPdfPath_;
    DesignNameLabel* nameLabel_ = nullptr;
    std::array<QAction*, RecentDesigns::kLimit> recentItems_{};
};
