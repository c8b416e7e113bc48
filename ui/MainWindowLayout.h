#pragma once

#include "Fields.h"
#include "WindowMetrics.h"

#include <array>
#include <cstddef>
#include <string_view>

// The main window's layout: every label, field, button and menu item with its caption,
// position, size and tab order, in pixels of a 96 dpi screen. Field defaults and which fields
// filter their keys come from Fields.h.
namespace screwjack::ui {

inline constexpr const char* kMainWindowCaption = "Podnośnik";

inline constexpr int kClientWidth = 889; // below the menu bar
inline constexpr int kClientHeight = 401;
inline constexpr int kGroupWidth = 365; // docked left, grows only in height
inline constexpr int kPanelHeight = 30; // docked at the bottom, full width
inline constexpr const char* kGroupCaption = "Dane:";

inline constexpr int kGlyphSize = 16;
inline constexpr int kLinkX = 8; // within the panel
inline constexpr int kLinkY = 8;

inline constexpr int kLinkRgb[3]{0, 0, 128}; // navy

struct FieldPlace {
    FieldName field;    // its label is named after it: "liftHeight" has "liftHeightLabel"; the
                        // label's caption is the field's (Fields.h)
    int labelX, labelY; // within the group
    int fieldX, fieldY;
    int fieldWidth;
    int tabOrder;
};

inline constexpr std::array<FieldPlace, 14> kFieldPlaces{{
    {FieldName::LiftHeight, 8, 16, 8, 36, 129, 0},
    {FieldName::Load, 8, 64, 8, 80, 129, 1},
    {FieldName::MajorDiameter, 8, 112, 8, 128, 65, 11},
    {FieldName::Pitch, 88, 112, 80, 128, 65, 9},
    {FieldName::PitchDiameter, 152, 112, 152, 128, 65, 10},
    {FieldName::CoreDiameter, 224, 112, 224, 128, 65, 8},
    {FieldName::NutMinorDiameter, 296, 112, 296, 128, 65, 12},
    {FieldName::AllowableCompression, 8, 153, 8, 169, 129, 7},
    {FieldName::CollarOuterDiameter, 152, 153, 152, 169, 121, 5},
    {FieldName::AllowableTension, 288, 152, 288, 168, 73, 13},
    {FieldName::AllowableTorsion, 8, 200, 8, 217, 129, 2},
    {FieldName::CollarInnerDiameter, 152, 200, 152, 217, 121, 6},
    {FieldName::YoungsModulus, 8, 248, 8, 265, 129, 3},
    {FieldName::ThreadFriction, 152, 248, 152, 265, 121, 4},
}};

// A row's place in its table, for the tables below that are indexed by an enumeration.
template <class Row>
constexpr std::size_t Index(Row row) {
    return static_cast<std::size_t>(row);
}

// The group's buttons, in the order of kButtonPlaces.
enum class MainButton { Estimate, Calculate, Clear, Print, ThreadTable };

struct ButtonPlace {
    const char* name;
    const char* caption;
    int x, y; // within the group
    int width;
    int tabOrder; // continues the fields' tab orders
    const char* glyph;
};

inline constexpr std::array<ButtonPlace, 5> kButtonPlaces{{
    {"estimateButton", "Oblicz wstępne wymiary", 24, 304, 177, 18, ":/glyphs/computer.png"},
    {"calculateButton", "Oblicz", 216, 304, 129, 16, ":/glyphs/calculator.png"},
    {"clearButton", "Wyczyść", 24, 336, 89, 15, ":/glyphs/eraser.png"},
    {"printButton", "Drukuj", 120, 336, 82, 14, ":/glyphs/printer.png"},
    {"threadTableButton", "Tabela gwintów", 216, 336, 129, 17, ":/glyphs/table.png"},
}};

// The action list: commands shared by a button and a menu item, in the order of kActions.
enum class ListedAction { Calculate, Estimate, Print };

struct ActionInfo {
    const char* name;
    const char* caption; // shown only where the bound control has no caption of its own
};

inline constexpr std::array<ActionInfo, 3> kActions{{
    {"calculateAction", "Oblicz"},
    {"estimateAction", "Oblicz wstępne wymiary"},
    {"printAction", "Drukuj"},
}};

// The menu bar's menus in order; each title takes its accelerator by WithAccelerators, so
// "Plik" keeps P, "Analiza" takes A and "Projekt" R.
enum class MenuBarMenu { File, Analysis, Project };

struct MenuInfo {
    const char* name;
    const char* caption;
};

inline constexpr std::array<MenuInfo, 3> kMenus{{
    {"fileMenu", "Plik"},
    {"analysisMenu", "Analiza"},
    {"projectMenu", "Projekt"},
}};

// The items of the menu "Plik", in the order of kMenuItems.
enum class FileMenuItem {
    Estimate,
    Calculate,
    Clear,
    SaveReport,
    Print,
    ThreadTable,
    Separator,
    Quit
};

// Accelerators are added by WithAccelerators. An item without a caption takes the caption of the
// action it is bound to; an item with an empty caption is the separator.
struct MenuItemInfo {
    const char* name;
    const char* caption;
    const char* shortcut; // shown after the caption
};

inline constexpr std::array<MenuItemInfo, 8> kMenuItems{{
    {"estimateMenuItem", "Oblicz wstępne wymiary", nullptr},
    {"calculateMenuItem", nullptr, nullptr},
    {"clearMenuItem", "Wyczyść", nullptr},
    {"saveMenuItem", "Zapisz", "Ctrl+S"},
    {"printMenuItem", "Drukuj", nullptr},
    {"threadTableMenuItem", "Tabela gwintów", nullptr},
    {"separatorMenuItem", "", nullptr},
    {"quitMenuItem", "Zakończ", nullptr},
}};

// Each enumeration names its table's rows in order.
static_assert(
    std::string_view(kButtonPlaces[Index(MainButton::Estimate)].name) == "estimateButton" &&
    std::string_view(kButtonPlaces[Index(MainButton::Calculate)].name) == "calculateButton" &&
    std::string_view(kButtonPlaces[Index(MainButton::Clear)].name) == "clearButton" &&
    std::string_view(kButtonPlaces[Index(MainButton::Print)].name) == "printButton" &&
    std::string_view(kButtonPlaces[Index(MainButton::ThreadTable)].name) == "threadTableButton");
static_assert(std::string_view(kActions[Index(ListedAction::Calculate)].name) ==
                  "calculateAction" &&
              std::string_view(kActions[Index(ListedAction::Estimate)].name) == "estimateAction" &&
              std::string_view(kActions[Index(ListedAction::Print)].name) == "printAction");
static_assert(std::string_view(kMenus[Index(MenuBarMenu::File)].name) == "fileMenu" &&
              std::string_view(kMenus[Index(MenuBarMenu::Analysis)].name) == "analysisMenu" &&
              std::string_view(kMenus[Index(MenuBarMenu::Project)].name) == "projectMenu");
static_assert(
    std::string_view(kMenuItems[Index(FileMenuItem::Estimate)].name) == "estimateMenuItem" &&
    std::string_view(kMenuItems[Index(FileMenuItem::Calculate)].name) == "calculateMenuItem" &&
    std::string_view(kMenuItems[Index(FileMenuItem::Clear)].name) == "clearMenuItem" &&
    std::string_view(kMenuItems[Index(FileMenuItem::SaveReport)].name) == "saveMenuItem" &&
    std::string_view(kMenuItems[Index(FileMenuItem::Print)].name) == "printMenuItem" &&
    std::string_view(kMenuItems[Index(FileMenuItem::ThreadTable)].name) == "threadTableMenuItem" &&
    std::string_view(kMenuItems[Index(FileMenuItem::Separator)].name) == "separatorMenuItem" &&
    std::string_view(kMenuItems[Index(FileMenuItem::Quit)].name) == "quitMenuItem");

} // namespace screwjack::ui
