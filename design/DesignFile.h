#pragma once

#include "Design.h"
#include "Exceptions.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace screwjack::design {

// The design file, UTF-8 JSON:
//   {"format": "screwjack-design", "version": 5, "fields": {"h": "325", "E": "200000", ...},
//    "parameters": {"Fr": "250", ..., "material": "E295", "nmin": "1,5", "nut": "CuSn12", ...}}
// with every field under its symbol and nothing else. Version 2 brought in "parameters", the
// full analysis's parameters under their keys: optional, as is each key in it (a parameter not
// given takes its default), so a version 1 file opens with the default parameters. Version 3
// added the parameters of the nut, the crown and the lever (nut, zmin, pk, Lmax), which a
// version 2 file does not hold. Version 4 added the column and the thread starts (lf, end,
// starts) and left pdop and ktn empty for the nut pair's own: a pdop of "12" or a ktn of "25" in
// an older file, which were the defaults every file was written with, opens empty, so a cast
// iron nut no longer keeps the bronze's allowables. Version 5 added the body, the ground and the
// side load (body, ground, Fs), which an older file opens at their defaults. A later version may
// add keys of its own; a
// reader takes every version up to its own and refuses newer ones.
inline constexpr std::string_view kDesignFormatName = "screwjack-design";
inline constexpr int kDesignFormatVersion = 5;
inline constexpr std::string_view kDesignFileExtension = "podnosnik"; // without the dot
// A design is a few hundred bytes; a larger file is refused before it is read.
inline constexpr std::size_t kDesignFileLimit = 1024 * 1024;

// The most characters a field's or a parameter's text holds, counted as the desktop program's
// line edits count them (UTF-16 code units): 32 767, a line edit's own limit (QLineEdit's
// default maxLength). Both programs refuse a design file holding a longer text and write no such
// text into one, so every design file either of them writes, the other opens.
inline constexpr std::size_t kDesignTextLimit = 32767;

// A design file that cannot be read or is not a design this program can open, or a design that
// cannot be written as one. The message is Polish and names the fault.
class EDesignFile : public Exception {
  public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "EDesignFile"; }
};

// "Nie można otworzyć projektu „<path>”: <fault>", the failure of opening a design.
EDesignFile CannotOpenDesign(std::string_view path, std::string_view fault);
// "Nie można zapisać projektu „<path>”: <reason>", the failure of writing a design file.
EDesignFile CannotSaveDesign(std::string_view path, std::string_view reason);

// The fault of a file of size bytes, more than kDesignFileLimit: "plik jest za duży na projekt
// (...)".
std::string DesignFileTooLarge(unsigned long long size);

// The file's text in the newest version: indented by two blanks, the fields in FieldName order,
// then every parameter in table order, ending with a line break. Throws EDesignFile when a text is
// not valid UTF-8 (a JSON text cannot hold it), is longer than kDesignTextLimit, or the file
// would be larger than kDesignFileLimit: what is written can always be read back.
std::string WriteDesign(const Design& design);

// The design a file's text holds. Throws EDesignFile naming the first fault: not JSON, another
// format or a newer version, a key, field or parameter unknown or repeated, a field missing, a
// text that is not a string or is longer than kDesignTextLimit, a text larger than
// kDesignFileLimit.
Design ParseDesign(std::string_view json);

// Reads and parses the file at path (as the system takes it). Throws CannotOpenDesign when the
// file cannot be read, is not a regular file, holds more than kDesignFileLimit bytes (refused
// before reading) or is no design.
Design LoadDesignFile(const std::string& path);

} // namespace screwjack::design
