#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include "AppIcon.h"
#include "ResourcePng.h"

namespace {

// The shared libraries mapped into this process whose path contains the text.
QStringList MappedLibraries(const QString& text) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(text) && !found.contains(path)) found.append(path);
    }
    return found;
}

} // namespace

// The images must be reachable by linking screwjack_assets alone: no Q_INIT_RESOURCE here.
class AssetsTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs first: the window's images must not pull in Qt's image format plugins (and libjpeg).
    void imagesLoadNoImagePlugin() {
        QVERIFY(MappedLibraries(QStringLiteral("/imageformats/")).isEmpty());
        const QIcon icon = screwjack::assets::AppIcon();
        QVERIFY(!icon.pixmap(32).isNull());
        QVERIFY(!screwjack::assets::ResourcePngIcon(QStringLiteral(":/glyphs/table.png")).isNull());
        QCOMPARE(MappedLibraries(QStringLiteral("/imageformats/")), QStringList());
        QCOMPARE(MappedLibraries(QStringLiteral("libjpeg")), QStringList());
    }

    void missingResourceIsAnError() {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, screwjack::assets::ReadResourcePng(
                                                         QStringLiteral(":/glyphs/none.png")));
    }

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
        const QImage glyph = screwjack::assets::ReadResourcePng(path);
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

    // The window carries the small sizes; the icon theme gets every size, up to 256.
    void appIconHasTheSmallSizes() {
        const QList<QSize> sizes = screwjack::assets::AppIcon().availableSizes();
        QCOMPARE(sizes, QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
        QCOMPARE(qAlpha(screwjack::assets::AppIcon().pixmap(48).toImage().pixel(0, 0)), 0);
    }

    void installedIconsHaveEverySize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("256") << "screwjack.png" << 256;
        for (int size : {16, 24, 32, 48, 64, 128}) {
            QTest::addRow("%d", size) << QStringLiteral("screwjack-%1.png").arg(size) << size;
        }
    }
    void installedIconsHaveEverySize() {
        QFETCH(QString, file);
        QFETCH(int, size);
        const QImage icon(QDir(QStringLiteral(SCREWJACK_ICON_FOLDER)).filePath(file));
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    }
};

QTEST_MAIN(AssetsTest)
#include "AssetsTest.moc"
