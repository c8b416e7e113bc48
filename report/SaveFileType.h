#pragma once

#include <QString>

#include <array>

namespace screwjack::report {

enum class ReportForm { PlainText, RichText };

// One file type of the save dialog. The filter index (1, 2, 3) is the position in the list.
struct SaveFileType {
    const char* filterName; // as the dialog shows it
    const char* extension;  // appended to the chosen name; empty for none
    ReportForm form;
};

inline constexpr std::array<SaveFileType, 3> kSaveFileTypes{{
    {"Plik tekstowy (*.txt)", ".txt", ReportForm::PlainText},
    {"Plik MS Word (*.doc)", ".doc", ReportForm::PlainText},
    {"Wszystkie pliki (*)", "", ReportForm::RichText},
}};

// The type at a 1-based filter index.
const SaveFileType& SaveFileTypeAt(int filterIndex);

// The name the report is saved under: the chosen name followed by the type's extension, unless
// the name already ends with that extension (in any case), so "raport.txt" stays "raport.txt".
QString SaveFileName(const QString& chosenName, const SaveFileType& type);

} // namespace screwjack::report
