#include "ProjectMenu.h"

#include "DesignInputs.h"

#include "Application.h"
#include "DesignFile.h"
#include "DesignModel.h"
#include "DesignNameLabel.h"
#include "Fonts.h"
#include "MenuAccelerators.h"
#include "PdfFileDialog.h"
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

namespace screwjack::ui {

using namespace report;

namespace {

struct ProjectItemInfo {
    const char* name;
    const char* caption; // empty for a separator
    const char* shortcut;
};

// The fixed items in menu order; the recent designs follow them.
const std::array<ProjectItemInfo, 7> kProjectItems{{
    {"newDesignMenuItem", "Nowy", nullptr},
    {"openDesignMenuItem", "Otwórz…", "Ctrl+O"},
    // Ctrl+S saves the report, as it always has.
    {"saveDesignMenuItem", "Zapisz projekt", "Ctrl+Shift+S"},
    {"saveDesignAsMenuItem", "Zapisz projekt jako…", nullptr},
    {"designSeparatorMenuItem", "", nullptr},
    {"exportPdfMenuItem", "Eksportuj raport do PDF…", nullptr},
    {"recentSeparatorMenuItem", "", nullptr},
}};

QString DesignFilter() {
    const QString extension =
        QString::fromUtf8(screwjack::design::kDesignFileExtension.data(),
                          qsizetype(screwjack::design::kDesignFileExtension.size()));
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
            QString::fromUtf8(screwjack::design::kDesignFileExtension.data(),
                              qsizetype(screwjack::design::kDesignFileExtension.size())));
        break;
    case Kind::ExportPdf:
        return AskForPdfFile(parent, QStringLiteral("Eksportuj raport do PDF"), offered);
    }
    if (!offered.isEmpty()) dialog.selectFile(offered);
    dialog.exec();
    return dialog.ChosenFile();
}

} // namespace

