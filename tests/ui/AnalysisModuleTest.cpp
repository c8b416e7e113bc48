// The analysis window as the program gets it: from the analysis module, which this test has not
// got beside it, so every way to the window ends in the error box with the module named.
#include "AnalysisModule.h"
#include "MainWindow.h"
#include "ShownMainWindow.h"
#include "UiTestMain.h"

#include <QAction>
#include <QCoreApplication>

using screwjack::ui::EAnalysisModule;
using screwjack::ui::LoadAnalysisModule;

namespace {

// The message LoadAnalysisModule threw for path, or an empty string when it threw none.
QString LoadFailure(const QString& path) {
    try {
        LoadAnalysisModule(path);
    } catch (const EAnalysisModule& error) {
        return QString::fromStdString(error.Message());
    }
    return {};
}

} // namespace

class AnalysisModuleTest : public QObject {
    Q_OBJECT

  private slots:
    void missingModuleIsNamedInTheErrorBox() {
        ShownMainWindow shown;
        auto* item = shown.Window().findChild<QAction*>(QStringLiteral("analysisMenuItem"));
        QVERIFY(item);
        item->trigger();
        // Asked again, it fails again: nothing half-made is kept.
        item->trigger();

        const QString folder = QCoreApplication::applicationDirPath();
        const QString opening = "Nie można otworzyć okna pełnej analizy: nie ma modułu "
                                "analysis-window.so (szukano: „" +
                                folder + "/analysis-window.so”, „";
        QCOMPARE(shown.ShownErrors().size(), std::size_t(2));
        for (const QString& text : shown.ShownErrors()) {
            QVERIFY2(text.startsWith(opening), qPrintable(text));
            QVERIFY2(text.endsWith("/screwjack/analysis-window.so”)"), qPrintable(text));
        }
        QVERIFY(shown.Window().isVisible());
    }

    void fileThatCannotBeLoadedIsNamed() {
        const QString path = QCoreApplication::applicationDirPath() + "/no-such-module.so";
        const QString message = LoadFailure(path);
        const QString opening =
            "Nie można otworzyć okna pełnej analizy: nie można wczytać modułu „" + path + "”: ";
        QVERIFY2(message.startsWith(opening), qPrintable(message));
        QVERIFY2(message.size() > opening.size(), "the loader's reason is missing");
    }

    void pluginOfAnotherKindIsRefused() {
        const QString path = QStringLiteral(SCREWJACK_OTHER_PLUGIN);
        QCOMPARE(LoadFailure(path), "Nie można otworzyć okna pełnej analizy: plik „" + path +
                                        "” nie jest modułem okna pełnej analizy");
    }
};

SCREWJACK_UI_TEST_MAIN(AnalysisModuleTest)
#include "AnalysisModuleTest.moc"
