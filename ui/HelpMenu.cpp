#include "HelpMenu.h"

#include "Fonts.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QBoxLayout>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QWidget>

namespace screwjack::ui {

namespace {

constexpr QSize kGuideSize{720, 640};

} // namespace

QString GuideText() {
    QFile file(QString::fromUtf8(kGuideResource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

HelpMenu::HelpMenu(QWidget& window, QMenu& menu) : QObject(&menu), window_(window) {
    guideItem_ = menu.addAction(QStringLiteral("&Przewodnik"));
    guideItem_->setObjectName(QStringLiteral("guideMenuItem"));
    guideItem_->setShortcut(QKeySequence::HelpContents);
    guideItem_->setShortcutContext(Qt::ApplicationShortcut);
    aboutItem_ = menu.addAction(QStringLiteral("&O programie"));
    aboutItem_->setObjectName(QStringLiteral("aboutMenuItem"));
    connect(guideItem_, &QAction::triggered, this, &HelpMenu::ShowGuide);
    connect(aboutItem_, &QAction::triggered, this, &HelpMenu::ShowAbout);
}

HelpMenu::~HelpMenu() = default;

void HelpMenu::ShowGuide() {
    if (!guide_) {
        guide_ = std::make_unique<QWidget>(nullptr, Qt::Window);
        guide_->setObjectName(QStringLiteral("guideWindow"));
        guide_->setWindowTitle(QString::fromUtf8(kGuideTitle));
        auto* text = new QTextBrowser;
        text->setObjectName(QStringLiteral("guideText"));
        text->setFont(DialogFont());
        text->setOpenExternalLinks(true);
        text->setMarkdown(GuideText());
        auto* column = new QVBoxLayout(guide_.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(text);
        const QScreen* screen =
            window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        guide_->resize(kGuideSize.boundedTo(area.size() - kFrameAllowance));
        guide_->move(CentredIn(area, guide_->size()));
    }
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

void HelpMenu::ShowAbout() {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("O programie"),
                                QStringLiteral("<b>Podnośnik</b> (screwjack) " SCREWJACK_VERSION),
                                QMessageBox::Close, &window_);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(QStringLiteral(
        "Sprawdzenie i pełna analiza ręcznego podnośnika śrubowego z gwintem trapezowym.<br><br>"
        "Licencja: GNU General Public License, wersja 3 lub późniejsza.<br>"
        "Źródła danych inżynierskich (normy materiałów, Shigley, Skrzyszowski) podaje "
        "przewodnik (F1), w rozdziale „Źródła danych inżynierskich”."));
    box->button(QMessageBox::Close)->setText(QStringLiteral("Zamknij"));
    box->open();
}

} // namespace screwjack::ui
