#pragma once

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QTextBrowser;
class QWidget;

namespace screwjack::ui {

inline constexpr const char* kHelpMenuCaption = "Pomoc";

inline constexpr const char* kGuideTitle = "Podnośnik — przewodnik";
// The guide's source, docs/guide.md, as the program carries it.
inline constexpr const char* kGuideResource = ":/guide/guide.md";

// "Pomoc": "Przewodnik" (F1, from any of the program's windows) opens the user guide in a window
// of its own, not modal; "O programie" names the version, the licence and the sources.
class HelpMenu : public QObject {
    Q_OBJECT

  public:
    HelpMenu(QWidget& window, QMenu& menu);
    ~HelpMenu() override;

    QAction* GuideItem() const { return guideItem_; }
    QAction* AboutItem() const { return aboutItem_; }
    // The guide's window, made when first asked for.
    QWidget* GuideWindow() const { return guide_.get(); }

    void ShowGuide();
    void ShowAbout();

  private:
    QWidget& window_;
    QAction* guideItem_;
    QAction* aboutItem_;
    std::unique_ptr<QWidget> guide_;
};

// The guide's text, Markdown, as the program shows it.
QString GuideText();

} // namespace screwjack::ui
