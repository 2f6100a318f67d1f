#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Selector;
class TrackObject;

/// On a template's root: its track objects and selectors, listed when the template is authored, so that placeholders
/// need not search the copies they spawn.
class PlaceholderPrefab : public Component {
public:
    static void Describe(TypeBuilder<PlaceholderPrefab>& type);

    const std::vector<Ref<TrackObject>>& TrackObjects() const { return _trackObjects; }
    const std::vector<Ref<Selector>>& Selectors() const { return _selectors; }

    /// Lists every one below the root, switched off or not.
    virtual void Initialize();

private:
    std::vector<Ref<TrackObject>> _trackObjects;
    std::vector<Ref<Selector>> _selectors;
};

}  // namespace zemlin
