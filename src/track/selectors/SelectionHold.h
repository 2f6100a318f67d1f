#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "engine/scene/Transform.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Keeps a selector's choice while it stays in one band of world z, so a pooled chunk that comes back within the band
/// shows what it showed before. After the origin shifts, a later band may match one that meant other track.
class SelectionHold {
public:
    static constexpr float BandLength = 2000;  ///< Units of world z.

    /// Appends the held choice while `selector` is in the band of the last one; otherwise asks `chooseAnew` for a new
    /// one, which appends what it chose and answers it, or answers null and keeps the old one.
    template <class Choose>
    void Select(const Transform& selector, std::vector<Ref<SceneObject>>& objectsToVisit, const Choose& chooseAnew) {
        const int band = static_cast<int>(std::floor(selector.Position().z / BandLength));
        if (band != _currentRandomizedSectionIndex) {
            _currentRandomizedSectionIndex = band;
            if (Ref<SceneObject> chosen = chooseAnew()) {
                _lastSelectedObject = chosen;
            }
        } else if (_lastSelectedObject) {
            objectsToVisit.push_back(_lastSelectedObject);
        }
    }

private:
    /// None before the first choice, so that the band just below zero gets one too.
    std::optional<int> _currentRandomizedSectionIndex;
    Ref<SceneObject> _lastSelectedObject;
};

}  // namespace zemlin
