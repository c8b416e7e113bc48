#include "AnalysisWindow.h"
#include "DesignFile.h"
#include "MainWindow.h"
#include "ProjectMenu.h"
#include "ReportView.h"
#include "ThreadTableWindow.h"
#include "UiTestMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace screwjack::ui;

using screwjack::FieldName;
using Kind = ProjectMenu::FileDialogKind;

namespace {

struct ShownError {
    QString caption;
    QString text;
};

struct OfferedDialog {
    Kind kind;
    QString offered;
};

// Every field's widget name, in FieldName order.
const QStringList kFieldWidgets{"liftHeight",
                                "youngsModulus",
                                "load",
                                "threadFriction",
                                "collarOuterDiameter",
                                "collarInnerDiameter",
                                "allowableCompression",
                                "allowableTorsion",
                                "coreDiameter",
                                "pitch",
                                "pitchDiameter",
                                "majorDiameter",
                                "nutMinorDiameter",
                                "allowableTension"};

const QStringList kDefaultTexts{"325", "200000", "20", "0,1",  "50", "22", "180",
                                "115", "22,5",   "5",  "25,5", "28", "23", "18"};

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A named pipe with the test as its reader, cut to 4 KiB so that a PDF fills it. The reader takes
// `take` bytes and then quits; with nothing to take it stops reading. So that a writer that
// blocks (a frozen window) cannot hang the test, it reads everything after 20 s.
class PipeReader {
  public:
    PipeReader(const QString& path, qsizetype take) : name_(QFile::encodeName(path)) {
        const QByteArray& name = name_;
        if (::mkfifo(name.constData(), 0600) != 0) qFatal("no FIFO %s", name.constData());
        descriptor_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor_ < 0) qFatal("cannot open the FIFO %s", name.constData());
        ::fcntl(descriptor_, F_SETPIPE_SZ, 4096);
        thread_ = std::thread([this, take] { Read(take); });
    }
    ~PipeReader() {
        stop_ = true;
        thread_.join();
        if (descriptor_ >= 0) ::close(descriptor_);
        ::unlink(name_.constData());
    }
    bool Drained() const { return drained_; }

  private:
    void Read(qsizetype take) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        qsizetype taken = 0;
        char buffer[4096];
        while (!stop_) {
            pollfd ready{descriptor_, POLLIN, 0};
            ::poll(&ready, 1, 50);
            const bool drain = Clock::now() > deadline;
            if (drain) drained_ = true;
            if (!(ready.revents & POLLIN) || (!drain && taken >= take)) continue;
            const ssize_t got =
                ::read(descriptor_, buffer,
                       drain ? sizeof buffer : std::min<std::size_t>(sizeof buffer, take - taken));
            if (got > 0) taken += got;
            if (take > 0 && taken >= take) {
                ::close(std::exchange(descriptor_, -1));
                return;
            }
        }
    }

    QByteArray name_;
    int descriptor_ = -1;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> drained_ = false;
};

} // namespace

