#pragma once

#include <QString>

namespace screwjack::report {

// The text with a zero-width space after every eighth character of each run longer than 24
// characters without a blank, where a line may then break. A label breaks lines only at blanks and
// the like, so a long path, a pasted field text or a long number would make it wider than the
// screen, and the window holding it with it.
QString WithLineBreaksInLongRuns(const QString& text);

} // namespace screwjack::report
