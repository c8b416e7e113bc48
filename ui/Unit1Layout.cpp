// The main window's client area: the group of fields and buttons, the report view and the
// panel with the link, built from the layout table.
#include "Unit1.h"

#include "Application.h"
#include "Fonts.h"
#include "Form1Layout.h"
#include "KeyFilter.h"
#include "LinkAddress.h"
#include "LinkLabel.h"
#include "ReportView.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

using namespace screwjack;
using namespace screwjack::ui;

void TForm1::CreateClientArea() {
    // Created first, the report view fills what the group and the panel leave.
    RichEdit1_ = new TReportView;
    RichEdit1_->setFont(DialogFont());

    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(CreateGroup());
    row->addWidget(RichEdit1_, 1);
    column->addLayout(row, 1);
    column->addWidget(CreatePanel());
    setCentralWidget(client);
}

QWidget* TForm1::CreateGroup() {
    auto* group = new QGroupBox(QString::fromUtf8(kGroupCaption));
    group->setObjectName(QStringLiteral("GroupBox1"));
    // The caption sits in the frame's top edge, as on a classic group box; the fields'
    // positions count from the group's top-left corner, above the frame line. A style sheet
    // overrides inherited fonts, so it names the group's font for everything inside it too.
    const QFont font = DialogFont();
    group->setStyleSheet(
        QStringLiteral(
            "QGroupBox#GroupBox1 { border: 1px solid palette(mid); border-radius: 2px;"
            " margin-top: 6px; }"
            "QGroupBox#GroupBox1::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"
            "* { font-family: \"%1\"; font-size: %2px; }")
            .arg(font.family())
            .arg(font.pixelSize()));
    group->setFont(font);
    group->setFixedWidth(kGroupWidth);

    auto* keyFilter = new TKeyFilter(this);
    for (const FieldPlace& place : kFieldPlaces) {
        const FieldInfo& field = Field(place.field);
        auto* label = new QLabel(QString::fromUtf8(place.labelCaption), group);
        label->setObjectName(QString::fromUtf8(place.labelName));
        label->move(place.labelX, place.labelY);
        label->resize(label->sizeHint().width(), kLabelHeight);

        auto* edit = new QLineEdit(
            QString::fromUtf8(field.defaultText.data(), qsizetype(field.defaultText.size())),
            group);
        edit->setObjectName(
            QString::fromUtf8(field.control.data(), qsizetype(field.control.size())));
        edit->setGeometry(place.fieldX, place.fieldY, place.fieldWidth, kFieldHeight);
        if (field.keyFiltered) edit->installEventFilter(keyFilter);
        edits_[static_cast<std::size_t>(place.field) - 1] = edit;
    }

    for (const ButtonPlace& place : kButtonPlaces) {
        auto* button = new QPushButton(QIcon(QString::fromUtf8(place.glyph)),
                                       QString::fromUtf8(place.caption), group);
        button->setObjectName(QString::fromUtf8(place.name));
        button->setIconSize(QSize(kGlyphSize, kGlyphSize));
        button->setGeometry(place.x, place.y, place.width, kButtonHeight);
    }
    const auto button = [group](const char* name) {
        return group->findChild<QPushButton*>(QString::fromUtf8(name));
    };
    // The action list binds the calculations and printing to their buttons.
    for (const auto& [name, action] :
         {std::pair{"BitBtn3", "Action1"}, std::pair{"BitBtn5", "Action2"},
          std::pair{"BitBtn1", "Action3"}}) {
        QAction* bound = Action(action);
        connect(button(name), &QPushButton::clicked, bound, [bound] { bound->trigger(); });
    }
    ConnectClick(button("BitBtn2"), &TForm1::BitBtn2Click);
    ConnectClick(button("BitBtn4"), &TForm1::BitBtn4Click);
    return group;
}

QWidget* TForm1::CreatePanel() {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(kPanelHeight);

    auto* link = new TLinkLabel(QString::fromUtf8(kLinkAddress), panel);
    link->setObjectName(QStringLiteral("Label9"));
    link->setFont(FormFont());
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(kLinkRgb[0], kLinkRgb[1], kLinkRgb[2]));
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->move(kLinkX, kLinkY);
    link->resize(link->sizeHint().width(), kLabelHeight);
    connect(link, &TLinkLabel::clicked, this, [this] { RunCommand([this] { Label9Click(); }); });
    return panel;
}

void TForm1::SetTabOrder() {
    std::vector<std::pair<int, QWidget*>> group;
    for (const FieldPlace& place : kFieldPlaces)
        group.emplace_back(place.tabOrder, Edit(place.field));
    for (const ButtonPlace& place : kButtonPlaces) {
        group.emplace_back(place.tabOrder, findChild<QPushButton*>(QString::fromUtf8(place.name)));
    }
    std::sort(group.begin(), group.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    // The report view first, then the group; the panel holds nothing that takes the focus.
    QWidget* previous = RichEdit1_;
    for (const auto& [order, widget] : group) {
        setTabOrder(previous, widget);
        previous = widget;
    }
}
