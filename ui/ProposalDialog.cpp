#include "ProposalDialog.h"

#include "AnalysisText.h"
#include "Colors.h"
#include "Contrast.h"
#include "DesignModel.h"
#include "ErrorText.h"
#include "Exceptions.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

namespace screwjack::ui {
namespace {

enum Column { kThreadColumn, kSizedColumn, kVerdictColumn, kColumnCount };

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor ColourOf(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The row's verdict: the analysis's closing one, or the error that ended it.
QString VerdictOf(const JackProposal& proposal) {
    if (!proposal.failure) return Text(VerdictText(proposal.analysis));
    try {
        std::rethrow_exception(proposal.failure);
    } catch (const Exception& failure) {
        return QStringLiteral("Błąd: ") + Text(ErrorBoxText(failure.Message()));
    }
}

} // namespace

ProposalDialog::ProposalDialog(std::vector<JackProposal> proposals, QWidget* parent)
    : QDialog(parent), proposals_(std::move(proposals)), summary_(new QLabel(this)),
      table_(new QTableWidget(int(proposals_.size()), kColumnCount, this)),
      take_(new QPushButton(QLatin1Char('&') + Text(kProposalTakeCaption), this)) {
    setObjectName(QStringLiteral("proposalDialog"));
    setWindowTitle(Text(kProposalTitle));
    auto* intro =
        new QLabel(Text(kProposalIntro) + QStringLiteral(" Edycja → Cofnij przywraca je."), this);
    intro->setWordWrap(true);

    const JackProposal* proposed = SmallestPassing(proposals_);
    summary_->setObjectName(QStringLiteral("proposalSummary"));
    summary_->setText(Text(ProposedJackText(proposed)));
    summary_->setWordWrap(true);

    table_->setObjectName(QStringLiteral("proposalTable"));
    QStringList columns;
    for (const std::string_view column : kProposalColumns)
        columns.append(Text(column));
    table_->setHorizontalHeaderLabels(columns);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < int(proposals_.size()); ++row)
        FillRow(row, proposals_[std::size_t(row)]);
    table_->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(this);
    take_->setObjectName(QStringLiteral("takeProposalButton"));
    take_->setDefault(true);
    buttons->addButton(take_, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &ProposalDialog::FollowChoice);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (Chosen()) accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(900, 500);

    // The proposed jack chosen at first, or the first row.
    const int first = proposed ? int(proposed - proposals_.data()) : 0;
    if (!proposals_.empty()) table_->selectRow(first);
    table_->setFocus();
    FollowChoice();
}

void ProposalDialog::FillRow(int row, const JackProposal& proposal) {
    const QColor colour = ReadableOn(ColourOf(proposal.Passed() ? kGreenRgb : kRedRgb),
                                     palette().color(QPalette::Base));
    const QString cells[kColumnCount] = {
        Text(ThreadDesignation(*proposal.row)),
        proposal.failure ? QString() : Text(SizedValuesText(proposal)), VerdictOf(proposal)};
    for (int column = 0; column < kColumnCount; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setToolTip(cells[column]);
        if (column == kVerdictColumn) item->setForeground(colour);
        table_->setItem(row, column, item);
    }
}

const JackProposal* ProposalDialog::Chosen() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) return nullptr;
    const JackProposal& proposal = proposals_.at(std::size_t(selected.first()->row()));
    return proposal.failure ? nullptr : &proposal;
}

void ProposalDialog::FollowChoice() {
    take_->setEnabled(Chosen() != nullptr);
}

void TakeProposal(DesignModel& design, const JackProposal& proposal) {
    QUndoStack& history = design.History();
    history.beginMacro(QStringLiteral("dobór podnośnika %1")
                           .arg(QString::fromStdString(ThreadDesignation(*proposal.row))));
    for (const FieldInfo& field : kFields)
        design.SetFieldText(field.name, proposal.design.Text(field.name));
    design.SetParameters(proposal.design.Parameters());
    history.endMacro();
}

void RunProposalDialog(DesignModel& design, QWidget& parent) {
    ProposalDialog dialog(ProposeJacks(design, design.Parameters()), &parent);
    if (dialog.exec() != QDialog::Accepted) return;
    if (const JackProposal* chosen = dialog.Chosen()) TakeProposal(design, *chosen);
}

} // namespace screwjack::ui
