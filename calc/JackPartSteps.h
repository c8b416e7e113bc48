#pragma once

#include "AnalysisParameters.h"
#include "FullAnalysis.h"
#include "PreferredSizes.h"

namespace screwjack {

class StepRecorder;

// The proportions of the parts no check sizes, shared by the analysis's steps and the
// dimensions list. The jack from the ground up: the body stands on its base plate (hp) and holds
// the nut, whose flange (hk) rests on the body's top face; the screw turns in the nut, its head
// above the nut carries the crown on the collar Dz/Dw, and the lever passes through a hole in the
// head; a washer held by a cross pin at the screw's lower end meets the nut's lower face at full
// lift.
namespace jack_proportions {
// Closed, the head sits on the nut; below the nut hang the lift h of thread and the stop, with a
// clearance above the base plate: the program's own value, room for the pin's ends and for dirt.
inline constexpr double kStopClearance = 10; // mm
// The lever hole clears the lever bar by 1 mm on the diameter (the program's own value: a loose
// lever that the hand pulls through).
inline constexpr double kLeverHoleClearance = 1; // mm
// The head keeps a wall of half the hole above, below and beside it (the program's own
// proportion, which the head's section check holds): hh = 2·dl, dh ≥ 2·dl.
inline constexpr double kHeadPerHole = 2;
// The crown: a cup over the collar with a 5 mm wall, half Dz tall (the head under it is taken as
// Dz/2 in the free length): the program's own proportions.
inline constexpr double kCrownWall = 5; // mm
inline constexpr double kCrownHeightPerCollar = 0.5;
// The stop's washer: 1,25·d wide, so that it covers the nut's face beyond the thread's major
// diameter D4, and 0,2·d thick, at least 5 mm: the program's own proportions.
inline constexpr double kStopPerMajor = 1.25;
inline constexpr double kStopThicknessPerMajor = 0.2;
inline constexpr double kLeastStopThickness = 5; // mm
} // namespace jack_proportions

// A size as computed and as made (rounded up to its series).
struct MadeSize {
    double computed;
    double made;
    SizeSeries series;
};
MadeSize Made(double computed, SizeSeries series);

// The nut as made, from its steps: the flange keeps the computed ring width on the made body,
// Dk + (Dn′ − Dn), so that the ring's area never shrinks.
struct MadeNut {
    MadeSize Hn, Dn, Dk, hk;
};
MadeNut MakeNut(const FullAnalysis& analysis);

// The crown and the stop's washer, by the proportions above.
MadeSize CrownDiameter(const AnalysedDesign& design);
MadeSize CrownHeight(const AnalysedDesign& design);
MadeSize StopDiameter(const AnalysedDesign& design);
MadeSize StopThickness(const AnalysedDesign& design);

// The value of a step already made; EOutOfRange naming it when it was not.
double StepValue(const FullAnalysis& analysis, AnalysisStepId id);

// The body, the side load, the screw's head, the end stop and the base, after the lever's steps.
void AddJackPartSteps(StepRecorder& steps, const FullAnalysis& analysis,
                      const AnalysisParameters& parameters);

} // namespace screwjack
