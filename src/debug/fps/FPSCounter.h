#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}

namespace zemlin {

/// A small label over the interface that shows the frame rate, and beside it, if its template has the label, the rate
/// of the slowest frame. The debug popup's button makes it once and then shows or hides it.
class FPSCounter : public Component {
public:
    static void Describe(TypeBuilder<FPSCounter>& type);

    static constexpr char TEMPLATE_PATH[] = "Prefabs/Special/FpsCounter";

    /// A copy of the template under the anchor; none if the template is missing.
    static Ref<FPSCounter> Create(SceneObject& anchor);
    static Ref<FPSCounter> Instance() { return _instance; }

    bool Visible() const { return _visible; }
    void ToggleVisible(bool visible);

    Ref<Label> OptionalMinFPSLabel;
    float UpdateInterval = 0.5f;  ///< Seconds of game time between readings.

private:
    void WhenCreated() override;
    void EachFrame() override;

    static inline constinit Ref<FPSCounter> _instance;

    Ref<Label> _label;
    float accum = 0;  ///< Frame rates added up since the last reading.
    int frames = 0;
    float timeleft = 0;  ///< Seconds.
    float maxFrame = 0;  ///< Seconds.
    bool _visible = false;
    Ref<SceneObject> _prefabInstanceRoot;
};

}  // namespace zemlin
