#pragma once

#include <QString>

#include <array>

enum class TReportForm { PlainText, RichText };

// One file type of the save dialog. The filter index (1, 2, 3) is the position in the list.
struct TSaveFileType {
    const char* filterName; // as the dialog shows it
    const char* extension;  // appended to the chosen name; empty for none
    TReportForm form;
};

inline constexpr std::array<TSaveFileType, 3> kSaveFileTypes{{
    {"Plik tekstowy (*.txt)", ".txt", TReportForm::PlainText},
    {"Plik MS Word (*.doc)", ".doc", TReportForm::PlainText},
    {"Wszystkie pliki (*)", "", TReportForm::RichText},
}};

// The type at a 1-based filter index.
const TSaveFileType& SaveFileType(int filterIndex);

// The name the report is saved under: the chosen name followed by the type's extension, unless
// the name already ends with that extension (in any case), so "raport.txt" stays "raport.txt".
QString SaveFileName(const QString& chosenName, const TSaveFileType& type);
