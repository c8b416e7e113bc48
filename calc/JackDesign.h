#pragma once

#include "FieldSource.h"
#include "ReportSink.h"

namespace screwjack {

// The apparent friction angle of the thread that "Oblicz" takes, 5°54': it reads no friction
// coefficient (only the full analysis reads the field μ).
inline constexpr int kFrictionAngleDegrees = 5;
inline constexpr int kFrictionAngleMinutes = 54;

// The verification run ("Oblicz"): the screw as a compressed column, then, when both of its
// checks pass, CheckThreadAndNut. Ends at the first failed check; conversion and arithmetic
// failures propagate as exceptions with the lines appended so far left in the report.
void CheckJackDesign(const FieldSource& fields, ReportSink& report);

// Second stage: lead angle, torques, combined stress, self-locking and nut heights.
// q is the load read by the first stage.
void CheckThreadAndNut(const FieldSource& fields, ReportSink& report, double q);

// "Oblicz wstępne wymiary": one green line with the preliminary core diameter.
void EstimateCoreDiameter(const FieldSource& fields, ReportSink& report);

} // namespace screwjack
