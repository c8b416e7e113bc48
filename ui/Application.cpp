#include "Application.h"

#include "ErrorText.h"
#include "Exceptions.h"

#include <QFileInfo>
#include <QMessageBox>

#include <exception>
#include <utility>

namespace {

void ShowErrorBox(const QString& caption, const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), caption, text, QMessageBox::Ok);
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
        const QString message = CurrentExceptionMessage();
        const QString text = QString::fromStdString(screwjack::ErrorBoxText(message.toStdString()));
        CurrentErrorPresenter()(ApplicationTitle(), text);
    } catch (...) {
        // Nothing is left to tell the user with; the program goes on.
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return true;
    }
}
