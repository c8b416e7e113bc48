#include "AnalysisWindow.h"

#include "AnalysisInputFault.h"
#include "AnalysisNumber.h"
#include "AnalysisReportBrowser.h"
#include "AnalysisReportDocument.h"
#include "AnalysisReportHtml.h"
#include "AnalysisText.h"
#include "Application.h"
#include "BucklingChart.h"
#include "CalculationDocument.h"
#include "Colors.h"
#include "Contrast.h"
#include "DesignInputs.h"
#include "DesignModel.h"
#include "DimensionsHtml.h"
#include "EditMenu.h"
#include "Fonts.h"
#include "FullAnalysis.h"
#include "InputError.h"
#include "KeyFilter.h"
#include "Numbers.h"
#include "PdfFileDialog.h"
#include "ReportPdfExport.h"
#include "ReportPrinting.h"
#include "ToolTips.h"
#include "UserSettings.h"
#include "WindowMetrics.h"
#include "WindowPlacement.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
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
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

namespace screwjack::ui {

using namespace report;

namespace {

// Fits a 1024 × 768 screen with the window manager's frame and a panel.
constexpr QSize kNormalSize{1000, 690};
constexpr int kParameterWidth = 280;
// The least the chart shrinks to on a screen too small for the window's usual least size.
constexpr int kChartLeastWidth = 240;
constexpr int kChartLeastHeight = 160;
// The printed document's margins on every side, in millimetres.
constexpr qreal kPageMargin = 20;
constexpr int kPdfResolution = 1200;
const QString kAuthorKey = DocumentAuthorKey();

// "analysis/place/OffscreenScreen 1280x1024": one place per screen, by its name and size, so a
// laptop keeps one place on its own panel and another on a monitor.
QString PlaceKey(const QScreen& screen) {
    const QSize size = screen.geometry().size();
    QString name = screen.name();
    name.replace(u'/', u'_');
    return QStringLiteral("analysis/place/%1 %2x%3").arg(name).arg(size.width()).arg(size.height());
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// "Siła ręki na dźwigni Fr [N]"
QString ParameterCaption(const AnalysisParameterInfo& info) {
    QString caption = Capitalised(Text(info.label));
    if (ParameterChoices(info.parameter).empty())
        caption += QStringLiteral(" ") + Text(info.symbol);
    if (!info.unit.empty()) caption += QStringLiteral(" [") + Text(info.unit) + QStringLiteral("]");
    return caption;
}

QColor ColourOf(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

Rgb RgbOf(const QColor& colour) {
    return {std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())};
}

// The summary stands on the window's own background, which a dark palette makes dark: its red,
// green and links are made readable there (contrast at least 4,5:1), as the main window's link.
SummaryColours ReadableSummaryColours(const QLabel& summary) {
    const QPalette palette = summary.palette();
    const QColor background = palette.color(QPalette::Window);
    return {RgbOf(ReadableOn(ColourOf(kRedRgb), background)),
            RgbOf(ReadableOn(ColourOf(kGreenRgb), background)),
            RgbOf(ReadableOn(palette.color(QPalette::Link), background))};
}

QString RunPdfDialog(QWidget* parent, const QString& offered) {
    return AskForPdfFile(parent, QStringLiteral("Zapisz PDF"), offered);
}

} // namespace

AnalysisWindow::AnalysisWindow(DesignModel& design, QWidget* parent)
    : AnalysisWindowBase(parent, Qt::Window), design_(design), fileDialog_(RunPdfDialog),
      printer_(std::make_unique<ReportPrinter>(this)) {
    setObjectName(QStringLiteral("analysisWindow"));
    setWindowTitle(QString::fromUtf8(kAnalysisWindowTitle));
    setFont(FormFont());

    report_ = new AnalysisReportBrowser;
    report_->setObjectName(QStringLiteral("analysisReport"));
    report_->setFont(DialogFont());
    report_->setOpenLinks(false);
    report_->setUndoRedoEnabled(false);
    chart_ = new BucklingChart;
    // The report's and the chart's colours are chosen for a white page, whatever the desktop's.
    KeepLightPage(*report_);
    KeepLightPage(*chart_);
    // Room for the plot with the legend beside it at the window's least size; a smaller screen
    // takes some of it away (ShowAnalysis), and the legend then goes under the plot.
    chart_->setMinimumSize(480, 220);

    // The verdict first: always in sight above the report, each failed check a link to its step.
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("analysisSummary"));
    summary_->setFont(DialogFont());
    summary_->setTextFormat(Qt::RichText);
    summary_->setWordWrap(true);
    summary_->setFrameShape(QFrame::StyledPanel);
    summary_->setMargin(6);
    summary_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard |
                                      Qt::TextSelectableByMouse);
    connect(summary_, &QLabel::linkActivated, this, [this](const QString& link) {
        report_->scrollToAnchor(link.startsWith(u'#') ? link.mid(1) : link);
    });

