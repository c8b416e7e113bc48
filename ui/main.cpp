#include "AppIcon.h"
#include "Application.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "ProjectMenu.h"
#include "QtTranslations.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

using namespace screwjack::ui;

namespace {

constexpr const char* kUsage = "Użycie: screwjack [PLIK.podnosnik]\n";

// --help and --version, answered on standard output as command-line programs do, before a
// display is needed; --help wins. Nothing when neither is given.
std::optional<int> AnswerInformationOption(int argc, char** argv) {
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs("Sprawdzenie konstrukcji ręcznego podnośnika śrubowego, w oknie "
                       "„Podnośnik”;\n"
                       "PLIK to projekt otwierany na starcie. Bez okna: screwjack-cli --help.\n"
                       "  --help     ten opis\n"
                       "  --version  wersja programu\n",
                       stdout);
            return 0;
        }
        version = version || argument == "--version";
    }
    if (!version) return std::nullopt;
    std::fputs("screwjack " SCREWJACK_VERSION "\n", stdout);
    return 0;
}

// Without a display Qt would abort with a core dump; say what is missing instead.
bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerInformationOption(argc, argv)) return *status;
    if (!HasDisplay()) {
        std::fputs("screwjack: no display to open its window on (DISPLAY is not set).\n"
                   "Start it from a desktop session, over ssh -X, or on a virtual display:\n"
                   "    xvfb-run -a screwjack\n",
                   stderr);
        return 1;
    }
    Application application(argc, argv);
    application.setWindowIcon(screwjack::assets::AppIcon());
    // Taskbars and task switchers show the desktop entry's name, the application title.
    QGuiApplication::setDesktopFileName(QStringLiteral(SCREWJACK_APP_ID));
    SetUpFonts(DefaultFontFolder());
    InstallPolishQtTranslations();

    // "screwjack FILE", as a file manager starts it for a design.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() > 1 || (!arguments.isEmpty() && arguments.first().startsWith(u'-'))) {
        std::fputs(kUsage, stderr);
        return 64;
    }

    MainWindow form1;
    QObject::connect(&form1, &MainWindow::Closed, &application, &QCoreApplication::quit);
    form1.show();
    form1.ReopenWindowsLeftOpen();
    if (!arguments.isEmpty())
        RunCommand([&] { form1.Project()->OpenDesignFile(arguments.first()); });
    return application.exec();
}
