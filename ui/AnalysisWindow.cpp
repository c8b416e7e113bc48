#include "AnalysisWindow.h"

#include "AnalysisDocument.h"
#include "AnalysisNumber.h"
#include "AnalysisReportHtml.h"
#include "Application.h"
#include "BucklingChart.h"
#include "Fonts.h"
#include "FullAnalysis.h"
#include "MainWindowLayout.h"
#include "Numbers.h"
#include "ReportPdfExport.h"
#include "ReportPrinting.h"
#include "TypedNameFileDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>

using namespace screwjack;

namespace {

constexpr QSize kNormalSize{1120, 760};
constexpr int kParameterWidth = 300;
// The printed document's margins on every side, in millimetres.
constexpr qreal kPageMargin = 20;
constexpr int kPdfResolution = 1200;
// The chart's picture on paper, in pixels: three times the 600 × 400 it takes on the page.
constexpr QSize kChartPicture{1800, 1200};

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString WithUnit(const QString& text, std::string_view unit) {
    return unit.empty() ? text : text + QStringLiteral(" ") + Text(unit);
}

QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// "Siła ręki na dźwigni Fr [N]"
QString ParameterCaption(const AnalysisParameterInfo& info) {
    QString caption = Capitalised(Text(info.label));
    if (info.parameter != AnalysisParameter::ScrewMaterial)
        caption += QStringLiteral(" ") + Text(info.symbol);
    if (!info.unit.empty()) caption += QStringLiteral(" [") + Text(info.unit) + QStringLiteral("]");
    return caption;
}

QString MaterialCaption(const ScrewMaterial& material) {
    return QStringLiteral("%1 (Re = %2 MPa)")
        .arg(Text(material.name), Text(FormatAnalysisNumber(material.yieldStrength)));
}

QString RunPdfDialog(QWidget* parent, const QString& offered) {
    TypedNameFileDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Zapisz PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Dokument PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (!offered.isEmpty()) dialog.selectFile(offered);
    dialog.exec();
    return dialog.ChosenFile();
}

} // namespace

AnalysisWindow::AnalysisWindow(const FieldSource& fields, QWidget* parent)
    : QWidget(parent, Qt::Window), fields_(fields), fileDialog_(RunPdfDialog),
      printer_(std::make_unique<ReportPrinter>(this)) {
    setObjectName(QStringLiteral("analysisWindow"));
    setWindowTitle(QString::fromUtf8(kAnalysisWindowTitle));
    setFont(FormFont());

    report_ = new QTextBrowser;
    report_->setObjectName(QStringLiteral("analysisReport"));
    report_->setFont(DialogFont());
    report_->setOpenLinks(false);
    report_->setUndoRedoEnabled(false);
    chart_ = new BucklingChart;
    chart_->setMinimumHeight(260);

    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(report_);
    right->addWidget(chart_);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);

    auto* row = new QHBoxLayout(this);
    row->addWidget(CreateParameters());
    row->addWidget(right, 1);
    resize(kNormalSize);
}

AnalysisWindow::~AnalysisWindow() = default;

