#include "UnrtfReader.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTextDocument>

#include <stdexcept>

namespace sample {

std::vector<ColouredLine> ReadRtfWithUnrtf(const QByteArray& rtf) {
    QTemporaryFile file(QStringLiteral("report-XXXXXX.rtf"));
    if (!file.open() || file.write(rtf) != rtf.size() || !file.flush())
        throw std::runtime_error("cannot write the RTF for unrtf");
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), file.fileName()});
    if (!unrtf.waitForFinished(30000) || unrtf.exitStatus() != QProcess::NormalExit ||
        unrtf.exitCode() != 0)
        throw std::runtime_error("unrtf failed: " + unrtf.readAllStandardError().toStdString());
    QTextDocument document;
    document.setHtml(QString::fromUtf8(unrtf.readAllStandardOutput()));
    return ColouredLines(document);
}

} // namespace sample
