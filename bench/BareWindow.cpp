// The yardstick for the program's start-up: a bare Qt window with what the main window has in
// kind (a menu, 14 line edits, a text view) and nothing of its own (no fonts loaded, no icons,
// no translations, no thread table window). bench/startup.sh starts it in turns with the
// program.
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* item : {"One", "Two", "Three", "Four", "Five", "Six", "Quit"})
        menu->addAction(QString::fromLatin1(item));

    auto* client = new QWidget;
    auto* grid = new QGridLayout(client);
    for (int i = 0; i < 14; ++i)
        grid->addWidget(new QLineEdit(QString::number(i)), i % 7, i / 7);
    grid->addWidget(new QTextEdit, 0, 2, 7, 1);
    window.setCentralWidget(client);
    window.resize(889, 421);
    window.show();
    return application.exec();
}
