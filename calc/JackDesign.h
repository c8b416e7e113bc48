#pragma once

#include "FieldSource.h"
#include "JackCheck.h"
#include "ReportSink.h"

namespace screwjack {

// The apparent friction angle of the thread that "Oblicz" takes, 5°54': it reads no friction
// coefficient (only the full analysis reads the field μ).
inline constexpr int kFrictionAngleDegrees = 5;
inline constexpr int kFrictionAngleMinutes = 54;

// The verification run ("Oblicz"): the screw as a compressed column, then, when both of its
// checks pass, the thread and the nut: lead angle, torques, combined stress, self-locking and
// nut heights. Ends at the first failed check. A conversion or arithmetic failure ends it too;
// the record keeps it with the values worked out before it. Reads each field when a step needs
// it, and writes no report.
JackCheck RunJackCheck(const FieldSource& fields);

// The verification run with its report: the record's lines appended to report, then the
// record's failure, if any, rethrown (the lines before it stay in the report).
JackCheck CheckJackDesign(const FieldSource& fields, ReportSink& report);

// "Oblicz wstępne wymiary": the preliminary core diameter, a failure kept as above.
CoreEstimate RunCoreEstimate(const FieldSource& fields);

// The estimate with its report: one green line, or the failure rethrown with nothing written.
CoreEstimate EstimateCoreDiameter(const FieldSource& fields, ReportSink& report);

} // namespace screwjack
