// The main window's client area: the group of fields and buttons, the report view and the
// panel with the link, built from the layout table.
#include "MainWindow.h"

#include "AnalysisVerdictLabel.h"
#include "Application.h"
#include "Contrast.h"
#include "Fonts.h"
#include "InputGroupBox.h"
#include "KeyFilter.h"
#include "LinkAddress.h"
#include "LinkLabel.h"
#include "MainWindowLayout.h"
#include "ReportView.h"
#include "ResourcePng.h"
#include "ToolTips.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>
#include <utility>
#include <vector>

namespace screwjack::ui {

namespace {

QString AccessibleCaption(QString caption) {
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption;
}

} // namespace

void MainWindow::CreateClientArea() {
    // Created first, the report view fills what the group and the panel leave.
    reportView_ = new ReportView;
    reportView_->setFont(DialogFont());
    KeepLightPage(*reportView_);

    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(CreateGroup());
    row->addWidget(reportView_, 1);
    column->addLayout(row, 1);
    column->addWidget(CreatePanel());
    setCentralWidget(client);
}

QWidget* MainWindow::CreateGroup() {
    auto* group = new InputGroupBox(QString::fromUtf8(kGroupCaption), DialogFont());
    group->setObjectName(QStringLiteral("inputGroup"));
    group->setFixedWidth(kGroupWidth);

    auto* keyFilter = new KeyFilter(KeyFilter::Rule::NumbersOnly, this);
    for (const FieldPlace& place : kFieldPlaces) {
        const FieldInfo& field = Field(place.field);
        const QString objectName =
            QString::fromUtf8(field.objectName.data(), qsizetype(field.objectName.size()));
        const QString caption =
            QString::fromUtf8(field.label.data(), qsizetype(field.label.size()));
        auto* label = new QLabel(caption, group);
        label->setObjectName(objectName + QStringLiteral("Label"));
        label->move(place.labelX, place.labelY);
        label->resize(label->sizeHint().width(), kLabelHeight);

        auto* edit = new QLineEdit(
            QString::fromUtf8(field.defaultText.data(), qsizetype(field.defaultText.size())),
            group);
        edit->setObjectName(objectName);
        edit->setGeometry(place.fieldX, place.fieldY, place.fieldWidth, kFieldHeight);
        // A screen reader names the field by its label, without the label's closing colon.
        label->setBuddy(edit);
        edit->setAccessibleName(AccessibleCaption(caption));
        edit->setToolTip(FieldToolTip(field));
        if (field.keyFiltered) edit->installEventFilter(keyFilter);
        edit->setMaxLength(kDesignTextLimit);
        connect(edit, &QLineEdit::textChanged, this,
                [this, name = place.field](const QString& text) {
                    design_.SetFieldText(name, text.toStdString());
                });
        fieldEdits_[static_cast<std::size_t>(place.field) - 1] = edit;
    }

    for (std::size_t i = 0; i < kButtonPlaces.size(); ++i) {
        const ButtonPlace& place = kButtonPlaces[i];
        auto* button = new QPushButton(assets::ResourcePngIcon(QString::fromUtf8(place.glyph)),
                                       QString::fromUtf8(place.caption), group);
        button->setObjectName(QString::fromUtf8(place.name));
        button->setAccessibleName(QString::fromUtf8(place.caption));
        button->setIconSize(QSize(kGlyphSize, kGlyphSize));
        button->setGeometry(place.x, place.y, place.width, kButtonHeight);
        // Enter and Return press the focused button, as Space does.
        button->setAutoDefault(true);
        buttons_[i] = button;
    }
    const auto button = [this](MainButton which) { return buttons_[Index(which)]; };
    // The action list binds the calculations and printing to their buttons.
    for (const auto& [which, action] : {std::pair{MainButton::Calculate, ListedAction::Calculate},
                                        std::pair{MainButton::Estimate, ListedAction::Estimate},
                                        std::pair{MainButton::Print, ListedAction::Print}}) {
        QAction* bound = Command(action);
        connect(button(which), &QPushButton::clicked, bound, [bound] { bound->trigger(); });
    }
    ConnectClick(button(MainButton::Clear), &MainWindow::ClearReport);
    ConnectClick(button(MainButton::ThreadTable), &MainWindow::ShowThreadTable);
    return group;
}

QWidget* MainWindow::CreatePanel() {
    linkPanel_ = new QFrame;
    linkPanel_->setObjectName(QStringLiteral("linkPanel"));
    linkPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    linkPanel_->setFixedHeight(kPanelHeight);

    link_ = new LinkLabel(QString::fromUtf8(kLinkAddress),
                          QColor(kLinkRgb[0], kLinkRgb[1], kLinkRgb[2]), linkPanel_);
    link_->setObjectName(QStringLiteral("link"));
    link_->setFont(FormFont());
    link_->setCursor(Qt::PointingHandCursor);
    link_->move(kLinkX, kLinkY);
    link_->resize(link_->sizeHint().width(), kLabelHeight);
    connect(link_, &LinkLabel::clicked, this, [this] { RunCommand([this] { OpenLink(); }); });
    return linkPanel_;
}

void MainWindow::AddPanelTexts() {
    // Between the link and the design's name, in the panel's row that ProjectMenu made.
    auto* row = static_cast<QBoxLayout*>(linkPanel_->layout());
    verdict_ = new AnalysisVerdictLabel(design_);
    verdict_->setFont(FormFont());
    connect(verdict_, &AnalysisVerdictLabel::StepRequested, this, [this](const QString& anchor) {
        RunCommand([this, &anchor] { ShowAnalysisStep(anchor); });
    });
    staleMark_ = new QLabel(QStringLiteral("raport sprzed zmian danych"));
    staleMark_->setObjectName(QStringLiteral("staleReportMark"));
    // Discreet, yet as readable as the panel's other texts.
    QFont italic = FormFont();
    italic.setItalic(true);
    staleMark_->setFont(italic);
    staleMark_->setToolTip(QStringLiteral(
        "Pola zmieniono po ostatnim obliczeniu: raport dotyczy wcześniejszych danych."));
    staleMark_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    staleMark_->hide();
    row->insertWidget(0, verdict_);
    row->insertSpacing(1, 12);
    row->insertWidget(2, staleMark_);
    row->insertSpacing(3, 12);
    // A field typed after a calculation: the report belongs to the fields before.
    connect(&design_, &DesignModel::FieldEdited, this, [this] { MarkReportStale(true); });
    connect(&design_, &DesignModel::Replaced, this, [this] { MarkReportStale(true); });
}

void MainWindow::MarkReportStale(bool stale) {
    staleMark_->setVisible(stale && !reportView_->document()->isEmpty());
}

void MainWindow::SetTabOrder() {
    std::vector<std::pair<int, QWidget*>> group;
    for (const FieldPlace& place : kFieldPlaces)
        group.emplace_back(place.tabOrder, FieldEdit(place.field));
    for (std::size_t i = 0; i < kButtonPlaces.size(); ++i)
        group.emplace_back(kButtonPlaces[i].tabOrder, buttons_[i]);
    std::sort(group.begin(), group.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    // The report view first, then the group; the panel holds nothing that takes the focus.
    QWidget* previous = reportView_;
    for (const auto& [order, widget] : group) {
        setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace screwjack::ui
