#pragma once

#include "FullAnalysis.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace screwjack {

// The parts of the jack a drawing shows, in the order its parts list numbers them.
enum class JackPart { Screw, Nut, Crown, Body, Lever, Stop };

struct JackPartInfo {
    JackPart part;
    std::string_view key;  // "screw": fixed, for scripts reading the JSON output
    std::string_view name; // Polish, as a parts list names it: "Śruba"
};

inline constexpr std::array<JackPartInfo, 6> kJackParts{{
    {JackPart::Screw, "screw", "Śruba"},
    {JackPart::Nut, "nut", "Nakrętka"},
    {JackPart::Crown, "crown", "Korona"},
    {JackPart::Body, "body", "Korpus"},
    {JackPart::Lever, "lever", "Dźwignia"},
    {JackPart::Stop, "stop", "Ogranicznik"},
}};

constexpr const JackPartInfo& PartInfo(JackPart part) {
    return kJackParts[static_cast<std::size_t>(part)];
}

// One final dimension of a part: the value the analysis needs and the size it is made to.
struct PartDimension {
    std::string_view symbol; // fixed per part (see below), for scripts and the drawing
    std::string name;        // Polish: "średnica zewnętrzna gwintu"
    double computed;         // what the analysis needs; unrounded
    double value;            // the size drawn and made: at least `computed`, unless `rule` says
    std::string_view unit;   // "mm"
    std::string rule;        // how `value` was chosen, with its source: "ISO 3, szereg R20"
};

struct PartDimensions {
    JackPart part;
    std::vector<PartDimension> dimensions;
};

// Every symbol below is present for its part (a part may carry more). All lengths in mm; the
// axis of the jack is vertical, the base on the ground.
//   screw: d, P, d3 (thread), Ph (lead), Ls (whole length), Lt (threaded length), dh (head
//          diameter), hh (head height), dl (lever hole diameter)
//   nut:   Dn (outer diameter), Dk (flange diameter), Hn (height), hk (flange height)
//   crown: Dz, Dw (collar), Dc (outer diameter), Hc (height)
//   body:  Dp (base diameter), Hb (height, base to the nut's seat), g (wall thickness),
//          Dg (outer diameter at the top, where the nut's flange sits), hp (base plate thickness)
//   lever: L (length), dd (diameter)
//   stop:  ds (outer diameter), gs (thickness), dst (diameter of its screw or pin)
// and, for the whole jack in `overall`: h (lift), H0 (height closed), H1 (height fully raised).
struct JackDimensions {
    std::vector<PartDimensions> parts;  // in kJackParts order
    std::vector<PartDimension> overall; // h, H0, H1

    // The dimension of that part with that symbol, or nullptr.
    const PartDimension* Find(JackPart part, std::string_view symbol) const;
};

// The final dimensions of every part from a complete analysis (every step made).
JackDimensions DimensionJack(const FullAnalysis& analysis);

} // namespace screwjack