ProjectMenu::ProjectMenu(DesignModel& design, QWidget& window, const ReportView& report,
                         QMenu& menu)
    : design_(design), window_(window), report_(report), menu_(menu), fileDialog_(RunFileDialog) {
    for (std::size_t i = 0; i < kProjectItems.size(); ++i) {
        const ProjectItemInfo& entry = kProjectItems[i];
        QAction* item = *entry.caption ? menu_.addAction(QString::fromUtf8(entry.caption))
                                       : menu_.addSeparator();
        item->setObjectName(QString::fromUtf8(entry.name));
        if (entry.shortcut) {
            item->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
            // Also while the thread table window is the active one.
            item->setShortcutContext(Qt::ApplicationShortcut);
        }
        items_[i] = item;
    }
    for (const auto& [item, command] : {std::pair{Item::New, &ProjectMenu::NewDesign},
                                        std::pair{Item::Open, &ProjectMenu::OpenDesign},
                                        std::pair{Item::Save, &ProjectMenu::SaveDesign},
                                        std::pair{Item::SaveAs, &ProjectMenu::SaveDesignAs},
                                        std::pair{Item::ExportPdf, &ProjectMenu::ExportPdf}}) {
        connect(MenuItem(item), &QAction::triggered, this,
                [this, command] { RunCommand([&] { (this->*command)(); }); });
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
    connect(&design_, &DesignModel::StateChanged, this, [this] { ShowName(); });
    // A design whose file went away since the list was made leaves the menu when it opens.
    connect(&menu_, &QMenu::aboutToShow, this, [this] { ListRecentDesigns(); });
    ListRecentDesigns();
}

ProjectMenu::~ProjectMenu() = default;

void ProjectMenu::ShowNameIn(QWidget& namePanel, int left) {
    nameLabel_ = new DesignNameLabel(&namePanel);
    nameLabel_->setObjectName(QStringLiteral("designName"));
    nameLabel_->setFont(FormFont());
    // The name keeps to the panel's right edge, however wide the window is.
    auto* row = new QHBoxLayout(&namePanel);
    row->setContentsMargins(left, 0, 8, 0);
    row->addWidget(nameLabel_);
    ShowName();
}

QString ProjectMenu::CurrentPath() const {
    return design_.Path();
}

bool ProjectMenu::DesignChanged() const {
    return design_.Changed();
}

std::unique_ptr<QMessageBox> ProjectMenu::CreateUnsavedQuestion(QWidget& parent,
                                                                const QString& fileName) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Warning, parent.window()->windowTitle(),
        QStringLiteral("Projekt „%1” został zmieniony. Zapisać zmiany?").arg(fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &parent);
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
    const auto question = CreateUnsavedQuestion(window_, QFileInfo(CurrentPath()).fileName());
    switch (question->exec()) {
    case QMessageBox::Save:
        SaveDesignTo(CurrentPath());
        return true;
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void ProjectMenu::NewDesign() {
    if (!MayLeaveDesign()) return;
    justSaved_ = false;
    design_.Replace(screwjack::design::DefaultDesign(), {});
}

void ProjectMenu::OpenDesign() {
    if (!MayLeaveDesign()) return;
    const QString chosen = fileDialog_(&window_, FileDialogKind::OpenDesign, CurrentPath());
    if (!chosen.isEmpty()) OpenDesignFile(chosen);
}

void ProjectMenu::OpenDesignFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    const std::string nativePath = QFile::encodeName(full).toStdString();
    try {
        const screwjack::design::Design design = screwjack::design::LoadDesignFile(nativePath);
        justSaved_ = false;
        design_.Replace(design, full);
    } catch (const screwjack::design::EDesignFile&) {
        ListRecentDesigns();
        throw;
    }
    recent_.Add(full);
    ListRecentDesigns();
}

void ProjectMenu::SaveDesign() {
    if (CurrentPath().isEmpty()) {
        SaveDesignAs();
    } else {
        SaveDesignTo(CurrentPath());
    }
}

void ProjectMenu::SaveDesignAs() {
    const QString chosen = fileDialog_(&window_, FileDialogKind::SaveDesign, CurrentPath());
    if (!chosen.isEmpty()) SaveDesignTo(chosen);
}

void ProjectMenu::SaveDesignTo(const QString& path) {
    const std::string text = screwjack::design::WriteDesign(design_.Texts());
    const QString full = QFileInfo(path).absoluteFilePath();
    try {
        WriteFileSafely(path, QByteArray::fromStdString(text));
    } catch (const screwjack::report::EWriteError& error) {
        throw screwjack::design::CannotSaveDesign(full.toStdString(), error.Reason());
    } catch (const screwjack::report::EFCreateError& error) {
        // A FIFO without a reader, a folder gone: the design's own words, as for a full disk.
        throw screwjack::design::CannotSaveDesign(full.toStdString(), error.Reason());
    }
    justSaved_ = true;
    design_.MarkSaved(full);
    recent_.Add(full);
    ListRecentDesigns();
}

void ProjectMenu::ExportPdf() {
    const QString currentPath = CurrentPath();
    QString offered = lastPdfPath_;
    if (offered.isEmpty() && !currentPath.isEmpty()) {
        const QFileInfo design(currentPath);
        offered = design.dir().filePath(design.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString chosen = fileDialog_(&window_, FileDialogKind::ExportPdf, offered);
    if (chosen.isEmpty()) return;
    lastPdfPath_ = chosen;
    ReportDocumentHeading heading;
    heading.title = window_.windowTitle() + QStringLiteral(" — raport obliczeń");
    heading.designName =
        currentPath.isEmpty() ? QString() : QFileInfo(currentPath).completeBaseName();
    heading.when = QDateTime::currentDateTime();
    for (const DesignInput& input : FieldInputs(design_))
        heading.inputs.emplace_back(input.caption, input.value);
    ExportReportPdf(*report_.document(), chosen, heading);
}

void ProjectMenu::ShowName() {
    if (!nameLabel_) return;
    const QString currentPath = CurrentPath();
    const QString name = currentPath.isEmpty() ? QString() : QFileInfo(currentPath).fileName();
    QString shown = name;
    if (DesignChanged()) {
        justSaved_ = false;
        shown = QStringLiteral("%1 *").arg(name);
    } else if (justSaved_ && !name.isEmpty()) {
        shown = QStringLiteral("Zapisano: %1").arg(name);
    }
    nameLabel_->setText(shown);
    nameLabel_->setToolTip(currentPath);
}

void ProjectMenu::ListRecentDesigns() {
    const QStringList paths = recent_.Paths();
    QStringList captions;
    for (const ProjectItemInfo& entry : kProjectItems) {
        if (*entry.caption) captions.append(QString::fromUtf8(entry.caption));
    }
    for (int i = 0; i < paths.size(); ++i)
        captions.append(QStringLiteral("%1 %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName()));
    // The fixed items keep their letters whatever the designs are called; the designs take
    // their numbers.
    captions = WithAccelerators(captions);

    qsizetype caption = 0;
    for (std::size_t i = 0; i < kProjectItems.size(); ++i) {
        if (*kProjectItems[i].caption) items_[i]->setText(captions[caption++]);
    }
    MenuItem(Item::RecentSeparator)->setVisible(!paths.isEmpty());
    for (int i = 0; i < RecentDesigns::kLimit; ++i) {
        QAction* item = recentItems_[static_cast<std::size_t>(i)];
        const bool listed = i < paths.size();
        item->setVisible(listed);
        item->setText(listed ? captions[caption++] : QString());
        item->setData(listed ? paths[i] : QString());
        item->setToolTip(listed ? paths[i] : QString());
    }
}

} // namespace screwjack::ui
