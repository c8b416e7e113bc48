#pragma once

#include "JackProposal.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace screwjack::ui {

class DesignModel;

// "Dobierz…": the wizard's jacks, one row per thread of the table with what it sized and its
// verdict (the checks that fail), green when it passes and red when not; the proposed jack, the
// smallest that passes, is named above the list and chosen at first. "Weź" (or a double click)
// closes the dialog with the chosen row; a row that ended with an error cannot be taken.
class ProposalDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ProposalDialog(std::vector<screwjack::JackProposal> proposals,
                            QWidget* parent = nullptr);

    QTableWidget* Table() const { return table_; }
    QLabel* Summary() const { return summary_; }
    QPushButton* TakeButton() const { return take_; }
    // The row chosen, or nullptr when none can be taken.
    const screwjack::JackProposal* Chosen() const;

  private:
    void FillRow(int row, const screwjack::JackProposal& proposal);
    void FollowChoice();

    std::vector<screwjack::JackProposal> proposals_;
    QLabel* summary_;
    QTableWidget* table_;
    QPushButton* take_;
};

// The proposal's fields and parameters into the design as ONE change of its history, which one
// "Cofnij" takes back whole; its name says which thread was taken.
void TakeProposal(DesignModel& design, const screwjack::JackProposal& proposal);

// The wizard on the design as it stands: the dialog, and the chosen jack taken into the design.
void RunProposalDialog(DesignModel& design, QWidget& parent);

} // namespace screwjack::ui
