#pragma once

#include "Exceptions.h"
#include "FullAnalysis.h"

#include <QString>

class QLineEdit;

namespace screwjack::ui {

// A failure of the arithmetic in Polish, naming the last step made: "Obliczenia przerwane po
// kroku 21 (Wymagana wysokość nakrętki): działanie nieoznaczone, np. 0/0 (Invalid floating point
// operation)". Any other failure gives its own message.
QString AnalysisFailureText(const screwjack::Exception& failure,
                            const screwjack::FullAnalysis& analysis);

// Frames a field whose text stopped the analysis in red, or takes the frame away; a field that
// is not faulty keeps its own look.
void MarkFaultyField(QLineEdit& edit, bool faulty);

} // namespace screwjack::ui
