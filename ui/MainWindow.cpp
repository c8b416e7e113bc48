#include "MainWindow.h"

#include "AnalysisInputFault.h"
#include "AnalysisModule.h"
#include "AnalysisVerdictLabel.h"
#include "AnalysisWindowBase.h"
#include "Application.h"
#include "DrawingWindow.h"
#include "EditMenu.h"
#include "Fonts.h"
#include "HelpMenu.h"
#include "JackDesign.h"
#include "LinkAddress.h"
#include "LinkLabel.h"
#include "MainWindowLayout.h"
#include "MenuAccelerators.h"
#include "ProjectMenu.h"
#include "ProposalDialog.h"
#include "ReportView.h"
#include "ThreadTableWindow.h"
#include "UserSettings.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <QScopeGuard>

#include <optional>

namespace screwjack::ui {

namespace {

// Whether the analysis window was open when the program was last closed.
const QString kAnalysisOpenKey = QStringLiteral("analysis/openAtExit");

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), urlOpener_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QString::fromUtf8(kMainWindowCaption));
    setFont(FormFont());
    CreateActions();
    QMenu& project = CreateMenu();
    CreateClientArea();
    projectMenu_ = std::make_unique<ProjectMenu>(design_, *this, *reportView_, project);
    // The free space right of the link: the link keeps its place.
    projectMenu_->ShowNameIn(*linkPanel_, link_->geometry().right() + 16);
    AddPanelTexts();
    SetTabOrder();
    threadTableWindow_ = std::make_unique<ThreadTableWindow>();
    connect(threadTableWindow_.get(), &ThreadTableWindow::RowPicked, this,
            &MainWindow::TakeThreadRow);
    connect(&design_, &DesignModel::Replaced, this, &MainWindow::ShowDesignTexts);
    // A change taken back or made again shows in its field.
    connect(&design_, &DesignModel::FieldEdited, this, &MainWindow::ShowFieldText);
    for (const FieldInfo& field : kFields)
        editMenu_->TakeUndoKeysFrom(*FieldEdit(field.name));
    SetNormalSize();
    reportView_->setFocus();
}

MainWindow::~MainWindow() = default;

AnalysisWindowBase* MainWindow::AnalysisBase() {
    if (analysisWindow_) return analysisWindow_.get();
    // Loading the module (Qt Charts) and making the window take a while the first time.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    // The window edits the design's parameters and follows all of the design itself.
    analysisWindow_ = AnalysisWindows().MakeWindow(design_);
    AnalysisWindowBase* analysis = analysisWindow_.get();
    analysis->TakeUndoKeys(*editMenu_);
    // The field whose text the analysis window reports is marked here too.
    connect(analysis, &AnalysisWindowBase::FaultyFieldChanged, this,
            [this](std::optional<FieldName> faulty) {
                for (const FieldInfo& field : kFields)
                    MarkFaultyField(*FieldEdit(field.name), faulty == field.name);
            });
    return analysis;
}

void MainWindow::Connect(QAction* action, void (MainWindow::*handler)()) {
    connect(action, &QAction::triggered, this,
            [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
}

void MainWindow::ConnectClick(QPushButton* button, void (MainWindow::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
}

void MainWindow::CreateActions() {
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        actions_[i] = new QAction(QString::fromUtf8(kActions[i].caption), this);
        actions_[i]->setObjectName(QString::fromUtf8(kActions[i].name));
    }
    Connect(Command(ListedAction::Calculate), &MainWindow::Calculate);
    Connect(Command(ListedAction::Estimate), &MainWindow::EstimateCoreDiameter);
    Connect(Command(ListedAction::Print), &MainWindow::PrintReport);

    // Alt+F4 is taken by the menu and does nothing, so it closes none of the program's windows.
    auto* altF4 = new QAction(this);
    altF4->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    altF4->setShortcutContext(Qt::ApplicationShortcut);
    addAction(altF4);
}

QMenu& MainWindow::CreateMenu() {
    QStringList titles;
    for (const MenuInfo& info : kMenus)
        titles.append(QString::fromUtf8(info.caption));
    titles = WithAccelerators(titles);
    std::array<QMenu*, kMenus.size()> menus{};
    for (std::size_t i = 0; i < kMenus.size(); ++i) {
        menus[i] = menuBar()->addMenu(titles[qsizetype(i)]);
        menus[i]->setObjectName(QString::fromUtf8(kMenus[i].name));
    }
    FillFileMenu(*menus[Index(MenuBarMenu::File)]);
    FillAnalysisMenu(*menus[Index(MenuBarMenu::Analysis)]);
    // The added menus after the table's, their letters after those taken.
    QStringList added;
    for (const MenuInfo& info : kMenus)
        added.append(QString::fromUtf8(info.caption));
    added.append({QString::fromUtf8(kEditMenuCaption), QString::fromUtf8(kHelpMenuCaption)});
    added = WithAccelerators(added);
    QMenu* edit = menuBar()->addMenu(added[added.size() - 2]);
    edit->setObjectName(QStringLiteral("editMenu"));
    editMenu_ = new EditMenu(design_.History(), *edit);
    QMenu* help = menuBar()->addMenu(added.last());
    help->setObjectName(QStringLiteral("helpMenu"));
    helpMenu_ = new HelpMenu(*this, *help);
    return *menus[Index(MenuBarMenu::Project)];
}

void MainWindow::FillFileMenu(QMenu& menu) {
    const auto boundTo = [](FileMenuItem item) -> std::optional<ListedAction> {
        switch (item) {
        case FileMenuItem::Estimate:
            return ListedAction::Estimate;
        case FileMenuItem::Calculate:
            return ListedAction::Calculate;
        case FileMenuItem::Print:
            return ListedAction::Print;
        default:
            return std::nullopt;
        }
    };
    QStringList captions;
    for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
        const auto action = boundTo(FileMenuItem(i));
        captions.append(kMenuItems[i].caption || !action ? QString::fromUtf8(kMenuItems[i].caption)
                                                         : Command(*action)->text());
    }
    captions = WithAccelerators(captions);

    std::array<QAction*, kMenuItems.size()> items{};
    for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
        const MenuItemInfo& info = kMenuItems[i];
        QAction* item = captions[i].isEmpty() ? menu.addSeparator() : menu.addAction(captions[i]);
        item->setObjectName(QString::fromUtf8(info.name));
        if (info.shortcut) {
            item->setShortcut(QKeySequence(QString::fromUtf8(info.shortcut)));
            // Also while the thread table window is the active one.
            item->setShortcutContext(Qt::ApplicationShortcut);
        }
        if (const auto action = boundTo(FileMenuItem(i))) {
            QAction* bound = Command(*action);
            connect(item, &QAction::triggered, bound, [bound] { bound->trigger(); });
        }
        items[i] = item;
    }
    Connect(items[Index(FileMenuItem::Clear)], &MainWindow::ClearReport);
    Connect(items[Index(FileMenuItem::SaveReport)], &MainWindow::SaveReport);
    Connect(items[Index(FileMenuItem::ThreadTable)], &MainWindow::ShowThreadTable);
    Connect(items[Index(FileMenuItem::Quit)], &MainWindow::Quit);
}

