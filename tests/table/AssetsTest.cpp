#include <QIcon>
#include <QImage>
#include <QTest>

#include "AppIcon.h"

// The images must be reachable by linking screwjack_assets alone: no Q_INIT_RESOURCE here.
class AssetsTest : public QObject {
    Q_OBJECT

  private slots:
    void glyphIsSixteenSquareOnTransparency_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("computer") << ":/glyphs/computer.png";
        QTest::newRow("calculator") << ":/glyphs/calculator.png";
        QTest::newRow("eraser") << ":/glyphs/eraser.png";
        QTest::newRow("printer") << ":/glyphs/printer.png";
        QTest::newRow("table") << ":/glyphs/table.png";
    }

    void glyphIsSixteenSquareOnTransparency() {
        QFETCH(QString, path);
        const QImage glyph(path);
        QVERIFY2(!glyph.isNull(), qPrintable(path));
        QCOMPARE(glyph.size(), QSize(16, 16));
        QVERIFY(glyph.hasAlphaChannel());
        QCOMPARE(qAlpha(glyph.pixel(0, 0)), 0);
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                opaque += qAlpha(glyph.pixel(x, y)) == 255;
        QVERIFY2(opaque > 40, "the glyph draws something");
    }

    void appIconHasEverySize() {
        const QImage large(QStringLiteral(":/icons/screwjack.png"));
        QCOMPARE(large.size(), QSize(256, 256));
        QCOMPARE(qAlpha(large.pixel(0, 0)), 0);

        const QList<QSize> sizes = screwjack::AppIcon().availableSizes();
        for (int size : {16, 32, 48, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
};

QTEST_MAIN(AssetsTest)
#include "AssetsTest.moc"
