#pragma once

#include "Fields.h"

#include <array>

// The main window's layout: every label, field, button and menu item with its caption,
// position, size and tab order, in pixels of a 96 dpi screen. Field defaults and which fields
// filter their keys come from Fields.h.
namespace screwjack::ui {

inline constexpr const char* kForm1Caption = "Podnośnik";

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
    FieldName field;
    const char* labelName;
    const char* labelCaption;
    int labelX, labelY; // within the group
    int fieldX, fieldY;
    int fieldWidth;
    int tabOrder;
};

inline constexpr std::array<FieldPlace, 14> kFieldPlaces{{
    {FieldName::Edit1, "Label1", "Wysokość podnośnika h [mm]:", 8, 16, 8, 36, 129, 0},
    {FieldName::Edit3, "Label2", "Udźwig Q [kN]:", 8, 64, 8, 80, 129, 1},
    {FieldName::Edit12, "Label13", "d [mm]:", 8, 112, 8, 128, 65, 11},
    {FieldName::Edit10, "Label11", "P [mm]:", 88, 112, 80, 128, 65, 9},
    {FieldName::Edit11, "Label12", "d2 [mm]:", 152, 112, 152, 128, 65, 10},
    {FieldName::Edit9, "Label10", "d3 [mm]:", 224, 112, 224, 128, 65, 8},
    {FieldName::Edit13, "Label14", "D1 [mm]:", 296, 112, 296, 128, 65, 12},
    {FieldName::Edit7, "Label3", "kc [MPa]:", 8, 153, 8, 169, 129, 7},
    {FieldName::Edit5, "Label6", "Dz [mm]:", 152, 153, 152, 169, 121, 5},
    {FieldName::Edit14, "Label15", "kr:", 288, 152, 288, 168, 73, 13},
    {FieldName::Edit8, "Label8", "ks:", 8, 200, 8, 217, 129, 2},
    {FieldName::Edit6, "Label7", "Dw [mm]:", 152, 200, 152, 217, 121, 6},
    {FieldName::Edit2, "Label4", "Moduł Younga [MPa]:", 8, 248, 8, 265, 129, 3},
    {FieldName::Edit4, "Label5", "Współczynnik tarcia na gwincie:", 152, 248, 152, 265, 121, 4},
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
    {"BitBtn5", "Oblicz wstępne wymiary", 24, 304, 177, 18, ":/glyphs/computer.png"},
    {"BitBtn3", "Oblicz", 216, 304, 129, 16, ":/glyphs/calculator.png"},
    {"BitBtn2", "Wyczyść", 24, 336, 89, 15, ":/glyphs/eraser.png"},
    {"BitBtn1", "Drukuj", 120, 336, 82, 14, ":/glyphs/printer.png"},
    {"BitBtn4", "Tabela gwintów", 216, 336, 129, 17, ":/glyphs/table.png"},
}};

// The action list: commands shared by a button and a menu item.
struct ActionInfo {
    const char* name;
    const char* caption; // shown only where the bound control has no caption of its own
};

inline constexpr std::array<ActionInfo, 3> kActions{{
    {"Action1", "Oblicz"},
    {"Action2", "Action2"},
    {"Action3", "Action3"},
}};

inline constexpr const char* kMenuName = "Plik1";
inline constexpr const char* kMenuCaption = "Plik";

// The items of the menu "Plik" in order; accelerators are added by WithAccelerators. An item
// without a caption takes its action's caption; an item with an empty caption is the separator.
struct MenuItemInfo {
    const char* name;
    const char* caption;
    const char* action;   // the action it triggers, if any
    const char* shortcut; // shown after the caption
};

inline constexpr std::array<MenuItemInfo, 8> kMenuItems{{
    {"Action21", "Oblicz wstępne wymiary", "Action2", nullptr},
    {"Oblicz1", nullptr, "Action1", nullptr},
    {"Wyczy1", "Wyczyść", nullptr, nullptr},
    {"Zapisz1", "Zapisz", nullptr, "Ctrl+S"},
    {"Action31", "Drukuj", "Action3", nullptr},
    {"abelagwintw1", "Tabela gwintów", nullptr, nullptr},
    {"N1", "", nullptr, nullptr},
    {"Zakocz1", "Zakończ", nullptr, nullptr},
}};

} // namespace screwjack::ui
