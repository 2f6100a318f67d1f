#pragma once

#include <string_view>

#include "engine/runtime/text/Culture.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A month's short name, as a culture's language writes it in a list ("févr." in French), for `month` from 1 to 12.
/// English for a language that has no names of its own here.
std::string_view AbbreviatedMonthName(const Culture& culture, int month);

}  // namespace zemlin
