#pragma once

#include "FullAnalysis.h"

#include <QString>

#include <map>
#include <vector>

namespace screwjack::report {

// One step of the full analysis as a row of a calculation sheet, each cell rich text:
// "Dane" the values the step uses, "Obliczenia" its number, label, formula and the formula filled
// in, "Wyniki" the result with its unit and, for a check, its verdict in green or red.
struct CalculationRow {
    QString given;
    QString working;
    QString result;
};

// The rows of every step made, in order. inputs holds the fields' and parameters' texts with
// their units by the symbol the formulas use ("Q" → "20 kN"); a step's "Dane" lists the inputs
// and the results of earlier steps that its formula and its check name, each once.
std::vector<CalculationRow> AnalysisCalculationRows(const screwjack::FullAnalysis& analysis,
                                                    const std::map<QString, QString>& inputs);

} // namespace screwjack::report
