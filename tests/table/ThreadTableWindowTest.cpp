#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "ThreadTableWindow.h"

// The "Gwinty" window as the main window uses it: created hidden, shown and hidden again.
class ThreadTableWindowTest : public QObject {
    Q_OBJECT

    static QPoint CentredOnDesktop(const QWidget& window) {
        const QRect desktop = window.screen()->virtualGeometry();
        const QSize size = window.frameGeometry().size();
        return desktop.topLeft() + QPoint(std::max(0, (desktop.width() - size.width()) / 2),
                                          std::max(0, (desktop.height() - size.height()) / 2));
    }

  private slots:
    void createdHiddenWithTheTableImage() {
        QWidget owner;
        ThreadTableWindow form(&owner);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.objectName(), QStringLiteral("threadTableWindow"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Gwinty"));
        QVERIFY(form.isWindow());
        QCOMPARE(form.size(), QSize(580, 646));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));

        auto* image = form.findChild<QWidget*>(QStringLiteral("threadTableImage"));
        QVERIFY(image);
        QCOMPARE(image->geometry(), QRect(0, 0, 579, 645));
    }

    void firstShowIsCentredAndModeless() {
        QWidget owner;
        owner.show();
        ThreadTableWindow form(&owner);
        form.ShowTable();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.isVisible());
        QVERIFY(!form.isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(owner.isEnabled());
        QCOMPARE(form.pos(), CentredOnDesktop(form));
    }

    void closeBoxHidesAndShowReturnsToTheSamePlace() {
        QWidget owner;
        owner.show();
        QPointer<ThreadTableWindow> form = new ThreadTableWindow(&owner);
        form->ShowTable();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QPoint moved = form->pos() + QPoint(37, 21);
        form->move(moved);
        QTRY_COMPARE(form->pos(), moved);

        QVERIFY(form->close());
        QVERIFY(form);
        QVERIFY(!form->isVisible());

        form->ShowTable();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->pos(), moved);
    }

    void showWhileVisibleKeepsThePlace() {
        QWidget owner;
        owner.show();
        ThreadTableWindow form(&owner);
        form.ShowTable();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint moved = form.pos() + QPoint(50, 30);
        form.move(moved);
        QTRY_COMPARE(form.pos(), moved);

        form.ShowTable();
        QVERIFY(form.isVisible());
        QCOMPARE(form.pos(), moved);
    }
};

QTEST_MAIN(ThreadTableWindowTest)
#include "ThreadTableWindowTest.moc"
