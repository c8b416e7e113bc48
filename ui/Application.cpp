#include "Application.h"

#include "ApplicationStyle.h"
#include "ErrorText.h"
#include "Exceptions.h"
#include "LongRuns.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <csignal>
#include <exception>
#include <utility>

namespace screwjack::ui {

using report::WithLineBreaksInLongRuns;

namespace {

void ShowErrorBox(const QString& caption, const QString& text) {
    CreateErrorBox(QApplication::activeWindow(), caption, text)->exec();
}

// The most of a message the box shows. No message of the program comes near it (a field holds
// 32 767 characters, a path 4 096 bytes, and a text from a file is quoted shortened), but the box
// lays out whatever it is given at once: a longer one is cut, saying how much is left out.
constexpr qsizetype kLongestMessageShown = 65536;

QString WithinTheLongestShown(const QString& text) {
    if (text.size() <= kLongestMessageShown) return text;
    qsizetype cut = kLongestMessageShown;
    if (text[cut - 1].isHighSurrogate()) --cut;
    return text.left(cut) + QStringLiteral("… (i %1 znaków więcej)").arg(text.size() - cut);
}

// A text too tall for half the screen scrolls inside the box, so that the box and its button stay
// on the screen; a shorter one leaves the box as the toolkit lays it out.
void LetTallTextScroll(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!label || !grid || !screen) return;
    const QRect room = screen->availableGeometry();
    const int width = std::min(room.width() / 2, 500);
    const int height =
        label->fontMetrics()
            .boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, label->text())
            .height();
    if (height <= room.height() / 2) return;
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("errorTextScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    delete grid->replaceWidget(label, scroll);
    label->setWordWrap(true);
    scroll->setWidget(label);
    scroll->setMinimumSize(width + scroll->verticalScrollBar()->sizeHint().width(),
                           room.height() / 2);
}

ErrorPresenter& CurrentErrorPresenter() {
    static ErrorPresenter presenter = ShowErrorBox;
    return presenter;
}

QString CurrentExceptionMessage() {
    try {
        throw;
    } catch (const screwjack::Exception& error) {
        return QString::fromStdString(error.Message());
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

} // namespace

std::unique_ptr<QMessageBox> CreateErrorBox(QWidget* parent, const QString& caption,
                                            const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption,
                                             WithLineBreaksInLongRuns(WithinTheLongestShown(text)),
                                             QMessageBox::Ok, parent);
    // A field text that looks like markup is shown as typed.
    box->setTextFormat(Qt::PlainText);
    LetTallTextScroll(*box);
    return box;
}

QString ApplicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype fullStop = name.indexOf(u'.');
    if (fullStop >= 0) name.truncate(fullStop);
    if (name.isEmpty()) return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter) {
    return std::exchange(CurrentErrorPresenter(), std::move(presenter));
}

void ShowCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const screwjack::EAbort&) {
            return; // the user's own choice needs no telling
        } catch (...) {
        }
        const QString message = CurrentExceptionMessage();
        const QString text = QString::fromStdString(screwjack::ErrorBoxText(message.toStdString()));
        CurrentErrorPresenter()(ApplicationTitle(), text);
    } catch (...) {
        // Nothing is left to tell the user with; the program goes on.
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(new ApplicationStyle);
    // A pipe whose reader has gone fails the write (EPIPE), which the error box then names,
    // instead of ending the program and everything unsaved in it.
    std::signal(SIGPIPE, SIG_IGN);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return true;
    }
}

} // namespace screwjack::ui
