#include "Exceptions.h"
#include "MenuAccelerators.h"
#include "UiTestMain.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>

#include <memory>
#include <stdexcept>

using namespace screwjack::ui;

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

// Whether a file whose path holds the text is mapped into this process.
bool Mapped(const char* text) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(text);
}

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    // The print system's library comes with the first print job, not with the program.
    void libcupsWaitsForAPrintJob() { QVERIFY(!Mapped("/libcups.so")); }

    // Runs first. A window with a menu bar, shown, has loaded no image plugin; the extension
    // icon the menu bar holds is the style's own once it is drawn.
    void menuBarLeavesImagePluginsUnloaded() {
        QVERIFY(!Mapped("/imageformats/"));
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("Plik"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!Mapped("/imageformats/"));

        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                           QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QImage deferred = style->standardIcon(which).pixmap(16).toImage();
            QVERIFY(!deferred.isNull());
            QCOMPARE(deferred, style->baseStyle()->standardIcon(which).pixmap(16).toImage());
        }
    }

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

    // A long path has no blank to wrap at and a pasted field text may be just as long: the box
    // stays within the screen and shows the whole message, wrapped.
    void errorBoxShowsALongMessageWithinTheScreen_data() {
        QTest::addColumn<QString>("text");
        const QString folder = QStringLiteral("/home/inżynier/") + QString(40, u'x') + u'/';
        QTest::newRow("long path") << "Cannot create file \"" + folder.repeated(8) +
                                          "raport.txt\". No such file or directory.";
        QTest::newRow("long file name") << "Cannot create file \"/home/inżynier/" +
                                               QString("podnośnik_").repeated(20) +
                                               "raport.txt\". File name too long.";
        QTest::newRow("long field text")
            << "'" + QString("1234567890").repeated(60) + "' is not a valid floating point value.";
        QTest::newRow("long words and blanks")
            << QString("Podnośnik ") + QString(300, u'w') + " " + QString(200, u'z') + ".";
        QTest::newRow("combining marks") << QString("'") + QString("e\u0301").repeated(200) + "'.";
        // As long as a field may be: too tall for the screen when wrapped, it scrolls.
        QTest::newRow("longest field text")
            << "'" + QString("12345 ").repeated(5461) + "1' is not a valid floating point value.";
        QTest::newRow("markup stays text")
            << QString("'<b>1</b>' is not a valid floating point value.");
    }
    void errorBoxShowsALongMessageWithinTheScreen() {
        QFETCH(QString, text);
        const std::unique_ptr<QMessageBox> box = CreateErrorBox(nullptr, "Screwjack", text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(box->frameGeometry().width() <= screen.width(),
                 qPrintable(QString::number(box->frameGeometry().width())));
        QVERIFY2(box->frameGeometry().height() <= screen.height(),
                 qPrintable(QString::number(box->frameGeometry().height())));
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // All of the text is there, zero-width spaces aside, and the lines it breaks into fit
        // the label, which lies within the box.
        QCOMPARE(QString(label->text()).remove(QChar(0x200B)), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The label lies within the box, or within the area it scrolls in, which does; the
        // button can be reached.
        const auto* scroll = box->findChild<QScrollArea*>(QStringLiteral("errorTextScroll"));
        QVERIFY(box->rect().contains(scroll ? scroll->geometry() : label->geometry()));
        QVERIFY(!scroll || scroll->widget() == label);
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                               Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(QStringLiteral("needs %1 x %2, has %3 x %4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->width())
                                .arg(label->height())));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    }

    // Whatever it is given, the box is laid out at once (once a 900 000-character key kept the
    // window busy for a quarter of an hour): beyond 65 536 characters the message is cut, and
    // says by how much. The test's time limit is what fails if it is not.
    void errorBoxCutsAHugeMessage() {
        const QString text = QStringLiteral("nieznany klucz „") + QString(900000, u'k') + u'”';
        const std::unique_ptr<QMessageBox> box = CreateErrorBox(nullptr, "Screwjack", text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(QString(label->text()).remove(QChar(0x200B)),
                 text.left(65536) + QStringLiteral("… (i 834481 znaków więcej)"));
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY(screen.contains(box->frameGeometry()));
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
