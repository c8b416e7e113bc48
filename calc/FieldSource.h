#pragma once

#include "Fields.h"

#include <string>

namespace screwjack {

// The calculations' view of the input fields: the current text of a field, read at the moment
// a step needs it. UTF-8.
class FieldSource {
  public:
    virtual ~FieldSource() = default;
    virtual std::string FieldText(FieldName name) const = 0;
};

} // namespace screwjack