void MainWindow::FillAnalysisMenu(QMenu& menu) {
    const QStringList captions =
        WithAccelerators({QString::fromUtf8(kAnalysisMenuItemCaption),
                          QString::fromUtf8(kProposalCommandCaption.data(),
                                            qsizetype(kProposalCommandCaption.size()))});
    QAction* item = menu.addAction(captions.first());
    item->setObjectName(QStringLiteral("analysisMenuItem"));
    item->setShortcut(QKeySequence(QString::fromUtf8(kAnalysisShortcut)));
    // Also while the thread table or the analysis is the active window.
    item->setShortcutContext(Qt::ApplicationShortcut);
    Connect(item, &MainWindow::ShowAnalysis);
    // The wizard: the jack on each thread of the table, one of them taken into the design.
    QAction* wizard = menu.addAction(captions.last());
    wizard->setObjectName(QStringLiteral("proposalMenuItem"));
    connect(wizard, &QAction::triggered, this,
            [this] { RunCommand([this] { RunProposalDialog(design_, *this); }); });
    QAction* drawing = menu.addAction(QStringLiteral("&Rysunek złożeniowy…"));
    drawing->setObjectName(QStringLiteral("drawingMenuItem"));
    Connect(drawing, &MainWindow::ShowDrawing);
}

void MainWindow::ShowDrawing() {
    if (!drawingWindow_) drawingWindow_ = std::make_unique<DrawingWindow>(design_);
    drawingWindow_->show();
    drawingWindow_->raise();
    drawingWindow_->activateWindow();
}

// The designed size is the normal size and the smallest; a window manager offers to maximise
// only a window whose largest size is bigger, and the extra room goes to the report view. On a
// screen too small for it (a large scale factor), both are what the screen has room for, so the
// title bar's buttons stay on the screen; the report view then gets less.
void MainWindow::SetNormalSize() {
    const int menuHeight = menuBar()->heightForWidth(kClientWidth);
    QSize normalSize(kClientWidth, kClientHeight + std::max(menuHeight, 0));
    if (const QScreen* screen = this->screen())
        normalSize = normalSize.boundedTo(screen->availableGeometry().size());
    setMinimumSize(normalSize);
    resize(normalSize);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!centred_ && !event->spontaneous()) {
        centred_ = true;
        // On the box around all screens, counting the frame.
        if (const QScreen* screen = this->screen())
            move(CentredIn(screen->virtualGeometry(), frameGeometry().size()));
    }
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A changed design is saved or given up first; a save that fails keeps the window open.
    bool leave = false;
    RunCommand([&] { leave = projectMenu_->MayLeaveDesign(); });
    if (!leave) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    threadTableWindow_->hide();
    UserSettings().setValue(kAnalysisOpenKey, analysisWindow_ && analysisWindow_->isVisible());
    if (analysisWindow_) analysisWindow_->hide();
    emit Closed();
}

void MainWindow::Calculate() {
    const ReportView::RunEdit edit(*reportView_);
    MarkReportStale(false);
    CheckJackDesign(*this, *reportView_);
}

void MainWindow::EstimateCoreDiameter() {
    const ReportView::RunEdit edit(*reportView_);
    MarkReportStale(false);
    screwjack::EstimateCoreDiameter(*this, *reportView_);
}

void MainWindow::ClearReport() {
    reportView_->ClearReport();
    MarkReportStale(false);
}

void MainWindow::ShowThreadTable() {
    threadTableWindow_->ShowTable();
}

void MainWindow::ShowAnalysis() {
    AnalysisBase()->ShowAnalysis();
}

void MainWindow::ReopenWindowsLeftOpen() {
    if (!UserSettings().value(kAnalysisOpenKey).toBool()) return;
    // After the main window is on the screen, so that the program's start waits for neither.
    QTimer::singleShot(0, this, [this] { RunCommand([this] { ShowAnalysis(); }); });
}

void MainWindow::ShowAnalysisStep(const QString& anchor) {
    AnalysisBase()->ShowStep(anchor);
}

void MainWindow::Quit() {
    close();
}

void MainWindow::OpenLink() {
    urlOpener_(QUrl(QString::fromUtf8(kLinkAddress)));
}

} // namespace screwjack::ui
