#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"
#include "track/environment/EnvironmentModelAssets.h"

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

    /// How many variations of the kind's models the theme has, numbered from 1.
    int GetEnvironmentModelVariationCount(RouteCategory /*category*/, const EnvironmentKind& /*kind*/) const {
        return 0;  // TODO(track): the theme's environment models
    }
    /// None when the theme has no such model.
    Ref<Transform> GetEnvironmentSegmentModel(RouteCategory /*category*/, const EnvironmentKind& /*kind*/,
                                              EnvironmentSequence /*sequence*/, EnvironmentSide /*side*/,
                                              int /*variation*/) const {
        return {};  // TODO(track): the theme's environment models
    }

private:
    Ref<zemlin::Theme> _theme;
};

}  // namespace zemlin
