#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace screwjack::report {

// A run of a typeset formula: its text and how it is set.
struct FormulaPiece {
    QString text;
    bool subscript = false; // a symbol's index: "kr" of "σkr"
    bool radicand = false;  // under a root's bar
    bool operator==(const FormulaPiece&) const = default;
};

// A formula or a filled-in formula cut into runs for typesetting, the one place that decides how
// a formula is set: the symbols' indices as subscripts ("σkr" as σ with "kr" below, "d3", "A3",
// "λgr", …); a root sign followed by brackets ("√(…)") as the sign over a radicand without the
// brackets; everything else as written. Neighbouring runs set alike are one piece.
std::vector<FormulaPiece> FormulaPieces(const QString& formula);
std::vector<FormulaPiece> FormulaPieces(std::string_view formula);

} // namespace screwjack::report
