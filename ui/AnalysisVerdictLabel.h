#pragma once

#include <QLabel>
#include <QString>

namespace screwjack::ui {

class DesignModel;

// The full analysis's verdict in the main window's panel, made anew at every change of the
// design, whether or not its window is open: "Pełna analiza: wszystkie warunki spełnione" in
// green, "Pełna analiza: 1 niespełniony warunek" in red with the count a link to the first
// failed check, or "Pełna analiza: przerwana" in red with the message in its tooltip. "Oblicz"
// checks less than the analysis does, so a design it accepts may still fail here.
class AnalysisVerdictLabel : public QLabel {
    Q_OBJECT

  public:
    explicit AnalysisVerdictLabel(const DesignModel& design, QWidget* parent = nullptr);

    // Where the link leads: the anchor of the first failed check's step ("step-…"), or empty
    // when the verdict names none.
    QString FailedStepAnchor() const { return anchor_; }

  signals:
    // The link was followed: the analysis window is wanted at that step (empty: at its top).
    void StepRequested(const QString& anchor);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Update();

    const DesignModel& design_;
    QString anchor_;
    bool passed_ = false;
    QString shown_; // the text with its link, before its colour is chosen
};

} // namespace screwjack::ui
