#pragma once

#include <string_view>

namespace screwjack {

// A report line that carries one number: the texts before and after it. The calculations write
// these lines; the command line's table output finds the numbers in them again.
struct NumberLine {
    std::string_view before;
    std::string_view after;
};

inline constexpr NumberLine kFreeLengthLine{"Długość swobodna śruby: ", " mm"};
inline constexpr NumberLine kRadiusOfGyrationLine{"Promień bezwładności śruby: ", " mm"};
inline constexpr NumberLine kSlendernessLine{"Smukłość śruby: ", ""};
// The unit is written "Mpa" here, "MPa" on the stress lines of the thread check.
inline constexpr NumberLine kCriticalStressLine{"Naprężenia krytyczne: ", " Mpa"};
inline constexpr NumberLine kCriticalStressKnCm2Line{"Naprężenia krytyczne: ", " kN/cm^2"};
inline constexpr NumberLine kSafetyFactorLine{"Współczynnik bezpieczeństwa śruby: ", ""};
inline constexpr NumberLine kMeanDiameterLine{"ds= ", " cm"};
inline constexpr NumberLine kThreadTorqueLine{"Moment tarcia na gwincie ", " kN*cm"};
inline constexpr NumberLine kThrustRadiusLine{"Powierzchnia oporowa: ", " mm"};
inline constexpr NumberLine kThrustTorqueLine{"Moment tarcia na powierzchni oporowej: ", " kN*cm"};
inline constexpr NumberLine kTotalTorqueLine{"Całkowity moment skręcający śrubę podnośnika: ",
                                             " kN*cm"};
// The compressive, the torsional and the combined stress, in this order.
inline constexpr NumberLine kStressLine{"", " MPa"};
inline constexpr NumberLine kNutHeightLine{"Wysokość czynna nakrętki > ", " cm"};
inline constexpr NumberLine kFinalNutHeightLine{"Ostateczna wysokość nakrętki > ", " mm"};
inline constexpr NumberLine kCoreDiameterEstimateLine{"Wstępna średnica rdzenia śruby: d1>",
                                                      " cm."};

} // namespace screwjack
