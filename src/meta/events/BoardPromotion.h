#pragma once

#include "data/catalogues/BoardId.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A store promotion of one board.
// TODO(events): the rest of a promotion
struct BoardPromotion {
    zemlin::BoardId BoardId = zemlin::BoardId::normal;
};

}  // namespace zemlin
