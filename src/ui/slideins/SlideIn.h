#pragma once

#include <string>

#include "foundation/UsingEngine.h"
#include "ui/slideins/SlideInData.h"

namespace zemlin {

/// A request for a banner that reports something without interrupting the player.
// TODO(ui): the fields of the other kinds of banner
struct SlideIn {
    SlideInData::SlideInType type = SlideInData::SlideInType::TopRunTimer;
    std::string stringValue;  ///< The main text.
    int value = 0;            ///< A number: seconds or minutes left, a letter's index, an amount.
};

}  // namespace zemlin
