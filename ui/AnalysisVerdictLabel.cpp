#include "AnalysisVerdictLabel.h"

#include "AnalysisInputFault.h"
#include "AnalysisReportHtml.h"
#include "AnalysisText.h"
#include "Colors.h"
#include "Contrast.h"
#include "DesignModel.h"
#include "Exceptions.h"
#include "FullAnalysis.h"
#include "InputError.h"

#include <QEvent>

namespace screwjack::ui {

namespace {

constexpr const char* kPrefix = "Pełna analiza: ";

QColor ColourOf(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

AnalysisVerdictLabel::AnalysisVerdictLabel(const DesignModel& design, QWidget* parent)
    : QLabel(parent), design_(design) {
    setObjectName(QStringLiteral("analysisVerdict"));
    setTextFormat(Qt::RichText);
    // Followed by mouse only: the panel takes no focus.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(this, &QLabel::linkActivated, this,
            [this](const QString& link) { emit StepRequested(link.mid(1)); });
    connect(&design_, &DesignModel::StateChanged, this, &AnalysisVerdictLabel::Update);
    Update();
}

void AnalysisVerdictLabel::Update() {
    screwjack::FullAnalysis analysis;
    anchor_.clear();
    QString tip;
    try {
        AnalyseJack(design_, design_.Parameters(), analysis);
        const std::vector<const AnalysisStep*> failed = analysis.FailedChecks();
        passed_ = failed.empty();
        if (passed_) {
            shown_ = QStringLiteral("wszystkie warunki spełnione");
        } else {
            anchor_ = report::StepAnchor(*failed.front());
            shown_ = QStringLiteral("<a href=\"#%1\">%2</a>")
                         .arg(anchor_, QString::fromStdString(FailedChecksCountText(failed.size()))
                                           .toHtmlEscaped());
        }
        tip = QString::fromStdString(VerdictText(analysis));
    } catch (const screwjack::Exception& failure) {
        passed_ = false;
        shown_ = QStringLiteral("<a href=\"#\">przerwana</a>");
        // The message the analysis window shows for the same failure.
        const auto* input = dynamic_cast<const screwjack::EInputError*>(&failure);
        tip = input ? QString::fromStdString(input->Message())
                    : AnalysisFailureText(failure, analysis);
    }
    setToolTip(tip);
    // Red or green, made readable on the panel; the link keeps the verdict's colour.
    const QString colour =
        ReadableOn(ColourOf(passed_ ? kGreenRgb : kRedRgb), palette().color(QPalette::Window))
            .name();
    QString body = shown_;
    body.replace(QStringLiteral("<a href"),
                 QStringLiteral("<a style=\"color:%1\" href").arg(colour));
    setText(QStringLiteral("<span style=\"color:%1\">%2%3</span>")
                .arg(colour, QString::fromUtf8(kPrefix), body));
    adjustSize();
}

void AnalysisVerdictLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) Update();
    QLabel::changeEvent(event);
}

} // namespace screwjack::ui
