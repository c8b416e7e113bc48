#include "ProjectMenu.h"

#include "DesignInputs.h"

#include "Application.h"
#include "DesignFile.h"
#include "DesignNameLabel.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "MainWindowLayout.h"
#include "MenuAccelerators.h"
#include "ReportErrors.h"
#include "ReportPdfExport.h"
#include "ReportView.h"
#include "SafeFileWrite.h"
#include "TypedNameFileDialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace {

struct ProjectCommand {
    const char* name;
    const char* caption; // empty for a separator
    const char* shortcut;
    void (ProjectMenu::*command)();
};

// The fixed items in menu order; the recent designs follow them.
const std::array<ProjectCommand, 7> kProjectCommands{{
    {"newDesignMenuItem", "Nowy", nullptr, &ProjectMenu::NewDesign},
    {"openDesignMenuItem", "Otwórz…", "Ctrl+O", &ProjectMenu::OpenDesign},
    // Ctrl+S saves the report, as it always has.
    {"saveDesignMenuItem", "Zapisz projekt", "Ctrl+Shift+S", &ProjectMenu::SaveDesign},
    {"saveDesignAsMenuItem", "Zapisz projekt jako…", nullptr, &ProjectMenu::SaveDesignAs},
    {"designSeparatorMenuItem", "", nullptr, nullptr},
    {"exportPdfMenuItem", "Eksportuj raport do PDF…", nullptr, &ProjectMenu::ExportPdf},
    {"recentSeparatorMenuItem", "", nullptr, nullptr},
}};

QString DesignFilter() {
    const QString extension = QString::fromUtf8(screwjack::kDesignFileExtension.data(),
                                                qsizetype(screwjack::kDesignFileExtension.size()));
    return QStringLiteral("Projekt podnośnika (*.%1)").arg(extension);
}

