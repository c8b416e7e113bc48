// A Qt plugin that is not the analysis module: its root object answers for another interface.
#include <QObject>
#include <QtPlugin>

class OtherPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.screwjack.Screwjack.SomethingElse/1")
};

#include "OtherPlugin.moc"
