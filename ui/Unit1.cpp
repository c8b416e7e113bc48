#include "Unit1.h"

#include "Application.h"
#include "Fonts.h"
#include "Form1Layout.h"
#include "JackDesign.h"
#include "LinkAddress.h"
#include "MenuAccelerators.h"
#include "ReportView.h"
#include "Unit2.h"

#include <QAction>
#include <QCloseEvent>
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
    void (TForm1::*handler)();
};

constexpr MenuHandler kMenuHandlers[]{
    {"Wyczy1", &TForm1::Wyczy1Click},
    {"Zapisz1", &TForm1::Zapisz1Click},
    {"abelagwintw1", &TForm1::abelagwintw1Click},
    {"Zakocz1", &TForm1::Zakocz1Click},
};

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), urlOpener_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kForm1Caption));
    setFont(FormFont());
    CreateActions();
    CreateMenu();
    CreateClientArea();
    SetTabOrder();
    Form2_ = std::make_unique<TForm2>();
    FixNormalSize();
    RichEdit1_->setFocus();
}

TForm1::~TForm1() = default;

std::string TForm1::FieldText(FieldName name) const {
    return Edit(name)->text().toStdString();
}

QLineEdit* TForm1::Edit(FieldName name) const {
    return edits_[static_cast<std::size_t>(name) - 1];
}

QAction* TForm1::Action(const char* name) const {
    return findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

void TForm1::Connect(QAction* action, void (TForm1::*handler)()) {
    connect(action, &QAction::triggered, this,
            [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
}

void TForm1::ConnectClick(QPushButton* button, void (TForm1::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
}

void TForm1::CreateActions() {
    for (const ActionInfo& info : kActions) {
        auto* action = new QAction(QString::fromUtf8(info.caption), this);
        action->setObjectName(QString::fromUtf8(info.name));
    }
    Connect(Action("Action1"), &TForm1::Action1Execute);
    Connect(Action("Action2"), &TForm1::Action2Execute);
    Connect(Action("Action3"), &TForm1::Action3Execute);

    // Alt+F4 is taken by the menu and does nothing, so it closes none of the program's windows.
    auto* altF4 = new QAction(this);
    altF4->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    altF4->setShortcutContext(Qt::ApplicationShortcut);
    addAction(altF4);
}

void TForm1::CreateMenu() {
    QMenu* menu = menuBar()->addMenu(WithAccelerators({QString::fromUtf8(kMenuCaption)}).front());
    menu->setObjectName(QString::fromUtf8(kMenuName));

    QStringList captions;
    for (const MenuItemInfo& info : kMenuItems) {
        QAction* bound = info.action ? Action(info.action) : nullptr;
        captions.append(info.caption ? QString::fromUtf8(info.caption) : bound->text());
    }
    captions = WithAccelerators(captions);

    for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
        const MenuItemInfo& info = kMenuItems[i];
        QAction* item = captions[i].isEmpty() ? menu->addSeparator() : menu->addAction(captions[i]);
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

void TForm1::FixNormalSize() {
    const int menuHeight = menuBar()->heightForWidth(kClientWidth);
    normalSize_ = QSize(kClientWidth, kClientHeight + std::max(menuHeight, 0));
    setFixedSize(normalSize_);
}

void TForm1::CentreOnDesktop() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect desktop = screen->virtualGeometry();
    const QSize window = frameGeometry().size();
    const int left = std::max(0, (desktop.width() - window.width()) / 2);
    const int top = std::max(0, (desktop.height() - window.height()) / 2);
    move(desktop.left() + left, desktop.top() + top);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_ && !event->spontaneous()) {
        centred_ = true;
        CentreOnDesktop();
    }
    QMainWindow::showEvent(event);
}

// The window cannot be resized by its border, but maximising enlarges it.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            setMinimumSize(normalSize_);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else if (!(windowState() & Qt::WindowMinimized)) {
            setFixedSize(normalSize_);
        }
    }
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    Form2_->hide();
    emit Closed();
}

void TForm1::Action1Execute() {
    CheckJackDesign(*this, *RichEdit1_);
}

void TForm1::Action2Execute() {
    EstimateCoreDiameter(*this, *RichEdit1_);
}

void TForm1::BitBtn2Click() {
    RichEdit1_->ClearReport();
}

void TForm1::Wyczy1Click() {
    RichEdit1_->ClearReport();
}

void TForm1::BitBtn4Click() {
    Form2_->ShowTable();
}

void TForm1::abelagwintw1Click() {
    Form2_->ShowTable();
}

void TForm1::Zakocz1Click() {
    close();
}

void TForm1::Label9Click() {
    urlOpener_(QUrl(QString::fromUtf8(kLinkAddress)));
}