// "Projekt" on the real main window, with the file dialogs answered by the test and the user's
// settings in a folder of the test's own.
class DesignWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsFolder_;
    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> form_;
    std::vector<ShownError> shown_;
    ErrorPresenter previousPresenter_;
    std::vector<OfferedDialog> dialogs_;
    std::vector<QString> answers_; // the dialogs' answers in turn; "" cancels

    template <class T = QWidget>
    T* Child(const QString& name) const {
        T* child = form_->findChild<T*>(name);
        if (!child) qFatal("no child %s", qPrintable(name));
        return child;
    }
    QMenu* ProjectMenuWidget() const { return Child<QMenu>("projectMenu"); }
    ProjectMenu* Project() const { return form_->Project(); }
    QString InFolder(const QString& name) const { return folder_.filePath(name); }

    QStringList FieldTexts() const {
        QStringList texts;
        for (const QString& name : kFieldWidgets)
            texts << Child<QLineEdit>(name)->text();
        return texts;
    }
    void SetFieldTexts(const QStringList& texts) {
        for (int i = 0; i < kFieldWidgets.size(); ++i)
            Child<QLineEdit>(kFieldWidgets[i])->setText(texts[i]);
    }

    // Opens the main window as the program does at start-up, with the test's dialog answers.
    void StartProgram() {
        form_ = std::make_unique<MainWindow>();
        form_->Project()->SetFileDialog([this](QWidget*, Kind kind, const QString& offered) {
            dialogs_.push_back({kind, offered});
            return answers_.at(dialogs_.size() - 1);
        });
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void Trigger(const QString& item) { Child<QAction>(item)->trigger(); }
    void SaveAs(const QString& path) {
        answers_.push_back(path);
        Trigger("saveDesignAsMenuItem");
    }
    void Open(const QString& path) {
        answers_.push_back(path);
        Trigger("openDesignMenuItem");
    }

    // The captions of the recent designs' items as the menu shows them on opening.
    QStringList RecentItems() const {
        emit ProjectMenuWidget()->aboutToShow();
        QStringList captions;
        for (const QAction* item : ProjectMenuWidget()->actions()) {
            if (item->objectName().startsWith("recentDesignMenuItem") && item->isVisible())
                captions << item->text();
        }
        return captions;
    }

    QString DesignName() const { return Child<QLabel>("designName")->text(); }

    // The question about a changed design, answered by the test with the button of that text
    // once it is shown; its text is kept. Nothing shown: nothing kept.
    QStringList questions_;
    void AnswerQuestion(const QString& answer) {
        QTimer::singleShot(0, this, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            buttons.sort();
            questions_ << box->windowTitle() + " | " + box->text() + " | " + buttons.join(",");
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) button->click();
            }
        });
    }

  private slots:
    void initTestCase() {
        // QTest's crash handler takes SIGPIPE back from what Application set; the program itself
        // ignores it (checked on the running program by tests/e2e/smoke.sh).
        std::signal(SIGPIPE, SIG_IGN);
        QVERIFY(settingsFolder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    }

    void init() {
        QVERIFY(folder_.isValid());
        QSettings(QStringLiteral("screwjack"), QStringLiteral("screwjack")).clear();
        shown_.clear();
        dialogs_.clear();
        answers_.clear();
        previousPresenter_ = SetErrorPresenter([this](const QString& caption, const QString& text) {
            shown_.push_back({caption, text});
        });
        StartProgram();
    }

    void cleanup() {
        form_.reset();
        SetErrorPresenter(previousPresenter_);
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files))
            QFile::remove(InFolder(name));
    }

    void menuFollowsPlikWithItsOwnAccelerator() {
        QStringList menus;
        for (const QAction* entry : form_->menuBar()->actions())
            menus << entry->menu()->objectName() + " " + entry->text();
        QCOMPARE(menus,
                 QStringList({"fileMenu &Plik", "analysisMenu &Analiza", "projectMenu P&rojekt",
                              "editMenu &Edycja", "helpMenu P&omoc"}));
        QCOMPARE(form_->windowTitle(), QString("Podnośnik"));
        QCOMPARE(DesignName(), QString());
    }

    void items_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("Nowy") << "newDesignMenuItem"
                              << "&Nowy" << QKeySequence();
        QTest::newRow("Otwórz") << "openDesignMenuItem"
                                << "&Otwórz…" << QKeySequence("Ctrl+O");
        QTest::newRow("Zapisz projekt") << "saveDesignMenuItem"
                                        << "&Zapisz projekt" << QKeySequence("Ctrl+Shift+S");
        QTest::newRow("Zapisz projekt jako") << "saveDesignAsMenuItem"
                                             << "Z&apisz projekt jako…" << QKeySequence();
        QTest::newRow("Eksportuj") << "exportPdfMenuItem"
                                   << "&Eksportuj raport do PDF…" << QKeySequence();
    }
    void items() {
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        auto* action = Child<QAction>(item);
        QVERIFY(ProjectMenuWidget()->actions().contains(action));
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
    }

    // Every field holds the odd text, every other one with its index after it so that fields
    // swapped would show.
    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "  22 , 5  ";
        QTest::newRow("Polish letters") << "źdźbło ĄĘŁŃÓŚŹŻ";
        QTest::newRow("refused by the key filter") << "-1.5e3 kN; abc";
        QTest::newRow("as long as a field holds") << QString(32767, u'7');
    }
    void roundTrip() {
        QFETCH(QString, text);
        QStringList texts;
        for (int i = 0; i < kFieldWidgets.size(); ++i)
            texts << (i % 2 ? text : text.left(32765) + QString::number(i));
        SetFieldTexts(texts);
        const QString path = InFolder("projekt.podnosnik");
        SaveAs(path);
        QCOMPARE(dialogs_.back().kind, Kind::SaveDesign);
        QCOMPARE(Project()->CurrentPath(), path);
        QCOMPARE(DesignName(), QString("Zapisano: projekt.podnosnik"));
        QCOMPARE(Child<QLabel>("designName")->toolTip(), path);
        // The file holds the texts, read without the window.
        const screwjack::design::Design saved =
            screwjack::design::ParseDesign(ReadBytes(path).toStdString());
        QCOMPARE(QString::fromStdString(saved.Text(FieldName::Load)), texts[2]);

        Trigger("newDesignMenuItem");
        QCOMPARE(FieldTexts(), kDefaultTexts);
        QCOMPARE(Project()->CurrentPath(), QString());
        QCOMPARE(DesignName(), QString());

        Open(path);
        QCOMPARE(dialogs_.back().kind, Kind::OpenDesign);
        QCOMPARE(FieldTexts(), texts);
        QCOMPARE(DesignName(), QString("projekt.podnosnik"));
        QVERIFY(shown_.empty());
    }

    // Each row opens a bad file over a design already open: the error box names the file and
    // the fault, and the fields, the open design and its name stay as they were.
    void badFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("fault");
        const QByteArray good =
            screwjack::design::WriteDesign(screwjack::design::DefaultDesign()).c_str();
        QTest::newRow("missing") << QByteArray() << "No such file or directory.";
        QTest::newRow("not JSON") << QByteArray("Podnośnik\n")
                                  << "to nie jest poprawny plik JSON (błąd w bajcie 1)";
        QTest::newRow("newer version")
            << QByteArray(good).replace("\"version\": 5", "\"version\": 6")
            << "projekt zapisano w nowszej wersji formatu (6), a program zna wersje do 5.";
        QTest::newRow("field missing")
            << QByteArray(good).replace("    \"kr\": \"18\"\n", "").replace("\"23\",", "\"23\"")
            << "brak pola „kr”.";
        QTest::newRow("field a number") << QByteArray(good).replace("\"Q\": \"20\"", "\"Q\": 20")
                                        << "pole „Q” nie jest tekstem.";
        QTest::newRow("unknown field")
            << QByteArray(good).replace("\"kr\"", "\"Edit14\"") << "nieznane pole „Edit14”.";
        QTest::newRow("longer than its field")
            << QByteArray(good).replace("\"325\"", "\"" + QByteArray(40000, '3') + "\"")
            << "tekst pola „h” ma 40000 znaków, a pole mieści najwyżej 32767.";
        QTest::newRow("number beyond the double range")
            << QByteArray(good).replace("\"version\": 5", "\"version\": 1e309")
            << "liczba w pliku wykracza poza zakres liczb zmiennoprzecinkowych.";
        QTest::newRow("NUL and another design after it")
            << good + QByteArray(1, '\0') + good
            << QStringLiteral("plik zawiera bajt NUL (bajt %1)").arg(good.size() + 1);
        QTest::newRow("parameter longer than its field")
            << QByteArray(good).replace("\"250\"", "\"" + QByteArray(40000, '2') + "\"")
            << "tekst parametru „Fr” ma 40000 znaków, a pole mieści najwyżej 32767.";
        QTest::newRow("unknown material")
            << QByteArray(good).replace("\"E295\"", "\"St3\"")
            << "nieznany materiał śruby „St3” (do wyboru: S235, E295, E335, C45)";
        QTest::newRow("material of 900 000 characters")
            << QByteArray(good).replace("\"E295\"", "\"" + QByteArray(900000, 'M') + "\"")
            << "nieznany materiał śruby (tekst o długości 900000 bajtów) (do wyboru: S235, E295, "
               "E335, C45)";
        // Once the window froze for a quarter of an hour laying out the key in the error box.
        QTest::newRow("unknown key of 900 000 characters")
            << QByteArray(good).replace("\"format\"",
                                        "\"" + QByteArray(900000, 'k') + "\": 1,\n  \"format\"")
            << "nieznany klucz (tekst o długości 900000 bajtów)";
        QTest::newRow("100 MB") << QByteArray("sparse")
                                << "plik jest za duży na projekt (100000000 bajtów, najwyżej "
                                   "1048576)"; // a closing parenthesis takes no full stop
    }
    void badFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        Child<QLineEdit>("liftHeight")->setText("300");
        const QString good = InFolder("dobry.podnosnik");
        SaveAs(good);
        const QStringList before = FieldTexts();

        const QString bad = InFolder("zly.podnosnik");
        if (bytes == "sparse") {
            WriteBytes(bad, {});
            QVERIFY(QFile(bad).resize(100'000'000));
        } else if (!bytes.isEmpty()) {
            WriteBytes(bad, bytes);
        }
        Open(bad);
        QCOMPARE(shown_.size(), 1u);
        QCOMPARE(shown_[0].text, "Nie można otworzyć projektu „" + bad + "”: " + fault);
        QCOMPARE(FieldTexts(), before);
        QCOMPARE(Project()->CurrentPath(), good);
        QCOMPARE(DesignName(), QString("Zapisano: dobry.podnosnik"));
        QCOMPARE(RecentItems(), QStringList{"&1 dobry.podnosnik"});
    }

    void zapiszProjektAsksForANameOnlyTheFirstTime() {
        answers_.push_back(""); // cancelled: nothing saved
        Trigger("saveDesignMenuItem");
        QCOMPARE(dialogs_.size(), 1u);
        QCOMPARE(dialogs_[0].kind, Kind::SaveDesign);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList());

        const QString path = InFolder("projekt.podnosnik");
        answers_.push_back(path);
        Trigger("saveDesignMenuItem");
        QCOMPARE(dialogs_.size(), 2u);
        Child<QLineEdit>("load")->setText("25");
        Trigger("saveDesignMenuItem");
        QCOMPARE(dialogs_.size(), 2u);
        QCOMPARE(
            screwjack::design::ParseDesign(ReadBytes(path).toStdString()).Text(FieldName::Load),
            "25");
        // "Zapisz projekt jako…" offers the open design.
        answers_.push_back("");
        Trigger("saveDesignAsMenuItem");
        QCOMPARE(dialogs_[2].offered, path);
        // The report's own "Zapisz" is another command.
        QCOMPARE(Child<QAction>("saveMenuItem")->text(), QString("&Zapisz"));
    }

    // A file that cannot be made: the design's own message, as for a full disk.
    void aFailedSaveChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder removed") << "usuniety/projekt.podnosnik"
                                        << "No such file or directory";
        QTest::newRow("FIFO without a reader") << "potok.podnosnik"
                                               << "No such device or address";
    }
    void aFailedSaveChangesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString good = InFolder("dobry.podnosnik");
        SaveAs(good);
        QVERIFY(QDir(folder_.path()).mkdir("usuniety"));
        QVERIFY(QDir(InFolder("usuniety")).removeRecursively());
        ::unlink(QFile::encodeName(InFolder("potok.podnosnik")).constData());
        QCOMPARE(::mkfifo(QFile::encodeName(InFolder("potok.podnosnik")).constData(), 0644), 0);
        const QString path = InFolder(name);
        SaveAs(path);
        QCOMPARE(shown_.size(), 1u);
        QCOMPARE(shown_[0].text, "Nie można zapisać projektu „" + path + "”: " + reason + ".");
        QCOMPARE(Project()->CurrentPath(), good);
        QCOMPARE(DesignName(), QString("Zapisano: dobry.podnosnik"));
    }

    // A full disk: the box names the file and the system's reason.
    void aFullDiskIsNamedWithTheFile_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("message");
        QTest::newRow("design") << "saveDesignAsMenuItem"
                                << "Nie można zapisać projektu „/dev/full”: No space left on "
                                   "device.";
        QTest::newRow("PDF") << "exportPdfMenuItem"
                             << "Nie można zapisać pliku PDF „/dev/full”: No space left on device.";
    }
    void aFullDiskIsNamedWithTheFile() {
        QFETCH(QString, item);
        QFETCH(QString, message);
        Child<QPushButton>("calculateButton")->click();
        answers_.push_back("/dev/full");
        Trigger(item);
        QCOMPARE(shown_.size(), 1u);
        QCOMPARE(shown_[0].text, message);
        QCOMPARE(Project()->CurrentPath(), QString());
    }

    // "Eksportuj raport do PDF…" into a named pipe whose reader stops reading: the window does
    // not freeze; after half a second a progress dialog offers "Anuluj", which ends the export
    // without an error box.
    void aPipeThatStopsReadingCanBeCancelled() {
        Child<QPushButton>("calculateButton")->click();
        const QString fifo = InFolder("potok.pdf");
        PipeReader reader(fifo, 0);
        QPointer<QProgressDialog> shown;
        bool cancelled = false;
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(widget);
                if (!progress || !progress->isVisible()) continue;
                shown = progress;
                for (QPushButton* button : progress->findChildren<QPushButton*>()) {
                    if (button->text() == "Anuluj" && !cancelled) {
                        cancelled = true;
                        button->click();
                    }
                }
            }
        });
        cancel.start(50);
        answers_.push_back(fifo);
        Trigger("exportPdfMenuItem");
        cancel.stop();
        QVERIFY2(!reader.Drained(), "the export waited for the reader, the window frozen");
        QVERIFY(cancelled);
        QVERIFY(shown.isNull()); // gone with the export
        QVERIFY(shown_.empty());
        QVERIFY(form_->isVisible());
        QCOMPARE(Project()->CurrentPath(), QString());
    }

    // The reader quits after 1 000 bytes: the program lives on and the box names the file and
    // the reason.
    void aPipeWhoseReaderQuitsIsAnError() {
        Child<QPushButton>("calculateButton")->click();
        const QString fifo = InFolder("potok.pdf");
        PipeReader reader(fifo, 1000);
        answers_.push_back(fifo);
        Trigger("exportPdfMenuItem");
        QCOMPARE(shown_.size(), 1u);
        QCOMPARE(shown_[0].text, "Nie można zapisać pliku PDF „" + fifo + "”: Broken pipe.");
        QVERIFY(form_->isVisible());
    }

    void recentDesignsAreKeptBetweenRuns() {
        for (const QString name : {"a", "b", "c", "d", "e", "f"})
            SaveAs(InFolder(name + ".podnosnik"));
        QCOMPARE(RecentItems(), QStringList({"&1 f.podnosnik", "&2 e.podnosnik", "&3 d.podnosnik",
                                             "&4 c.podnosnik", "&5 b.podnosnik"}));
        // Opening one puts it first.
        Open(InFolder("c.podnosnik"));
        QCOMPARE(RecentItems().first(), QString("&1 c.podnosnik"));

        // The next run finds the list in the settings file, less the design since deleted.
        form_.reset();
        QVERIFY(QFile::remove(InFolder("e.podnosnik")));
        const QString settingsFile = settingsFolder_.filePath("screwjack/screwjack.conf");
        QCOMPARE(
            QSettings(settingsFile, QSettings::IniFormat).value("recentDesigns").toStringList(),
            QStringList({InFolder("c.podnosnik"), InFolder("f.podnosnik"), InFolder("e.podnosnik"),
                         InFolder("d.podnosnik"), InFolder("b.podnosnik")}));
        StartProgram();
        QCOMPARE(FieldTexts(), kDefaultTexts);
        QCOMPARE(DesignName(), QString());
        QCOMPARE(RecentItems(), QStringList({"&1 c.podnosnik", "&2 f.podnosnik", "&3 d.podnosnik",
                                             "&4 b.podnosnik"}));

        // A recent design opens from its item.
        QFile::remove(InFolder("f.podnosnik"));
        Child<QLineEdit>("liftHeight")->setText("310");
        SaveAs(InFolder("f.podnosnik"));
        Trigger("newDesignMenuItem");
        QCOMPARE(RecentItems().first(), QString("&1 f.podnosnik"));
        Trigger("recentDesignMenuItem2");
        QCOMPARE(Project()->CurrentPath(), InFolder("c.podnosnik"));
        Trigger("recentDesignMenuItem2");
        QCOMPARE(Child<QLineEdit>("liftHeight")->text(), QString("310"));
        QVERIFY(shown_.empty());
    }

    // A design opened from a.podnosnik, then Q changed: each way of leaving it asks first, and
    // each answer does what it says. b.podnosnik is the design to go to (a recent design).
    void changedDesignIsNeverLostSilently_data() {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved"); // a.podnosnik holds the change
        QTest::addColumn<bool>("left");  // the design was left (the window closed)
        for (const char* leave : {"close", "Nowy", "Otwórz", "recent"}) {
            QTest::addRow("%s, Zapisz", leave) << leave << "Zapisz" << true << true;
            QTest::addRow("%s, Odrzuć", leave) << leave << "Odrzuć" << false << true;
            QTest::addRow("%s, Anuluj", leave) << leave << "Anuluj" << false << false;
        }
    }
    void changedDesignIsNeverLostSilently() {
        QFETCH(QString, leave);
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        QFETCH(bool, left);
        const QString a = InFolder("a.podnosnik"), b = InFolder("b.podnosnik");
        Child<QLineEdit>("liftHeight")->setText("400");
        SaveAs(b);
        Trigger("newDesignMenuItem");
        Open(b);
        SaveAs(a); // the fields are b's; a is the open design, b the second recent one
        Open(a);
        QCOMPARE(DesignName(), QString("a.podnosnik"));
        Child<QLineEdit>("load")->setText("33");
        QCOMPARE(DesignName(), QString("a.podnosnik *"));

        questions_.clear();
        AnswerQuestion(answer);
        const std::size_t dialogsBefore = dialogs_.size();
        bool closed = false;
        if (leave == "close") {
            closed = form_->close();
        } else if (leave == "Nowy") {
            Trigger("newDesignMenuItem");
        } else if (leave == "Otwórz") {
            answers_.push_back(b);
            Trigger("openDesignMenuItem");
        } else {
            emit ProjectMenuWidget()->aboutToShow();
            QCOMPARE(Child<QAction>("recentDesignMenuItem2")->data().toString(), b);
            Trigger("recentDesignMenuItem2");
        }
        QCoreApplication::processEvents();
        QCOMPARE(questions_,
                 QStringList{"Podnośnik | Projekt „a.podnosnik” został zmieniony. Zapisać "
                             "zmiany? | Anuluj,Odrzuć,Zapisz"});
        QVERIFY(shown_.empty());
        const std::string fileLoad =
            screwjack::design::ParseDesign(ReadBytes(a).toStdString()).Text(FieldName::Load);
        QCOMPARE(fileLoad, saved ? "33" : "20");

        if (leave == "close") {
            QCOMPARE(closed, left);
            QCOMPARE(form_->isVisible(), !left);
        } else if (leave == "Nowy") {
            QCOMPARE(Project()->CurrentPath(), left ? QString() : a);
        } else {
            QCOMPARE(Project()->CurrentPath(), left ? b : a);
            // Cancelled, "Otwórz…" shows no file dialog at all.
            if (leave == "Otwórz") QCOMPARE(dialogs_.size(), dialogsBefore + (left ? 1 : 0));
        }
        if (!left) {
            QCOMPARE(Child<QLineEdit>("load")->text(), QString("33"));
            QCOMPARE(DesignName(), QString("a.podnosnik *"));
        }
    }

    // Nothing is asked with no design file open, or with the open one as its file holds it; a
    // change undone takes the mark away again, and a parameter counts as a field does.
    void unchangedOrUnsavedDesignsAskNothing() {
        Child<QLineEdit>("load")->setText("33");
        questions_.clear();
        AnswerQuestion("Anuluj");
        Trigger("newDesignMenuItem");
        QCoreApplication::processEvents();
        QCOMPARE(questions_, QStringList());
        QCOMPARE(Child<QLineEdit>("load")->text(), QString("20"));

        const QString a = InFolder("a.podnosnik");
        SaveAs(a);
        QCOMPARE(DesignName(), QString("Zapisano: a.podnosnik"));
        Child<QLineEdit>("load")->setText("33");
        QCOMPARE(DesignName(), QString("a.podnosnik *"));
        Child<QLineEdit>("load")->setText("20");
        QCOMPARE(DesignName(), QString("a.podnosnik"));
        form_->Analysis()->ParameterEdit(screwjack::AnalysisParameter::HandForce)->setText("200");
        QCOMPARE(DesignName(), QString("a.podnosnik *"));
        QVERIFY(Project()->DesignChanged());
        Trigger("saveDesignMenuItem");
        QCOMPARE(DesignName(), QString("Zapisano: a.podnosnik"));
        QCOMPARE(screwjack::design::ParseDesign(ReadBytes(a).toStdString())
                     .parameters.Text(screwjack::AnalysisParameter::HandForce),
                 "200");
        questions_.clear();
        AnswerQuestion("Anuluj");
        QVERIFY(form_->close());
        QCoreApplication::processEvents();
        QCOMPARE(questions_, QStringList());
    }

    // Ctrl+Shift+S saves the open design from the thread table window too; no two commands of
    // the program share a shortcut.
    void zapiszProjektHasAShortcutOfItsOwn() {
        QList<QKeySequence> shortcuts;
        for (const QAction* action : form_->findChildren<QAction*>()) {
            if (action->shortcut().isEmpty()) continue;
            QVERIFY2(!shortcuts.contains(action->shortcut()),
                     qPrintable(action->shortcut().toString()));
            shortcuts << action->shortcut();
        }
        QVERIFY(shortcuts.contains(QKeySequence("Ctrl+Shift+S")));
        QVERIFY(shortcuts.contains(QKeySequence("Ctrl+S")));

        const QString path = InFolder("projekt.podnosnik");
        SaveAs(path);
        Child<QLineEdit>("load")->setText("27");
        Child<QPushButton>("threadTableButton")->click();
        ThreadTableWindow* table = form_->ThreadTable();
        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table));
        QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(
            screwjack::design::ParseDesign(ReadBytes(path).toStdString()).Text(FieldName::Load),
            "27");
        QCOMPARE(DesignName(), QString("Zapisano: projekt.podnosnik"));
        QCOMPARE(dialogs_.size(), 1u);
    }

    void nowyLeavesTheReport() {
        Child<QPushButton>("calculateButton")->click();
        const QString report = form_->Report()->toPlainText();
        Child<QLineEdit>("coreDiameter")->setText("1");
        Trigger("newDesignMenuItem");
        QCOMPARE(FieldTexts(), kDefaultTexts);
        QCOMPARE(form_->Report()->toPlainText(), report);
    }

    void aRowPickedInTheThreadTableFillsTheThreadFields() {
        Child<QLineEdit>("liftHeight")->setText("300");
        Child<QPushButton>("threadTableButton")->click();
        ThreadTableWindow* table = form_->ThreadTable();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        auto* image = table->findChild<QWidget*>("threadTableImage");
        // Tr 40x7, the nineteenth row: 84 pixels of heading, 16 a row.
        QTest::mouseDClick(image, Qt::LeftButton, {}, QPoint(195, 84 + 18 * 16 + 8));
        QStringList expected = kDefaultTexts;
        expected[0] = "300";
        expected[8] = "32";    // d3
        expected[9] = "7";     // P
        expected[10] = "36,5"; // d2
        expected[11] = "40";   // d
        expected[12] = "33";   // D1
        QCOMPARE(FieldTexts(), expected);
        // Enter picks the row the arrow keys moved to: Tr 42x7.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(Child<QLineEdit>("majorDiameter")->text(), QString("42"));
        QCOMPARE(Child<QLineEdit>("coreDiameter")->text(), QString("34"));
    }

    void ctrlOOpensFromTheThreadTableWindowToo() {
        Child<QPushButton>("threadTableButton")->click();
        ThreadTableWindow* table = form_->ThreadTable();
        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table));
        answers_.push_back("");
        QTest::keyClick(table, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs_.size(), 1u);
        QCOMPARE(dialogs_[0].kind, Kind::OpenDesign);
    }

    void exportOffersTheDesignsNameAndWritesAPdf() {
        Child<QPushButton>("calculateButton")->click();
        SaveAs(InFolder("projekt.podnosnik"));
        const QString pdf = InFolder("projekt.pdf");
        answers_.push_back(pdf);
        Trigger("exportPdfMenuItem");
        QCOMPARE(dialogs_.back().kind, Kind::ExportPdf);
        QCOMPARE(dialogs_.back().offered, pdf);
        QVERIFY(ReadBytes(pdf).startsWith("%PDF-"));
        // The next export offers the last PDF; cancelling writes nothing.
        QVERIFY(QFile::remove(pdf));
        answers_.push_back("");
        Trigger("exportPdfMenuItem");
        QCOMPARE(dialogs_.back().offered, pdf);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(shown_.empty());
    }

    // The design lives under the windows: saving, "Nowy" and opening, at start-up or later, make
    // no analysis window, and its parameters go from file to file through none. The window, made
    // at last, shows the open design's parameters, and "Nowy" puts them back to the defaults.
    void designCommandsMakeNoAnalysisWindow() {
        const auto analysisWindows = [] {
            int count = 0;
            for (QWidget* widget : QApplication::topLevelWidgets())
                count += qobject_cast<AnalysisWindow*>(widget) != nullptr;
            return count;
        };
        QByteArray written =
            screwjack::design::WriteDesign(screwjack::design::DefaultDesign()).c_str();
        written.replace("\"Fr\": \"250\"", "\"Fr\": \"200\"")
            .replace("\"E295\"", "\"C45\"")
            .replace("\"Q\": \"20\"", "\"Q\": \"30\"");
        const QString source = InFolder("zrodlo.podnosnik");
        WriteBytes(source, written);

        form_.reset();
        StartProgram();
        form_->Project()->OpenDesignFile(source); // as "screwjack FILE" does
        QCOMPARE(Child<QLineEdit>("load")->text(), QString("30"));
        SaveAs(InFolder("kopia.podnosnik"));
        Child<QLineEdit>("liftHeight")->setText("300");
        Trigger("saveDesignMenuItem");
        Trigger("newDesignMenuItem");
        Open(InFolder("kopia.podnosnik"));
        QCOMPARE(analysisWindows(), 0);
        QVERIFY(shown_.empty());
        QCOMPARE(ReadBytes(InFolder("kopia.podnosnik")),
                 QByteArray(written).replace("\"h\": \"325\"", "\"h\": \"300\""));

        form_->ShowAnalysis();
        QCOMPARE(analysisWindows(), 1);
        AnalysisWindow* analysis = form_->Analysis();
        QCOMPARE(analysis->ParameterEdit(screwjack::AnalysisParameter::HandForce)->text(),
                 QString("200"));
        QCOMPARE(analysis->MaterialBox()->currentData().toString(), QString("C45"));
        QCOMPARE(DesignName(), QString("kopia.podnosnik"));
        Trigger("newDesignMenuItem");
        QCOMPARE(analysis->ParameterEdit(screwjack::AnalysisParameter::HandForce)->text(),
                 QString("250"));
        QCOMPARE(analysis->MaterialBox()->currentData().toString(), QString("E295"));
        QCOMPARE(form_->Model().Texts(), screwjack::design::DefaultDesign());
    }
};

SCREWJACK_UI_TEST_MAIN(DesignWindowTest)
#include "DesignWindowTest.moc"
