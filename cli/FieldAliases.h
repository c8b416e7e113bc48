#pragma once

#include "Fields.h"

#include <optional>
#include <string_view>

namespace screwjack::cli {

// Scripts written for earlier versions name the fields Edit1 … Edit14, after the widgets of the
// window they came from; the command line still takes those names and shows them beside the
// symbols in its help and messages.
std::string_view FieldAlias(FieldName name);

// By symbol ("d3") or alias ("Edit9"); both compared exactly.
std::optional<FieldName> FindField(std::string_view symbolOrAlias);

} // namespace screwjack::cli
