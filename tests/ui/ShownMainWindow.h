#pragma once

#include "Application.h"
#include "MainWindow.h"

#include <QString>

#include <vector>

// The program's main window, shown, with the error box's texts recorded in place of the box for
// as long as it lives.
class ShownMainWindow {
  public:
    ShownMainWindow()
        : previousPresenter_(screwjack::ui::SetErrorPresenter(
              [this](const QString&, const QString& text) { shownErrors_.push_back(text); })) {
        window_.show();
    }
    ~ShownMainWindow() { screwjack::ui::SetErrorPresenter(previousPresenter_); }
    ShownMainWindow(const ShownMainWindow&) = delete;
    ShownMainWindow& operator=(const ShownMainWindow&) = delete;

    screwjack::ui::MainWindow& Window() { return window_; }
    // The texts the error box would have shown, oldest first.
    std::vector<QString>& ShownErrors() { return shownErrors_; }

  private:
    screwjack::ui::ErrorPresenter previousPresenter_;
    std::vector<QString> shownErrors_;
    screwjack::ui::MainWindow window_;
};