    splitter_ = new QSplitter(Qt::Vertical);
    splitter_->setObjectName(QStringLiteral("reportChartSplitter"));
    splitter_->addWidget(report_);
    splitter_->addWidget(chart_);
    splitter_->setStretchFactor(0, 3);
    splitter_->setStretchFactor(1, 2);
    splitter_->setChildrenCollapsible(false);
    auto* right = new QVBoxLayout;
    right->addWidget(summary_);
    right->addWidget(splitter_, 1);

    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    // The parameters scroll where a small screen or a large scale leaves them too little height.
    parameters_ = new QScrollArea;
    parameters_->setObjectName(QStringLiteral("parameterScrollArea"));
    parameters_->setFrameShape(QFrame::NoFrame);
    parameters_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parameters_->setWidgetResizable(true);
    parameters_->setWidget(CreateParameters());
    // Room for the scroll bar beside the parameters, so that none is cut on the right when it
    // comes.
    const int columnWidth =
        kParameterWidth + parameters_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    parameters_->setFixedWidth(columnWidth);
    row->addWidget(parameters_);
    row->addLayout(right, 1);
    // On a screen smaller than the window's least size the whole scrolls rather than anything
    // being cut or shortened.
    auto* content = new QScrollArea;
    content->setObjectName(QStringLiteral("analysisScrollArea"));
    content->setFrameShape(QFrame::NoFrame);
    content->setWidgetResizable(true);
    content->setWidget(body);
    // "Zapisz PDF…" and "Drukuj" under the parameters, never scrolled away.
    QWidget* commands = CreateCommands();
    commands->setFixedWidth(columnWidth);
    auto* window = new QVBoxLayout(this);
    window->addWidget(content, 1);
    window->addWidget(commands, 0, Qt::AlignLeft);
    resize(kNormalSize);

    ShowParameters();
    connect(&design_, &DesignModel::FieldEdited, this, &AnalysisWindow::DesignChanged);
    connect(&design_, &DesignModel::ParametersEdited, this, [this] {
        ShowParameters();
        DesignChanged();
    });
    connect(&design_, &DesignModel::Replaced, this, [this] {
        ShowParameters();
        DesignChanged();
    });
}

AnalysisWindow::~AnalysisWindow() = default;

QWidget* AnalysisWindow::CreateParameters() {
    auto* group = new QGroupBox(QStringLiteral("Parametry analizy:"));
    group->setObjectName(QStringLiteral("parameterGroup"));
    group->setFont(DialogFont());
    auto* column = new QVBoxLayout(group);
    // A typed point is a decimal comma, as in the main window's fields.
    auto* decimalComma = new KeyFilter(KeyFilter::Rule::DecimalComma, group);
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        const QString caption = ParameterCaption(info);
        auto* label = new QLabel(caption + QStringLiteral(":"));
        label->setWordWrap(true);
        column->addWidget(label);
        QWidget* field = nullptr;
        if (!ParameterChoices(info.parameter).empty()) {
            auto* box = new QComboBox;
            box->setObjectName(Text(info.key));
            for (const std::string_view choice : ParameterChoices(info.parameter))
                box->addItem(QString::fromStdString(ChoiceCaption(info.parameter, choice)),
                             Text(choice));
            connect(box, &QComboBox::currentIndexChanged, this,
                    [this, box, parameter = info.parameter] {
                        TakeParameter(parameter, box->currentData().toString());
                    });
            choiceBoxes_[static_cast<std::size_t>(info.parameter)] = box;
            field = box;
        } else {
            auto* edit = new QLineEdit;
            edit->setObjectName(Text(info.key));
            edit->installEventFilter(decimalComma);
            connect(edit, &QLineEdit::textChanged, this,
                    [this, parameter = info.parameter](const QString& text) {
                        TakeParameter(parameter, text);
                    });
            parameterEdits_[static_cast<std::size_t>(info.parameter)] = edit;
            field = edit;
        }
        field->setToolTip(ParameterToolTip(info));
        field->setFixedHeight(ui::kFieldHeight);
        field->setAccessibleName(caption);
        label->setBuddy(field);
        column->addWidget(field);
    }
    column->addSpacing(8);

    // The author named in the documents, kept from one run to the next.
    auto* authorLabel = new QLabel(QStringLiteral("&Autor dokumentu (w PDF i wydruku):"));
    authorLabel->setWordWrap(true);
    author_ = new QLineEdit(UserSettings().value(kAuthorKey).toString());
    author_->setObjectName(QStringLiteral("documentAuthor"));
    author_->setFixedHeight(ui::kFieldHeight);
    author_->setAccessibleName(QStringLiteral("Autor dokumentu"));
    connect(author_, &QLineEdit::editingFinished, this,
            [this] { UserSettings().setValue(kAuthorKey, author_->text()); });
    authorLabel->setBuddy(author_);
    column->addWidget(authorLabel);
    column->addWidget(author_);
    column->addSpacing(8);

    column->addStretch(1);
    return group;
}

