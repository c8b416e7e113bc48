#pragma once

#include "JackDimensions.h"

#include <initializer_list>
#include <utility>

namespace screwjack::drawing::test {

// A dimensions list made by hand for the default design (Tr 28×5, Q = 20 kN, h = 325 mm,
// Dz = 50, Dw = 22): the nut 10 threads of 5 mm (Hn = 50) with a 12 mm flange; the screw's
// threaded length the lift and the nut (325 + 50 = 375, made 380); its length the crown's pin
// (0,6·30 = 18), the head (36), the thread (380) and 10 mm for the stop: 444; the body 380 high;
// closed, the crown's top at the body, the flange, the head and the crown:
// H0 = 380 + 12 + 36 + 30 = 458, raised H1 = 458 + 325 = 783. Every length scales by `factor`.
inline JackDimensions DefaultJack(double factor = 1) {
    auto part = [&](JackPart p, std::initializer_list<std::pair<std::string_view, double>> list) {
        PartDimensions dims{p, {}};
        for (const auto& [symbol, value] : list) {
            const double v = symbol == "P" || symbol == "Ph" ? value : value * factor;
            dims.dimensions.push_back({symbol, std::string(symbol), v, v, "mm", "ręcznie"});
        }
        return dims;
    };
    JackDimensions jack;
    jack.parts = {
        part(JackPart::Screw, {{"d", 28},
                               {"P", 5},
                               {"d3", 22.5},
                               {"Ph", 5},
                               {"Ls", 444},
                               {"Lt", 380},
                               {"dh", 45},
                               {"hh", 36},
                               {"dl", 21}}),
        part(JackPart::Nut, {{"Dn", 42}, {"Dk", 60}, {"Hn", 50}, {"hk", 12}}),
        part(JackPart::Crown, {{"Dz", 50}, {"Dw", 22}, {"Dc", 60}, {"Hc", 30}}),
        part(JackPart::Body, {{"Dp", 180}, {"Hb", 380}, {"g", 8}, {"Dg", 70}, {"hp", 15}}),
        part(JackPart::Lever, {{"L", 450}, {"dd", 20}}),
        part(JackPart::Stop, {{"ds", 36}, {"gs", 6}, {"dst", 8}}),
    };
    for (const auto& [symbol, value] :
         {std::pair<std::string_view, double>{"h", 325}, {"H0", 458}, {"H1", 783}}) {
        jack.overall.push_back(
            {symbol, std::string(symbol), value * factor, value * factor, "mm", "ręcznie"});
    }
    return jack;
}

} // namespace screwjack::drawing::test