QWidget* AnalysisWindow::CreateParameters() {
    auto* group = new QGroupBox(QStringLiteral("Parametry analizy:"));
    group->setObjectName(QStringLiteral("parameterGroup"));
    group->setFont(DialogFont());
    group->setFixedWidth(kParameterWidth);
    auto* column = new QVBoxLayout(group);
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        const QString caption = ParameterCaption(info);
        auto* label = new QLabel(caption + QStringLiteral(":"));
        label->setWordWrap(true);
        column->addWidget(label);
        QWidget* field = nullptr;
        if (info.parameter == AnalysisParameter::ScrewMaterial) {
            materialBox_ = new QComboBox;
            materialBox_->setObjectName(QStringLiteral("material"));
            for (const ScrewMaterial& material : kScrewMaterials)
                materialBox_->addItem(MaterialCaption(material), Text(material.name));
            materialBox_->setCurrentIndex(
                materialBox_->findData(Text(info.defaultText), Qt::UserRole, Qt::MatchExactly));
            connect(materialBox_, &QComboBox::currentIndexChanged, this,
                    &AnalysisWindow::Recompute);
            materialBox_->setToolTip(QStringLiteral("domyślnie %1").arg(Text(info.defaultText)));
            field = materialBox_;
        } else {
            auto* edit = new QLineEdit(Text(info.defaultText));
            edit->setObjectName(Text(info.key));
            edit->setToolTip(
                QStringLiteral("domyślnie %1, zakres %2–%3")
                    .arg(WithUnit(Text(info.defaultText), info.unit),
                         Text(FormatAnalysisNumber(info.minimum)),
                         WithUnit(Text(FormatAnalysisNumber(info.maximum)), info.unit)));
            connect(edit, &QLineEdit::textChanged, this, &AnalysisWindow::Recompute);
            parameterEdits_[static_cast<std::size_t>(info.parameter)] = edit;
            field = edit;
        }
        field->setFixedHeight(ui::kFieldHeight);
        field->setAccessibleName(caption);
        label->setBuddy(field);
        column->addWidget(field);
    }
    column->addSpacing(12);

    // Alt+Z and Alt+D press them from anywhere in the window.
    auto* savePdf = new QPushButton(QStringLiteral("&Zapisz PDF…"));
    savePdf->setObjectName(QStringLiteral("savePdfButton"));
    auto* print =
        new QPushButton(QIcon(QStringLiteral(":/glyphs/printer.png")), QStringLiteral("&Drukuj"));
    print->setObjectName(QStringLiteral("printAnalysisButton"));
    for (QPushButton* button : {savePdf, print}) {
        button->setFixedHeight(ui::kButtonHeight);
        button->setAutoDefault(true);
        column->addWidget(button);
    }
    connect(savePdf, &QPushButton::clicked, this, [this] { RunCommand([this] { SavePdf(); }); });
    connect(print, &QPushButton::clicked, this, [this] { RunCommand([this] { Print(); }); });
    column->addStretch(1);
    return group;
}

QLineEdit* AnalysisWindow::ParameterEdit(AnalysisParameter parameter) const {
    return parameterEdits_[static_cast<std::size_t>(parameter)];
}

AnalysisParameterTexts AnalysisWindow::ParameterTexts() const {
    AnalysisParameterTexts texts;
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        if (info.parameter == AnalysisParameter::ScrewMaterial) {
            texts.Set(info.parameter, materialBox_->currentData().toString().toStdString());
        } else {
            texts.Set(info.parameter, ParameterEdit(info.parameter)->text().toStdString());
        }
    }
    return texts;
}

void AnalysisWindow::SetParameterTexts(const AnalysisParameterTexts& texts) {
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        const QString text = QString::fromStdString(texts.Text(info.parameter));
        if (info.parameter != AnalysisParameter::ScrewMaterial) {
            ParameterEdit(info.parameter)->setText(text);
            continue;
        }
        int index = materialBox_->findData(text, Qt::UserRole, Qt::MatchExactly);
        // A material the table lacks stays as typed, and the analysis names it in its message.
        if (index < 0) {
            materialBox_->addItem(text, text);
            index = materialBox_->count() - 1;
        }
        materialBox_->setCurrentIndex(index);
    }
}

std::optional<QPointF> AnalysisWindow::DesignPoint() const {
    return chart_->DesignPoint();
}

void AnalysisWindow::SetPrinterDialog(ReportPrinter::DialogStep step) {
    printer_ = std::make_unique<ReportPrinter>(this, std::move(step));
}

