#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "ThreadTableWindow.h"

using namespace screwjack::ui;

namespace {

// The middle of a table row's d2 cell in the table image: the heading is 84 pixels high, each row
// 16, and the d2 column runs from 166 to 224.
QPoint RowPoint(int row) {
    return QPoint(195, 84 + row * 16 + 8);
}

QImage Render(QWidget& image) {
    QImage picture(image.size(), QImage::Format_ARGB32);
    image.render(&picture);
    return picture;
}

} // namespace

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

    // A click selects and draws the row as selected; only a double click picks it.
    void clickSelectsDoubleClickPicks() {
        ThreadTableWindow form;
        form.ShowTable();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* image = form.findChild<QWidget*>(QStringLiteral("threadTableImage"));
        QSignalSpy picked(&form, &ThreadTableWindow::RowPicked);
        const QImage unselected = Render(*image);

        QTest::mouseClick(image, Qt::LeftButton, {}, RowPoint(18));
        QCOMPARE(form.SelectedRow(), std::optional<int>(18));
        QCOMPARE(picked.count(), 0);
        const QImage selected = Render(*image);
        const QColor highlight = image->palette().color(QPalette::Highlight);
        QCOMPARE(QColor(selected.pixel(RowPoint(18) + QPoint(-25, -5))), highlight);
        QCOMPARE(QColor(selected.pixel(RowPoint(17) + QPoint(-25, -5))), QColor(255, 255, 255));
        // Everything but that row's cells is drawn as before.
        for (int y = 0; y < selected.height(); y += 3) {
            const bool inRow = y > RowPoint(18).y() - 8 && y < RowPoint(18).y() + 8;
            if (!inRow) QCOMPARE(selected.pixel(300, y), unselected.pixel(300, y));
        }

        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(195, 40)); // the heading
        QCOMPARE(form.SelectedRow(), std::optional<int>(18));
        QTest::mouseDClick(image, Qt::LeftButton, {}, RowPoint(3));
        QCOMPARE(form.SelectedRow(), std::optional<int>(3));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toInt(), 3);
        QTest::mouseDClick(image, Qt::RightButton, {}, RowPoint(5));
        QCOMPARE(picked.count(), 1);
    }

    // Each row presses keys on a window with no selection, then Enter.
    void keysMoveTheSelectionAndEnterPicks_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("picked"); // -1: Enter picks nothing
        QTest::newRow("Enter alone") << QList<int>{} << -1;
        QTest::newRow("Down starts at the top") << QList<int>{Qt::Key_Down} << 0;
        QTest::newRow("Up starts at the bottom") << QList<int>{Qt::Key_Up} << 34;
        QTest::newRow("Down Down Up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 0;
        QTest::newRow("no further than the top") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0;
        QTest::newRow("no further than the bottom") << QList<int>{Qt::Key_End, Qt::Key_Down} << 34;
        QTest::newRow("Page Down") << QList<int>{Qt::Key_Home, Qt::Key_PageDown} << 10;
        QTest::newRow("Page Up stops at the top")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp} << 0;
    }
    void keysMoveTheSelectionAndEnterPicks() {
        QFETCH(QList<int>, keys);
        QFETCH(int, picked);
        ThreadTableWindow form;
        form.ShowTable();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Keys reach the window as soon as it is shown, with no click into it first.
        QCOMPARE(QApplication::focusWidget(), &form);
        QSignalSpy picks(&form, &ThreadTableWindow::RowPicked);
        for (const int key : keys)
            QTest::keyClick(&form, Qt::Key(key));
        QCOMPARE(picks.count(), 0);
        QTest::keyClick(&form, Qt::Key_Return);
        if (picked < 0) {
            QCOMPARE(picks.count(), 0);
            QCOMPARE(form.SelectedRow(), std::nullopt);
            return;
        }
        QCOMPARE(form.SelectedRow(), std::optional<int>(picked));
        QCOMPARE(picks.count(), 1);
        QCOMPARE(picks.at(0).at(0).toInt(), picked);
        QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(picks.count(), 2);
    }
};

QTEST_MAIN(ThreadTableWindowTest)
#include "ThreadTableWindowTest.moc"
