#pragma once

#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Transform.h"
#include "foundation/UsingEngine.h"
#include "ui/menus/challenges/MissionCell.h"

namespace zemlin {

/// Slides a new set of mission cells in from `startX` to the middle while the old set slides on to `endX`, each cell
/// `cellDelay` seconds after the one before it. `slide(cell, fromX, toX, delay, last)` starts one cell's slide the
/// way its screen keeps time; `last` marks the old set's final cell, after which the old set can go.
template <class StartSlide>
void SlideInNewMissionSet(const std::vector<Ref<MissionCell>>& fresh, const std::vector<Ref<MissionCell>>& old,
                          float startX, float endX, float cellDelay, StartSlide slide) {
    for (int index = 0; index < static_cast<int>(fresh.size()); ++index) {
        if (const Ref<MissionCell>& cell = fresh[index]) {
            Vec3 position = cell->Node().LocalPosition();
            position.x = startX;
            cell->Node().SetLocalPosition(position);
            slide(cell, startX, 0.0f, static_cast<float>(index) * cellDelay, false);
        }
    }
    for (int index = 0; index < static_cast<int>(old.size()); ++index) {
        slide(old[index], 0.0f, endX, static_cast<float>(index) * cellDelay, index == static_cast<int>(old.size()) - 1);
    }
}

}  // namespace zemlin
