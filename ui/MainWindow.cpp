#include "MainWindow.h"

#include "AnalysisWindow.h"
#include "Application.h"
#include "Fonts.h"
#include "JackDesign.h"
#include "LinkAddress.h"
#include "MainWindowLayout.h"
#include "MenuAccelerators.h"
#include "ProjectMenu.h"
#include "ReportView.h"
#include "ThreadTableWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <cstring>

using namespace screwjack;
using namespace screwjack::ui;

namespace {

// The menu items that run a handler of their own rather than an action.
struct MenuHandler {
    const char* item;
    void (MainWindow::*handler)();
};

constexpr MenuHandler kMenuHandlers[]{
    {"clearMenuItem", &MainWindow::ClearReport},
    {"saveMenuItem", &MainWindow::SaveReport},
    {"threadTableMenuItem", &MainWindow::ShowThreadTable},
    {"quitMenuItem", &MainWindow::Quit},
};

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), urlOpener_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QString::fromUtf8(kMainWindowCaption));
    setFont(FormFont());
    CreateActions();
    CreateMenu();
    CreateClientArea();
    projectMenu_->ShowNameIn(*findChild<QWidget*>(QStringLiteral("linkPanel")));
    SetTabOrder();
    threadTableWindow_ = std::make_unique<ThreadTableWindow>();
    connect(threadTableWindow_.get(), &ThreadTableWindow::RowPicked, this,
            &MainWindow::TakeThreadRow);
    SetNormalSize();
    reportView_->setFocus();
}

MainWindow::~MainWindow() = default;

AnalysisWindow* MainWindow::Analysis() const {
    if (!analysisWindow_) {
        // The analysis reads the fields as they stand and follows every change.
        analysisWindow_ = std::make_unique<AnalysisWindow>(*this);
        analysisWindow_->SetDesignPath([this] { return Project()->CurrentPath(); });
        for (QLineEdit* edit : fieldEdits_) {
            connect(edit, &QLineEdit::textChanged, analysisWindow_.get(),
                    &AnalysisWindow::FieldsChanged);
        }
        // The parameters belong to the design as the fields do. Made on first use, the window is
        // part of this one's state, not of what the caller may change.
        auto* self = const_cast<MainWindow*>(this);
        for (const AnalysisParameterInfo& info : kAnalysisParameters) {
            if (QLineEdit* edit = analysisWindow_->ParameterEdit(info.parameter))
                connect(edit, &QLineEdit::textChanged, self, &MainWindow::DesignEdited);
            else
                connect(analysisWindow_->ChoiceBox(info.parameter), &QComboBox::currentIndexChanged,
                        self, &MainWindow::DesignEdited);
        }
    }
    return analysisWindow_.get();
}

std::string MainWindow::FieldText(FieldName name) const {
    return FieldEdit(name)->text().toStdString();
}

QLineEdit* MainWindow::FieldEdit(FieldName name) const {
    return fieldEdits_[static_cast<std::size_t>(name) - 1];
}

QAction* MainWindow::Action(const char* name) const {
    return findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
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
    for (const ActionInfo& info : kActions) {
        auto* action = new QAction(QString::fromUtf8(info.caption), this);
        action->setObjectName(QString::fromUtf8(info.name));
    }
    Connect(Action("calculateAction"), &MainWindow::Calculate);
    Connect(Action("estimateAction"), &MainWindow::EstimateCoreDiameter);
    Connect(Action("printAction"), &MainWindow::PrintReport);

    // Alt+F4 is taken by the menu and does nothing, so it closes none of the program's windows.
    auto* altF4 = new QAction(this);
    altF4->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    altF4->setShortcutContext(Qt::ApplicationShortcut);
    addAction(altF4);
}