QWidget* AnalysisWindow::CreateCommands() {
    auto* commands = new QWidget;
    auto* column = new QHBoxLayout(commands);
    column->setContentsMargins(0, 0, 0, 0);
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
    return commands;
}

QLineEdit* AnalysisWindow::ParameterEdit(AnalysisParameter parameter) const {
    return parameterEdits_[static_cast<std::size_t>(parameter)];
}

QComboBox* AnalysisWindow::ChoiceBox(AnalysisParameter parameter) const {
    return choiceBoxes_[static_cast<std::size_t>(parameter)];
}

void AnalysisWindow::TakeUndoKeys(EditMenu& menu) {
    for (QLineEdit* edit : parameterEdits_) {
        if (edit) menu.TakeUndoKeysFrom(*edit);
    }
}

void AnalysisWindow::TakeParameter(AnalysisParameter parameter, const QString& text) {
    AnalysisParameterTexts texts = design_.Parameters();
    texts.Set(parameter, text.toStdString());
    // A text the design already holds (its own, being shown here) is no change.
    design_.SetParameters(texts);
}

void AnalysisWindow::ShowParameters() {
    const AnalysisParameterTexts& texts = design_.Parameters();
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        const QString text = QString::fromStdString(texts.Text(info.parameter));
        QComboBox* box = ChoiceBox(info.parameter);
        if (!box) {
            // Set only when it differs, so that the field being typed in keeps its cursor.
            QLineEdit* edit = ParameterEdit(info.parameter);
            if (edit->text() != text) edit->setText(text);
            continue;
        }
        int index = box->findData(text, Qt::UserRole, Qt::MatchExactly);
        // A material the table lacks stays as typed, and the analysis names it in its message.
        if (index < 0) {
            box->addItem(text, text);
            index = box->count() - 1;
        }
        box->setCurrentIndex(index);
    }
}

std::optional<QPointF> AnalysisWindow::DesignPoint() const {
    return chart_->DesignPoint();
}

void AnalysisWindow::SetPrinterDialog(ReportPrinter::DialogStep step,
                                      ReportPrinter::PreviewStep preview) {
    printer_ = std::make_unique<ReportPrinter>(this, std::move(step), std::move(preview));
}

void AnalysisWindow::ShowAnalysis() {
    if (!isVisible()) {
        if (!placed_) {
            placed_ = true;
            const QScreen* screen =
                this->screen() ? this->screen() : QGuiApplication::primaryScreen();
            const bool restored = RestorePlace();
            const QRect area = screen->availableGeometry();
            const QSize room = area.size() - kFrameAllowance;
            // On a screen narrower than the window's least width the chart gives way first.
            const int missingWidth = minimumSizeHint().width() - room.width();
            if (missingWidth > 0)
                chart_->setMinimumWidth(
                    std::max(kChartLeastWidth, chart_->minimumWidth() - missingWidth));
            // Narrower, the chart needs the height of the legend's rows under its plot.
            const int legendHeight = chart_->LeastHeight(chart_->minimumWidth());
            const int missingHeight = minimumSizeHint().height() - room.height();
            if (missingHeight > 0)
                chart_->setMinimumHeight(std::max(
                    {kChartLeastHeight, legendHeight, chart_->minimumHeight() - missingHeight}));
            else
                chart_->setMinimumHeight(std::max(chart_->minimumHeight(), legendHeight));
            if (restored) {
                lastPosition_ = pos();
            } else {
                resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
                lastPosition_ = CentredIn(area, size());
                // The report three fifths of the height, the chart the rest, each at least its
                // least height.
                splitter_->setSizes({600, 400});
            }
        }
        move(lastPosition_);
        show();
        // Once the window manager has framed it, the frame too stays on the screen.
        QTimer::singleShot(0, this, &AnalysisWindow::KeepOnScreen);
    } else if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void AnalysisWindow::ShowStep(const QString& anchor) {
    ShowAnalysis();
    const auto scroll = [this, anchor] {
        if (anchor.isEmpty())
            report_->verticalScrollBar()->setValue(0);
        else
            report_->scrollToAnchor(anchor);
    };
    scroll();
    // Once the window has its size, the step's place in the report is known for good.
    QTimer::singleShot(0, this, scroll);
}

void AnalysisWindow::DesignChanged() {
    if (isVisible()) {
        Recompute();
    } else {
        stale_ = true;
    }
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    // However wide a text the summary or the report is given, the window stays within the
    // screen with its frame; the texts wrap inside it.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    setMaximumSize(screen->availableGeometry().size() - kFrameAllowance);
    if (stale_) Recompute();
    // Moved to another screen, or its screen changed size: the window stays within it.
    if (!followsScreen_ && windowHandle()) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
            if (!screen) return;
            connect(screen, &QScreen::availableGeometryChanged, this, &AnalysisWindow::KeepOnScreen,
                    Qt::UniqueConnection);
            QTimer::singleShot(0, this, &AnalysisWindow::KeepOnScreen);
        });
        if (QScreen* screen = windowHandle()->screen())
            connect(screen, &QScreen::availableGeometryChanged, this, &AnalysisWindow::KeepOnScreen,
                    Qt::UniqueConnection);
    }
    QWidget::showEvent(event);
}

void AnalysisWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        lastPosition_ = pos();
        SavePlace();
        // A closed window reports no error: the main window's field loses its mark.
        emit FaultyFieldChanged(std::nullopt);
        // Shown again, the analysis is made afresh and marks the field again.
        stale_ = true;
    }
    QWidget::hideEvent(event);
}

void AnalysisWindow::KeepOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (area.contains(frame)) return;
    const QSize frameExtra = frame.size() - size();
    resize(size().boundedTo(area.size() - frameExtra));
    move(std::max(area.left(), std::min(x(), area.right() + 1 - frameGeometry().width())),
         std::max(area.top(), std::min(y(), area.bottom() + 1 - frameGeometry().height())));
}

void AnalysisWindow::SavePlace() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QSettings settings = UserSettings();
    // The frame's corner, as move() takes it, and the size inside the frame: saved geometry would
    // put the window a title bar lower under a window manager that frames it after the restore.
    settings.setValue(PlaceKey(*screen) + QStringLiteral("/position"), pos());
    settings.setValue(PlaceKey(*screen) + QStringLiteral("/size"), size());
    settings.setValue(PlaceKey(*screen) + QStringLiteral("/splitter"), splitter_->saveState());
}

bool AnalysisWindow::RestorePlace() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return false;
    const QSettings settings = UserSettings();
    const QVariant position = settings.value(PlaceKey(*screen) + QStringLiteral("/position"));
    const QSize kept = settings.value(PlaceKey(*screen) + QStringLiteral("/size")).toSize();
    if (!position.canConvert<QPoint>() || kept.isEmpty()) return false;
    resize(kept);
    move(position.toPoint());
    splitter_->restoreState(
        settings.value(PlaceKey(*screen) + QStringLiteral("/splitter")).toByteArray());
    // Kept on a larger screen or at a smaller scale, the place may no longer fit.
    const QRect area = screen->availableGeometry();
    resize(size().boundedTo(area.size() - kFrameAllowance).expandedTo(minimumSizeHint()));
    if (!area.contains(QRect(pos(), size()))) move(CentredIn(area, size()));
    return true;
}

void AnalysisWindow::MarkParameter(std::optional<AnalysisParameter> faulty) {
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        // A material is picked from its list and cannot be faulty.
        if (QLineEdit* edit = ParameterEdit(info.parameter))
            MarkFaultyField(*edit, faulty == info.parameter);
    }
}

