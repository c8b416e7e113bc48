#include "AnalysisModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace screwjack::ui {

namespace {

constexpr const char* kCannotOpen = "Nie można otworzyć okna pełnej analizy: ";

const AnalysisWindowFactory*& LinkedFactory() {
    static const AnalysisWindowFactory* factory = nullptr;
    return factory;
}

std::string Quoted(const QString& path) {
    return "„" + QDir::toNativeSeparators(path).toStdString() + "”";
}

} // namespace

QStringList AnalysisModulePaths() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(SCREWJACK_ANALYSIS_MODULE);
    return {QDir::cleanPath(programFolder + u'/' + name),
            QDir::cleanPath(programFolder +
                            QStringLiteral("/" SCREWJACK_ANALYSIS_MODULE_FOLDER "/") + name)};
}

const AnalysisWindowFactory& LoadAnalysisModule(const QString& path) {
    QPluginLoader loader(path);
    // A symbol the module lacks fails the load here, not a click later.
    loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    QObject* const root = loader.instance();
    if (!root) {
        throw EAnalysisModule(kCannotOpen + std::string("nie można wczytać modułu ") +
                              Quoted(path) + ": " + loader.errorString().toStdString());
    }
    const auto* factory = qobject_cast<AnalysisWindowFactory*>(root);
    if (!factory) {
        throw EAnalysisModule(kCannotOpen + std::string("plik ") + Quoted(path) +
                              " nie jest modułem okna pełnej analizy");
    }
    return *factory;
}

const AnalysisWindowFactory& AnalysisWindows() {
    if (const AnalysisWindowFactory* linked = LinkedFactory()) return *linked;
    static const AnalysisWindowFactory* loaded = nullptr;
    if (loaded) return *loaded;
    const QStringList paths = AnalysisModulePaths();
    for (const QString& path : paths) {
        if (QFileInfo::exists(path)) {
            loaded = &LoadAnalysisModule(path);
            return *loaded;
        }
    }
    std::string searched;
    for (const QString& path : paths)
        searched += (searched.empty() ? "" : ", ") + Quoted(path);
    throw EAnalysisModule(kCannotOpen + std::string("nie ma modułu ") + SCREWJACK_ANALYSIS_MODULE +
                          " (szukano: " + searched + ")");
}

void LinkAnalysisWindows(const AnalysisWindowFactory& factory) {
    LinkedFactory() = &factory;
}

} // namespace screwjack::ui
