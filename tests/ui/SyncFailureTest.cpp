// A save whose data cannot be brought onto the disk: the program runs with FailingSyncShim loaded,
// so fsync and fdatasync of a file in the test's folder fail with EIO. A save that renamed its
// new file over the old one before the data were synced, or that did not look at the sync's
// answer, would tell the user "saved" and could leave an empty file after a crash. Each save must
// show the error box's message and leave the old file byte for byte, with nothing beside it.
#include "AnalysisWindow.h"
#include "MainWindow.h"
#include "ProjectMenu.h"
#include "ShownMainWindow.h"
#include "UiTestMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

using namespace screwjack::ui;

namespace {

// The failure as the error box shows it: the report's own save keeps its one text; a design and
// a PDF name the file and the system's reason (EIO from the shim).
QString WriteFailure(const QString& failure, const QString& path) {
    if (failure.isEmpty()) return QStringLiteral("Failed to Save Stream.");
    return failure + " „" + path + "”: Input/output error.";
}

enum class Save { Design, Report, ReportPdf, AnalysisPdf };

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace

Q_DECLARE_METATYPE(Save)

class SyncFailureTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<ShownMainWindow> program_;

    MainWindow& Form() { return program_->Window(); }

    // Answers the next file dialog of the Projekt menu or the analysis window with path.
    void AnswerFileDialogs(const QString& path) {
        Form().Project()->SetFileDialog(
            [path](QWidget*, ProjectMenu::FileDialogKind, const QString&) { return path; });
        Form().Analysis()->SetFileDialog([path](QWidget*, const QString&) { return path; });
    }

    // "Zapisz" through its real dialog: the name typed, the first type (plain text) kept.
    void SaveReportThroughTheDialog(const QString& name) {
        QTimer dialogWatch;
        connect(&dialogWatch, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialogWatch.stop();
                dialog->selectFile(name);
                static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button
            }
        });
        dialogWatch.start(10);
        Form().findChild<QAction*>("saveMenuItem")->trigger();
    }

    // The save as the user starts it, its file dialog answered with the file in the folder.
    void RunSave(Save save) {
        switch (save) {
        case Save::Design:
            Form().findChild<QAction*>("saveDesignAsMenuItem")->trigger();
            break;
        case Save::Report:
            SaveReportThroughTheDialog(folder_.filePath("raport"));
            break;
        case Save::ReportPdf:
            Form().findChild<QAction*>("exportPdfMenuItem")->trigger();
            break;
        case Save::AnalysisPdf:
            Form().ShowAnalysis();
            Form().Analysis()->findChild<QPushButton*>("savePdfButton")->click();
            break;
        }
    }

  private slots:
    void init() {
        QVERIFY(folder_.isValid());
        program_ = std::make_unique<ShownMainWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(&program_->Window()));
    }

    void cleanup() {
        qunsetenv("SCREWJACK_FAIL_SYNC_IN");
        program_.reset();
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder_.filePath(name));
    }

    void failedSyncKeepsTheOldFile_data() {
        QTest::addColumn<Save>("save");
        QTest::addColumn<QString>("file");    // as it stands on the disk
        QTest::addColumn<QString>("failure"); // how the box names the file; empty: not at all
        QTest::newRow("Projekt > Zapisz projekt jako") << Save::Design << "projekt.podnosnik"
                                                       << "Nie można zapisać projektu";
        QTest::newRow("Plik > Zapisz") << Save::Report << "raport.txt"
                                       << "";
        QTest::newRow("Projekt > Eksportuj raport do PDF") << Save::ReportPdf << "raport.pdf"
                                                           << "Nie można zapisać pliku PDF";
        QTest::newRow("Pełna analiza > Zapisz PDF") << Save::AnalysisPdf << "analiza.pdf"
                                                    << "Nie można zapisać pliku PDF";
    }
    void failedSyncKeepsTheOldFile() {
        QFETCH(Save, save);
        QFETCH(QString, file);
        QFETCH(QString, failure);
        const QString path = folder_.filePath(file);
        const QByteArray old = QByteArray("poprzednia wersja, zapisana na dysku\n").repeated(20);
        {
            QFile oldFile(path);
            QVERIFY(oldFile.open(QIODevice::WriteOnly));
            QCOMPARE(oldFile.write(old), old.size());
        }
        Form().findChild<QAction*>("calculateMenuItem")->trigger();
        AnswerFileDialogs(path);

        // The shim fails the sync only in the test's folder, by its real path.
        qputenv("SCREWJACK_FAIL_SYNC_IN", QFile::encodeName(QDir(folder_.path()).canonicalPath()));
        RunSave(save);
        QCOMPARE(program_->ShownErrors(), std::vector<QString>{WriteFailure(failure, path)});
        QCOMPARE(ReadBytes(path), old);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});

        // The same save on a disk that syncs: the file is replaced, so the failure above was the
        // sync's alone.
        qunsetenv("SCREWJACK_FAIL_SYNC_IN");
        program_->ShownErrors().clear();
        RunSave(save);
        QVERIFY(program_->ShownErrors().empty());
        QVERIFY(ReadBytes(path) != old);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    }
};

SCREWJACK_UI_TEST_MAIN(SyncFailureTest)
#include "SyncFailureTest.moc"