void AnalysisWindow::Recompute() {
    stale_ = false;
    const int scrolled = report_->verticalScrollBar()->value();
    analysis_ = FullAnalysis();
    try {
        AnalyseJack(design_, design_.Parameters(), analysis_);
    } catch (const Exception& failure) {
        // A field or parameter that does not convert names itself, in the message every front
        // end shows.
        const auto* input = dynamic_cast<const EInputError*>(&failure);
        error_ = input ? QString::fromStdString(input->Message())
                       : AnalysisFailureText(failure, analysis_);
        // The steps made before the failure stay, as on the command line.
        report_->Show(StoppedAnalysisParagraphs(analysis_, error_->toStdString()));
        summary_->setText(
            AnalysisSummaryErrorHtml(error_->toStdString(), ReadableSummaryColours(*summary_)));
        MarkParameter(input ? input->Parameter() : std::nullopt);
        emit FaultyFieldChanged(input ? input->Field() : std::nullopt);
        chart_->ClearDesign();
        return;
    }
    error_.reset();
    MarkParameter(std::nullopt);
    emit FaultyFieldChanged(std::nullopt);
    report_->Show(AnalysisReportParagraphs(analysis_));
    report_->verticalScrollBar()->setValue(scrolled);
    summary_->setText(AnalysisSummaryHtml(analysis_, ReadableSummaryColours(*summary_)));
    chart_->ShowDesign(analysis_);
}

QString AnalysisWindow::DesignName() const {
    const QString path = design_.Path();
    return path.isEmpty() ? QString() : QFileInfo(path).completeBaseName();
}

CalculationDocument AnalysisWindow::Document(const QDateTime& when) {
    if (stale_) Recompute();
    CalculationDocument document;
    document.title = windowTitle();
    document.designName = DesignName();
    document.author = author_->text().trimmed();
    document.when = when;
    document.font = DialogFont();
    std::map<QString, QString> bySymbol;
    for (const std::vector<DesignInput>& group :
         {FieldInputs(design_), ParameterInputs(design_.Parameters())}) {
        for (const DesignInput& input : group) {
            document.inputs.emplace_back(input.caption, input.value);
            bySymbol[input.symbol] = input.value;
        }
    }
    document.rows = AnalysisCalculationRows(analysis_, bySymbol);
    if (error_) {
        document.closingHtml = AnalysisErrorHtml(error_->toStdString());
    } else {
        document.closingHtml = VerdictHtml(analysis_);
        if (analysis_.Find(AnalysisStepId::BodyHeight))
            document.closingHtml += DimensionsHtml(DimensionJack(analysis_));
        const BucklingChart* chart = chart_;
        document.chart = [chart](QPainter& painter, const QRectF& target) {
            chart->Paint(painter, target);
        };
        const QSize shown =
            chart_->isVisible() && !chart_->size().isEmpty() ? chart_->size() : QSize(600, 400);
        document.chartAspect = qreal(shown.height()) / shown.width();
    }
    return document;
}

PdfDocumentInfo AnalysisWindow::DocumentInfo() const {
    const QString name = DesignName();
    PdfDocumentInfo info;
    info.title = name.isEmpty() ? windowTitle() : windowTitle() + QStringLiteral(": ") + name;
    info.author = author_->text().trimmed();
    info.subject = error_ ? *error_ : QString::fromStdString(VerdictText(analysis_));
    info.creator = QCoreApplication::applicationName();
    return info;
}

QString AnalysisWindow::OfferedPdfName() const {
    const QString path = design_.Path();
    if (path.isEmpty())
        return lastPdfPath_.isEmpty() ? QStringLiteral("analiza.pdf") : lastPdfPath_;
    const QString folder = lastPdfPath_.isEmpty() ? QFileInfo(path).absolutePath()
                                                  : QFileInfo(lastPdfPath_).absolutePath();
    return QDir(folder).filePath(DesignName() + QStringLiteral(" - analiza.pdf"));
}

void AnalysisWindow::SavePdf() {
    const QString chosen = fileDialog_(this, OfferedPdfName());
    if (chosen.isEmpty()) return;
    lastPdfPath_ = chosen;
    WritePdf(chosen);
}

void AnalysisWindow::WritePdf(const QString& path) {
    UserSettings().setValue(kAuthorKey, author_->text());
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(kPageMargin, kPageMargin, kPageMargin, kPageMargin),
                           QPageLayout::Millimeter);
    const CalculationDocument document = Document(QDateTime::currentDateTime());
    WritePdfFile(path, CalculationPdf(document, page, kPdfResolution, DocumentInfo()));
}

void AnalysisWindow::Print() {
    UserSettings().setValue(kAuthorKey, author_->text());
    const CalculationDocument document = Document(QDateTime::currentDateTime());
    const PdfDocumentInfo info = DocumentInfo();
    printer_->Execute(
        [&](const QPageLayout& page, int resolution) {
            return CalculationPdf(document, page, resolution, info);
        },
        windowTitle(), QMarginsF(kPageMargin, kPageMargin, kPageMargin, kPageMargin),
        [&](QPagedPaintDevice& device, const QPageLayout& page, int resolution) {
            PaintCalculation(document, device, page, resolution);
        });
}

} // namespace screwjack::ui