void AnalysisWindow::ShowAnalysis() {
    if (!isVisible()) {
        if (!placed_) {
            placed_ = true;
            const QScreen* screen =
                this->screen() ? this->screen() : QGuiApplication::primaryScreen();
            const QRect area = screen->availableGeometry();
            resize(size().boundedTo(area.size()));
            lastPosition_ = area.topLeft() + QPoint(std::max(0, (area.width() - width()) / 2),
                                                    std::max(0, (area.height() - height()) / 2));
        }
        move(lastPosition_);
        show();
    } else if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void AnalysisWindow::FieldsChanged() {
    if (isVisible()) {
        Recompute();
    } else {
        stale_ = true;
    }
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    if (stale_) Recompute();
    QWidget::showEvent(event);
}

void AnalysisWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) lastPosition_ = pos();
    QWidget::hideEvent(event);
}

void AnalysisWindow::Recompute() {
    stale_ = false;
    const int scrolled = report_->verticalScrollBar()->value();
    const AnalysisParameterTexts texts = ParameterTexts();
    FullAnalysis analysis;
    try {
        AnalyseJack(fields_, texts, analysis);
    } catch (const Exception& failure) {
        reportHtml_ = AnalysisErrorHtml(failure.Message());
        report_->setHtml(reportHtml_);
        chart_->ClearDesign();
        return;
    }
    reportHtml_ = AnalysisReportHtml(analysis);
    report_->setHtml(reportHtml_);
    report_->verticalScrollBar()->setValue(scrolled);
    // Both converted without fault in the analysis just made.
    const double youngsModulus = Store(ParseReal(fields_.FieldText(FieldName::YoungsModulus)));
    chart_->ShowDesign(*ReadAnalysisParameters(texts).material, youngsModulus, analysis);
}

std::unique_ptr<QTextDocument> AnalysisWindow::PrintedDocument(const QDateTime& when) {
    if (stale_) Recompute();
    std::vector<std::pair<QString, QString>> fieldRows, parameterRows;
    for (const ui::FieldPlace& place : ui::kFieldPlaces) {
        QString caption = QString::fromUtf8(place.labelCaption);
        caption.chop(caption.endsWith(u':') ? 1 : 0);
        fieldRows.emplace_back(caption, QString::fromStdString(fields_.FieldText(place.field)));
    }
    const AnalysisParameterTexts texts = ParameterTexts();
    for (const AnalysisParameterInfo& info : kAnalysisParameters)
        parameterRows.emplace_back(ParameterCaption(info),
                                   QString::fromStdString(texts.Text(info.parameter)));
    // Drawn at its size on the screen when shown, so the letters keep their proportions.
    QSize shown = chart_->size();
    if (!chart_->isVisible() || shown.isEmpty()) shown = QSize(600, 400);
    const QSize picture = shown.scaled(kChartPicture, Qt::KeepAspectRatio);
    return ComposeAnalysisDocument(windowTitle(), when, fieldRows, parameterRows, reportHtml_,
                                   chart_->Picture(picture), DialogFont());
}

void AnalysisWindow::SavePdf() {
    const QString chosen =
        fileDialog_(this, lastPdfPath_.isEmpty() ? QStringLiteral("analiza.pdf") : lastPdfPath_);
    if (chosen.isEmpty()) return;
    lastPdfPath_ = chosen;
    WritePdf(chosen);
}

void AnalysisWindow::WritePdf(const QString& path) {
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(kPageMargin, kPageMargin, kPageMargin, kPageMargin),
                           QPageLayout::Millimeter);
    const std::unique_ptr<QTextDocument> document = PrintedDocument(QDateTime::currentDateTime());
    WritePdfFile(path, ReportPdf(*document, page, kPdfResolution, windowTitle()));
}

void AnalysisWindow::Print() {
    const std::unique_ptr<QTextDocument> document = PrintedDocument(QDateTime::currentDateTime());
    printer_->Execute(*document, windowTitle(),
                      QMarginsF(kPageMargin, kPageMargin, kPageMargin, kPageMargin));
}
