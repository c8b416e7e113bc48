// The analysis module's root object: the program loads the module when the analysis window is
// first asked for (AnalysisModule.h) and makes the window through it.
#include "AnalysisModule.h"
#include "AnalysisWindow.h"

#include <QObject>

namespace screwjack::ui {

class AnalysisWindowPlugin : public QObject, public AnalysisWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SCREWJACK_ANALYSIS_WINDOW_FACTORY_IID)
    Q_INTERFACES(screwjack::ui::AnalysisWindowFactory)

  public:
    std::unique_ptr<AnalysisWindowBase> MakeWindow(DesignModel& design) const override {
        return std::make_unique<AnalysisWindow>(design);
    }
};

} // namespace screwjack::ui

#include "AnalysisWindowPlugin.moc"
