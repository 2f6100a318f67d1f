#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Theme;

/// Holds the game scene's current theme.
// TODO(track): applying the theme to the shaders, the sky and the camera, pre-pooling, environment models
class ThemeManager : public Component {
public:
    static void Describe(TypeBuilder<ThemeManager>& type);

    /// The scene's; none before it is loaded.
    static Ref<ThemeManager> Instance();

    Ref<zemlin::Theme> Theme() const { return _theme; }

private:
    Ref<zemlin::Theme> _theme;
};

}  // namespace zemlin
