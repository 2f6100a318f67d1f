#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class WidgetRoot;
}  // namespace engine

namespace zemlin {

/// Gives the interface its height in units: the standard 480, or on a tall phone what keeps its width at 320.
class RootScaler : public Component {
public:
    static void Describe(TypeBuilder<RootScaler>& type);

    static constexpr int STANDARD_HEIGHT = 480;
    static constexpr int STANDARD_WIDTH = 320;

    /// For a screen of that many pixels.
    static int ManualHeight(int screenWidth, int screenHeight);

private:
    void WhenCreated() override;

    Ref<WidgetRoot> _myUIRoot;
};

}  // namespace zemlin
