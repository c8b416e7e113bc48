#include "MenuAccelerators.h"

#include <QSet>

namespace screwjack::ui {

namespace {

bool CanBeAccelerator(QChar upper) {
    return (upper >= u'A' && upper <= u'Z') || (upper >= u'0' && upper <= u'9');
}

} // namespace

QStringList WithAccelerators(const QStringList& captions) {
    QSet<QChar> taken;
    QStringList marked;
    marked.reserve(captions.size());
    for (const QString& caption : captions) {
        QString text = caption;
        text.replace(u'&', QStringLiteral("&&"));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar upper = text.at(i).toUpper();
            if (CanBeAccelerator(upper) && !taken.contains(upper)) {
                taken.insert(upper);
                text.insert(i, u'&');
                break;
            }
        }
        marked.append(text);
    }
    return marked;
}

} // namespace screwjack::ui
