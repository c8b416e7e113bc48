#pragma once

#include <QApplication>
#include <QString>

#include <functional>
#include <memory>

class QMessageBox;

namespace screwjack::ui {

// The program's title, derived from its executable's file name: without the folder, cut at
// the first full stop, the first character in upper case and every other in lower case
// ("/usr/bin/SCREWJACK.EXE" and "/usr/bin/screwjack" both give "Screwjack").
QString ApplicationTitle(const QString& executablePath);

// The title of the running program, from its own executable.
QString ApplicationTitle();

// Shows an error to the user: the caption is the application title, the text the message
// with the closing full stop rule applied.
using ErrorPresenter = std::function<void(const QString& caption, const QString& text)>;

// The error box: error icon, one OK button, the caption and the text. However long the text,
// and even with no blank to break a long path at, the box shows all of it, wrapped within the
// screen. The text is plain text, whatever markup it looks like.
std::unique_ptr<QMessageBox> CreateErrorBox(QWidget* parent, const QString& caption,
                                            const QString& text);

// Shows the error box modally unless replaced; returns the presenter before.
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);

// The one place where failures reach the user: shows the exception in flight. Call it only from
// a catch block. Nothing is rolled back and the program goes on.
void ShowCurrentException() noexcept;

// Runs a command; whatever it throws goes to the error box, so no exception crosses Qt's code.
template <class Command>
void RunCommand(Command&& command) noexcept {
    try {
        command();
    } catch (...) {
        ShowCurrentException();
    }
}

// The application object, in the program's style (ApplicationStyle). Anything an event handler
// throws ends in the error box and the event loop carries on.
class Application : public QApplication {
    Q_OBJECT

  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace screwjack::ui
