#pragma once

#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}

namespace zemlin {

/// A label that shows the device's free memory twice a second, coloured by how much is left.
class FreeMemoryStatus : public Component {
public:
    static void Describe(TypeBuilder<FreeMemoryStatus>& type);

    static constexpr char TEMPLATE[] = "Prefabs/Special/FreeMemoryStatus";

    /// The label made last; none before.
    static Ref<FreeMemoryStatus> Instance() { return _instance; }
    /// Makes the label from its template under `anchor`.
    static Ref<FreeMemoryStatus> Create(SceneObject& anchor);
    void ToggleVisible(bool visible);

    float UpdateInterval = 0.5f;  ///< Seconds of game time between readings.

private:
    void WhenCreated() override;
    void EachFrame() override;

    static inline constinit Ref<FreeMemoryStatus> _instance;

    Ref<Label> _label;
    float _timeleft = 0;
    Ref<SceneObject> _prefabInstanceRoot;
};

}  // namespace zemlin
