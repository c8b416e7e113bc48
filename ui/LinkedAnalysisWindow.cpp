// Linked into the tests and benchmarks that reach the analysis window through the main window:
// the window is made here, in the same program, instead of by the analysis module.
#include "AnalysisModule.h"
#include "AnalysisWindow.h"
#include "MainWindow.h"

namespace screwjack::ui {

namespace {

class LinkedAnalysisWindows final : public AnalysisWindowFactory {
  public:
    std::unique_ptr<AnalysisWindowBase> MakeWindow(DesignModel& design) const override {
        return std::make_unique<AnalysisWindow>(design);
    }
};

[[maybe_unused]] const bool linked = [] {
    static const LinkedAnalysisWindows factory;
    LinkAnalysisWindows(factory);
    return true;
}();

} // namespace

AnalysisWindow* MainWindow::Analysis() {
    return static_cast<AnalysisWindow*>(AnalysisBase());
}

} // namespace screwjack::ui
