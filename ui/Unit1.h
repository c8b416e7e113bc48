#pragma once

#include "FieldSource.h"
#include "ReportPrinter.h"
#include "ReportSaver.h"

#include <QMainWindow>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QPushButton;
class TForm2;
class TReportView;

// The main window "Podnośnik": the fields of the design, the command buttons, the report view,
// the menu and the link. It is the field source of the calculations and owns the thread table
// window.
class TForm1 : public QMainWindow, public screwjack::TFieldSource {
    Q_OBJECT

  public:
    // Asks the desktop to open a web address; the answer is not used.
    using TUrlOpener = std::function<void(const QUrl&)>;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    std::string FieldText(screwjack::FieldName name) const override;

    TReportView* ReportView() const { return RichEdit1_; }
    QLineEdit* Edit(screwjack::FieldName name) const;
    TForm2* Form2() const { return Form2_.get(); }
    // The action-list command of that name ("Action1", "Action2", "Action3").
    QAction* Action(const char* name) const;
    void SetUrlOpener(TUrlOpener opener) { urlOpener_ = std::move(opener); }

  signals:
    // The window was closed: the program ends.
    void Closed();

  public slots:
    void Action1Execute();
    void Action2Execute();
    void Action3Execute();
    void BitBtn2Click();
    void Wyczy1Click();
    void Zapisz1Click();
    void BitBtn4Click();
    void abelagwintw1Click();
    void Zakocz1Click();
    void Label9Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateActions();
    void CreateMenu();
    void CreateClientArea();
    QWidget* CreateGroup();
    QWidget* CreatePanel();
    void SetTabOrder();
    void FixNormalSize();
    void CentreOnDesktop();
    // Runs a command's handler; its failures go to the error box.
    void Connect(QAction* action, void (TForm1::*handler)());
    void ConnectClick(QPushButton* button, void (TForm1::*handler)());

    TReportView* RichEdit1_ = nullptr;
    std::array<QLineEdit*, screwjack::kFields.size()> edits_{};
    std::unique_ptr<TForm2> Form2_;
    TUrlOpener urlOpener_;
    QSize normalSize_;
    bool centred_ = false;
    // The save and printer dialogs keep their choices from one command to the next.
    TReportSaver SaveDialog1_{this};
    TReportPrinter PrinterSetupDialog1_{this};
};
