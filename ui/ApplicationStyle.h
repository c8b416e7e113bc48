#pragma once

#include <QProxyStyle>

namespace screwjack::ui {

// The program's style: Qt's own, except that the tool bar extension icons are read when they are
// first drawn. Qt's menu bar asks for one as it is made, and Qt's style reads that icon's PNG
// files the way that probes, and so loads, every image format plugin installed (GIF, ICO, JPEG
// with libjpeg) before the window is first painted; the menu bar's extension button, which the
// icon is for, only shows when the menu does not fit.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT

  public:
    ApplicationStyle();
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace screwjack::ui
