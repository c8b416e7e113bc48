#include "Exceptions.h"
#include "MenuAccelerators.h"
#include "UiTestMain.h"

#include <QEvent>

#include <stdexcept>

namespace {

struct ShownError {
    QString caption;
    QString text;
};

// Replaces the error box for the test's lifetime and records what it would have shown.
class ErrorBoxSpy {
  public:
    ErrorBoxSpy() {
        previous_ = SetErrorPresenter([this](const QString& caption, const QString& text) {
            shown.push_back({caption, text});
        });
    }
    ~ErrorBoxSpy() { SetErrorPresenter(previous_); }
    std::vector<ShownError> shown;

  private:
    ErrorPresenter previous_;
};

// An object whose event handler fails the way a command does.
class FailingReceiver : public QObject {
  public:
    explicit FailingReceiver(std::function<void()> fail) : fail_(std::move(fail)) {}
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) fail_();
        return QObject::event(event);
    }

  private:
    std::function<void()> fail_;
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void title_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("title");
        QTest::newRow("program") << "/usr/bin/screwjack"
                                 << "Screwjack";
        QTest::newRow("upper case with extension") << "C:/Program Files/SCREWJACK.EXE"
                                                   << "Screwjack";
        QTest::newRow("cut at the first full stop") << "/opt/sj/podnosnik.v2.bin"
                                                    << "Podnosnik";
        QTest::newRow("first character in upper case") << "xJACK"
                                                       << "Xjack";
        QTest::newRow("Polish letters") << "/tmp/śRUBA"
                                        << "Śruba";
        QTest::newRow("starts with a full stop") << "/tmp/.hidden"
                                                 << "";
    }
    void title() {
        QFETCH(QString, executable);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(executable), title);
    }

    // Whatever escapes an event handler ends in the error box and the loop carries on.
    void failuresInEventHandlersReachTheErrorBox_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion") << 0 << "'' is not a valid floating point value.";
        QTest::newRow("ends in a full stop") << 1 << "Cannot create file \"/x\". Access denied.";
        QTest::newRow("standard exception") << 2 << "out of luck.";
    }
    void failuresInEventHandlersReachTheErrorBox() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        FailingReceiver receiver([kind] {
            switch (kind) {
            case 0:
                throw screwjack::EConvertError("'' is not a valid floating point value");
            case 1:
                throw screwjack::Exception("Cannot create file \"/x\". Access denied.");
            default:
                throw std::runtime_error("out of luck");
            }
        });
        ErrorBoxSpy box;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(box.shown.size(), 1u);
        QCOMPARE(box.shown[0].caption, QString("Application_test"));
        QCOMPARE(box.shown[0].text, text);

        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&receiver);
        QCOMPARE(box.shown.size(), 2u);
    }

    void runCommandShowsWhatTheCommandThrows() {
        ErrorBoxSpy box;
        bool ranAfter = false;
        RunCommand([] { throw screwjack::EZeroDivide(); });
        RunCommand([&] { ranAfter = true; });
        QVERIFY(ranAfter);
        QCOMPARE(box.shown.size(), 1u);
        QCOMPARE(box.shown[0].text, QString("Floating point division by zero."));
    }

    void accelerators_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("menu Plik")
            << QStringList{"Oblicz wstępne wymiary", "Oblicz", "Wyczyść", "Zapisz", "Drukuj",
                           "Tabela gwintów",         "",       "Zakończ"}
            << QStringList{"&Oblicz wstępne wymiary", "O&blicz", "&Wyczyść", "&Zapisz", "&Drukuj",
                           "&Tabela gwintów",         "",        "Z&akończ"};
        QTest::newRow("compared in upper case, digits count, others skipped")
            << QStringList{"abc", "Ab", "śź1", "aB", "ąAbB"}
            << QStringList{"&abc", "A&b", "śź&1", "aB", "ąAbB"};
        QTest::newRow("ampersands stay text") << QStringList{"R&D"} << QStringList{"&R&&D"};
    }
    void accelerators() {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, marked);
        QCOMPARE(WithAccelerators(captions), marked);
    }
};

SCREWJACK_UI_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