QString RunFileDialog(QWidget* parent, ProjectMenu::FileDialogKind kind, const QString& offered) {
    using Kind = ProjectMenu::FileDialogKind;
    TypedNameFileDialog dialog(parent);
    switch (kind) {
    case Kind::OpenDesign:
        dialog.setWindowTitle(QStringLiteral("Otwórz projekt"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({DesignFilter(), QStringLiteral("Wszystkie pliki (*)")});
        break;
    case Kind::SaveDesign:
        dialog.setWindowTitle(QStringLiteral("Zapisz projekt jako"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(DesignFilter());
        dialog.setDefaultSuffix(
            QString::fromUtf8(screwjack::kDesignFileExtension.data(),
                              qsizetype(screwjack::kDesignFileExtension.size())));
        break;
    case Kind::ExportPdf:
        dialog.setWindowTitle(QStringLiteral("Eksportuj raport do PDF"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("Dokument PDF (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        break;
    }
    if (!offered.isEmpty()) dialog.selectFile(offered);
    dialog.exec();
    return dialog.ChosenFile();
}

} // namespace

ProjectMenu::ProjectMenu(MainWindow& window, QMenu& menu)
    : QObject(&window), window_(window), menu_(menu), fileDialog_(RunFileDialog) {
    for (const ProjectCommand& entry : kProjectCommands) {
        QAction* item = *entry.caption ? menu_.addAction(QString::fromUtf8(entry.caption))
                                       : menu_.addSeparator();
        item->setObjectName(QString::fromUtf8(entry.name));
        if (entry.shortcut) {
            item->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
            // Also while the thread table window is the active one.
            item->setShortcutContext(Qt::ApplicationShortcut);
        }
        if (entry.command) {
            connect(item, &QAction::triggered, this,
                    [this, command = entry.command] { RunCommand([&] { (this->*command)(); }); });
        }
    }
    for (std::size_t i = 0; i < recentItems_.size(); ++i) {
        QAction* item = menu_.addAction(QString());
        item->setObjectName(QStringLiteral("recentDesignMenuItem%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, item] {
            RunCommand([&] {
                if (MayLeaveDesign()) OpenDesignFile(item->data().toString());
            });
        });
        recentItems_[i] = item;
    }
    menu_.setToolTipsVisible(true);
    connect(&window_, &MainWindow::DesignEdited, this, [this] {
        if (!currentPath_.isEmpty()) ShowName();
    });
    // A design whose file went away since the list was made leaves the menu when it opens.
    connect(&menu_, &QMenu::aboutToShow, this, [this] { ListRecentDesigns(); });
    ListRecentDesigns();
}

void ProjectMenu::ShowNameIn(QWidget& namePanel) {
    nameLabel_ = new DesignNameLabel(&namePanel);
    nameLabel_->setObjectName(QStringLiteral("designName"));
    nameLabel_->setFont(FormFont());
    // The free space right of the link: the link keeps its place, the name keeps to the
    // panel's right edge, however wide the window is.
    const QWidget* link = namePanel.findChild<QWidget*>(QStringLiteral("link"));
    const int left = link ? link->geometry().right() + 16 : 0;
    auto* row = new QHBoxLayout(&namePanel);
    row->setContentsMargins(left, 0, 8, 0);
    row->addWidget(nameLabel_);
    SetCurrentPath(currentPath_);
}

bool ProjectMenu::DesignChanged() const {
    return !currentPath_.isEmpty() && savedDesign_ && window_.FieldsAsDesign() != *savedDesign_;
}

std::unique_ptr<QMessageBox> ProjectMenu::CreateUnsavedQuestion(QWidget* parent,
                                                                const QString& fileName) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Warning, QString::fromUtf8(screwjack::ui::kMainWindowCaption),
        QStringLiteral("Projekt „%1” został zmieniony. Zapisać zmiany?").arg(fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setObjectName(QStringLiteral("unsavedDesignQuestion"));
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Save)->setText(QStringLiteral("Zapisz"));
    box->button(QMessageBox::Discard)->setText(QStringLiteral("Odrzuć"));
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

bool ProjectMenu::MayLeaveDesign() {
    if (!DesignChanged()) return true;
    const auto question = CreateUnsavedQuestion(&window_, QFileInfo(currentPath_).fileName());
    switch (question->exec()) {
    case QMessageBox::Save:
        SaveDesignTo(currentPath_);
        return true;
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void ProjectMenu::NewDesign() {
    if (!MayLeaveDesign()) return;
    window_.ShowDesign(screwjack::DefaultDesign());
    justSaved_ = false;
    SetCurrentPath({});
}

void ProjectMenu::OpenDesign() {
    if (!MayLeaveDesign()) return;
    const QString chosen = fileDialog_(&window_, FileDialogKind::OpenDesign, currentPath_);
    if (!chosen.isEmpty()) OpenDesignFile(chosen);
}

void ProjectMenu::OpenDesignFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    const std::string nativePath = QFile::encodeName(full).toStdString();
    try {
        const screwjack::Design design = screwjack::LoadDesignFile(nativePath);
        if (const auto fault = window_.DesignDoesNotFit(design))
            throw screwjack::CannotOpenDesign(nativePath, *fault);
        window_.ShowDesign(design);
        savedDesign_ = window_.FieldsAsDesign();
    } catch (const screwjack::EDesignFile&) {
        ListRecentDesigns();
        throw;
    }
    justSaved_ = false;
    SetCurrentPath(full);
    recent_.Add(full);
    ListRecentDesigns();
}

void ProjectMenu::SaveDesign() {
    if (currentPath_.isEmpty()) {
        SaveDesignAs();
    } else {
        SaveDesignTo(currentPath_);
    }
}

void ProjectMenu::SaveDesignAs() {
    const QString chosen = fileDialog_(&window_, FileDialogKind::SaveDesign, currentPath_);
    if (!chosen.isEmpty()) SaveDesignTo(chosen);
}

void ProjectMenu::SaveDesignTo(const QString& path) {
    const screwjack::Design design = window_.FieldsAsDesign();
    const std::string text = screwjack::WriteDesign(design);
    const QString full = QFileInfo(path).absoluteFilePath();
    try {
        WriteFileSafely(path, QByteArray::fromStdString(text));
    } catch (const screwjack::EWriteError& error) {
        throw screwjack::CannotSaveDesign(full.toStdString(), error.Reason());
    }
    savedDesign_ = design;
    justSaved_ = true;
    SetCurrentPath(full);
    recent_.Add(full);
    ListRecentDesigns();
}

void ProjectMenu::ExportPdf() {
    QString offered = lastPdfPath_;
    if (offered.isEmpty() && !currentPath_.isEmpty()) {
        const QFileInfo design(currentPath_);
        offered = design.dir().filePath(design.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString chosen = fileDialog_(&window_, FileDialogKind::ExportPdf, offered);
    if (chosen.isEmpty()) return;
    lastPdfPath_ = chosen;
    ReportDocumentHeading heading;
    heading.title = window_.windowTitle() + QStringLiteral(" — raport obliczeń");
    heading.designName =
        currentPath_.isEmpty() ? QString() : QFileInfo(currentPath_).completeBaseName();
    heading.when = QDateTime::currentDateTime();
    for (const DesignInput& input : FieldInputs(window_))
        heading.inputs.emplace_back(input.caption, input.value);
    ExportReportPdf(*window_.Report()->document(), chosen, heading);
}

void ProjectMenu::SetCurrentPath(const QString& path) {
    currentPath_ = path;
    if (path.isEmpty()) savedDesign_.reset();
    ShowName();
}

void ProjectMenu::ShowName() {
    if (!nameLabel_) return;
    const QString name = currentPath_.isEmpty() ? QString() : QFileInfo(currentPath_).fileName();
    QString shown = name;
    if (DesignChanged()) {
        justSaved_ = false;
        shown = QStringLiteral("%1 *").arg(name);
    } else if (justSaved_ && !name.isEmpty()) {
        shown = QStringLiteral("Zapisano: %1").arg(name);
    }
    nameLabel_->setText(shown);
    nameLabel_->setToolTip(currentPath_);
}

void ProjectMenu::ListRecentDesigns() {
    const QStringList paths = recent_.Paths();
    QStringList captions;
    for (const ProjectCommand& entry : kProjectCommands) {
        if (*entry.caption) captions.append(QString::fromUtf8(entry.caption));
    }
    for (int i = 0; i < paths.size(); ++i)
        captions.append(QStringLiteral("%1 %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName()));
    // The fixed items keep their letters whatever the designs are called; the designs take
    // their numbers.
    captions = WithAccelerators(captions);

    qsizetype caption = 0;
    for (const ProjectCommand& entry : kProjectCommands) {
        if (*entry.caption) Item(entry.name)->setText(captions[caption++]);
    }
    Item("recentSeparatorMenuItem")->setVisible(!paths.isEmpty());
    for (int i = 0; i < RecentDesigns::kLimit; ++i) {
        QAction* item = recentItems_[static_cast<std::size_t>(i)];
        const bool listed = i < paths.size();
        item->setVisible(listed);
        item->setText(listed ? captions[caption++] : QString());
        item->setData(listed ? paths[i] : QString());
        item->setToolTip(listed ? paths[i] : QString());
    }
}

QAction* ProjectMenu::Item(const char* name) const {
    return menu_.findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}
