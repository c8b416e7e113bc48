#include "Fonts.h"

#include "WindowMetrics.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace screwjack::ui {

namespace {

// Regular Tahoma alone. Debian's tahomabd.ttf (fonts-wine) has a bold name and wider advances but
// strokes no heavier than the regular face's, so bold text in it looks regular; without it Qt
// draws bold Tahoma by emboldening the regular outlines, which shows.
const QStringList kTahomaFiles{QStringLiteral("tahoma.ttf")};
const QStringList kCloseSansSerifs{QStringLiteral("DejaVu Sans"),
                                   QStringLiteral("Liberation Sans")};

QFont FontOf(const char* family) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(screwjack::ui::kFontPixels);
    return font;
}

} // namespace

QString DefaultFontFolder() {
    return QStringLiteral(SCREWJACK_FONT_FOLDER);
}

QString SetUpFonts(const QString& fontFolder) {
    const QString tahoma = QString::fromUtf8(screwjack::ui::kFormFontFamily);
    const QString msSansSerif = QString::fromUtf8(screwjack::ui::kDialogFontFamily);

    const QDir folder(fontFolder);
    for (const QString& file : kTahomaFiles) {
        if (folder.exists(file)) QFontDatabase::addApplicationFont(folder.filePath(file));
    }

    QStringList substitutes;
    if (QFontDatabase::families().contains(tahoma)) {
        substitutes = {tahoma};
    } else {
        for (const QString& family : kCloseSansSerifs) {
            if (QFontDatabase::families().contains(family)) substitutes.append(family);
        }
        QFont::insertSubstitutions(tahoma, substitutes);
    }
    QFont::insertSubstitutions(msSansSerif, substitutes);
    return substitutes.isEmpty() ? QString() : substitutes.front();
}

QFont DialogFont() {
    return FontOf(screwjack::ui::kDialogFontFamily);
}

QFont FormFont() {
    return FontOf(screwjack::ui::kFormFontFamily);
}

} // namespace screwjack::ui
