#pragma once

#include "AnalysisWindowBase.h"
#include "Exceptions.h"

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <memory>

namespace screwjack::ui {

class DesignModel;

// Makes analysis windows: the root object of the analysis module answers for it.
class AnalysisWindowFactory {
  public:
    virtual ~AnalysisWindowFactory() = default;
    // A new analysis window, hidden, over the design.
    virtual std::unique_ptr<AnalysisWindowBase> MakeWindow(DesignModel& design) const = 0;
};

// The analysis module could not be found or loaded; the message says which file and why.
class EAnalysisModule : public Exception {
  public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "EAnalysisModule"; }
};

// Where the program looks for the analysis module, in this order: beside the program itself
// (the build tree), then in the program's private library folder as installed.
QStringList AnalysisModulePaths();

// Loads the analysis module from path, with all its symbols resolved now, and gives its factory;
// the module stays loaded for the program's life. Throws EAnalysisModule when the file cannot be
// loaded or is no analysis module.
const AnalysisWindowFactory& LoadAnalysisModule(const QString& path);

// The factory the program makes its analysis window with: the one linked into the program
// (LinkAnalysisWindows), or else the module's, loaded from the first of AnalysisModulePaths that
// exists. Throws EAnalysisModule when none exists or it cannot be loaded.
const AnalysisWindowFactory& AnalysisWindows();

// For programs with the analysis window linked in (tests, benchmarks): their factory is used and
// no module is loaded.
void LinkAnalysisWindows(const AnalysisWindowFactory& factory);

} // namespace screwjack::ui

#define SCREWJACK_ANALYSIS_WINDOW_FACTORY_IID                                                      \
    "io.github.screwjack.Screwjack.AnalysisWindowFactory/1"
Q_DECLARE_INTERFACE(screwjack::ui::AnalysisWindowFactory, SCREWJACK_ANALYSIS_WINDOW_FACTORY_IID)
