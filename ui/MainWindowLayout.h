#pragma once

#include "Fields.h"

#include <array>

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

inline constexpr int kFieldHeight = 24;
inline constexpr int kLabelHeight = 16;
inline constexpr int kButtonHeight = 25;
inline constexpr int kGlyphSize = 16;
inline constexpr int kLinkX = 8; // within the panel
inline constexpr int kLinkY = 8;

// Fonts as families and character heights in pixels. "MS Sans Serif" is used by the group with
// everything in it and by the report view, "Tahoma" by the window itself and the link.
inline constexpr const char* kDialogFontFamily = "MS Sans Serif";
inline constexpr const char* kFormFontFamily = "Tahoma";
inline constexpr int kFontPixels = 13;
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

// The action list: commands shared by a button and a menu item.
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
struct MenuInfo {
    const char* name;
    const char* caption;
};

inline constexpr std::array<MenuInfo, 3> kMenus{{
    {"fileMenu", "Plik"},
    {"analysisMenu", "Analiza"},
    {"projectMenu", "Projekt"},
}};

// The items of the menu "Plik" in order; accelerators are added by WithAccelerators. An item
// without a caption takes its action's caption; an item with an empty caption is the separator.
struct MenuItemInfo {
    const char* name;
    const char* caption;
    const char* action;   // the action it triggers, if any
    const char* shortcut; // shown after the caption
};

inline constexpr std::array<MenuItemInfo, 8> kMenuItems{{
    {"estimateMenuItem", "Oblicz wstępne wymiary", "estimateAction", nullptr},
    {"calculateMenuItem", nullptr, "calculateAction", nullptr},
    {"clearMenuItem", "Wyczyść", nullptr, nullptr},
    {"saveMenuItem", "Zapisz", nullptr, "Ctrl+S"},
    {"printMenuItem", "Drukuj", "printAction", nullptr},
    {"threadTableMenuItem", "Tabela gwintów", nullptr, nullptr},
    {"separatorMenuItem", "", nullptr, nullptr},
    {"quitMenuItem", "Zakończ", nullptr, nullptr},
}};

} // namespace screwjack::ui