void MainWindow::CreateMenu() {
    struct MenuFiller {
        const char* menu;
        std::function<void(QMenu&)> fill;
    };
    const MenuFiller fillers[]{
        {"fileMenu", [this](QMenu& menu) { FillFileMenu(menu); }},
        {"analysisMenu", [this](QMenu& menu) { FillAnalysisMenu(menu); }},
        {"projectMenu", [this](QMenu& menu) { projectMenu_ = new ProjectMenu(*this, menu); }},
    };

    QStringList titles;
    for (const MenuInfo& info : kMenus)
        titles.append(QString::fromUtf8(info.caption));
    titles = WithAccelerators(titles);
    for (std::size_t i = 0; i < kMenus.size(); ++i) {
        QMenu* menu = menuBar()->addMenu(titles[qsizetype(i)]);
        menu->setObjectName(QString::fromUtf8(kMenus[i].name));
        for (const MenuFiller& filler : fillers) {
            if (std::strcmp(filler.menu, kMenus[i].name) == 0) filler.fill(*menu);
        }
    }
}

void MainWindow::FillFileMenu(QMenu& menu) {
    QStringList captions;
    for (const MenuItemInfo& info : kMenuItems) {
        QAction* bound = info.action ? Action(info.action) : nullptr;
        captions.append(info.caption ? QString::fromUtf8(info.caption) : bound->text());
    }
    captions = WithAccelerators(captions);

    for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
        const MenuItemInfo& info = kMenuItems[i];
        QAction* item = captions[i].isEmpty() ? menu.addSeparator() : menu.addAction(captions[i]);
        item->setObjectName(QString::fromUtf8(info.name));
        if (info.shortcut) {
            item->setShortcut(QKeySequence(QString::fromUtf8(info.shortcut)));
            // Also while the thread table window is the active one.
            item->setShortcutContext(Qt::ApplicationShortcut);
        }
        if (info.action) {
            QAction* bound = Action(info.action);
            connect(item, &QAction::triggered, bound, [bound] { bound->trigger(); });
        }
        for (const MenuHandler& handler : kMenuHandlers) {
            if (std::strcmp(handler.item, info.name) == 0) Connect(item, handler.handler);
        }
    }
}

void MainWindow::FillAnalysisMenu(QMenu& menu) {
    const QStringList captions = WithAccelerators({QString::fromUtf8(kAnalysisMenuItemCaption)});
    QAction* item = menu.addAction(captions.first());
    item->setObjectName(QStringLiteral("analysisMenuItem"));
    item->setShortcut(QKeySequence(QString::fromUtf8(kAnalysisShortcut)));
    // Also while the thread table or the analysis is the active window.
    item->setShortcutContext(Qt::ApplicationShortcut);
    Connect(item, &MainWindow::ShowAnalysis);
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

void MainWindow::CentreOnDesktop() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect desktop = screen->virtualGeometry();
    const QSize window = frameGeometry().size();
    const int left = std::max(0, (desktop.width() - window.width()) / 2);
    const int top = std::max(0, (desktop.height() - window.height()) / 2);
    move(desktop.left() + left, desktop.top() + top);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!centred_ && !event->spontaneous()) {
        centred_ = true;
        CentreOnDesktop();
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
    if (analysisWindow_) analysisWindow_->hide();
    emit Closed();
}

void MainWindow::Calculate() {
    const ReportView::RunEdit edit(*reportView_);
    CheckJackDesign(*this, *reportView_);
}

void MainWindow::EstimateCoreDiameter() {
    const ReportView::RunEdit edit(*reportView_);
    screwjack::EstimateCoreDiameter(*this, *reportView_);
}

void MainWindow::ClearReport() {
    reportView_->ClearReport();
}

void MainWindow::ShowThreadTable() {
    threadTableWindow_->ShowTable();
}

void MainWindow::ShowAnalysis() {
    Analysis()->ShowAnalysis();
}

void MainWindow::Quit() {
    close();
}

void MainWindow::OpenLink() {
    urlOpener_(QUrl(QString::fromUtf8(kLinkAddress)));
}
