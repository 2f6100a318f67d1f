#pragma once

#include <optional>

#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"
#include "track/environment/EnvironmentModelAssets.h"

namespace zemlin {

class CameraCulling;
class Theme;

/// Holds the scene's theme and applies it: the shaders' global values, the sky, the camera's background and culling,
/// and the pools. The scene assigns the theme; a newly assigned one is applied on the next frame.
class ThemeManager : public Component {
public:
    static void Describe(TypeBuilder<ThemeManager>& type);

    /// None once the application quits; otherwise the registered manager, or the first one in the loaded scenes.
    static Ref<ThemeManager> Instance();

    Ref<zemlin::Theme> Theme() const { return _theme; }
    void SetTheme(Ref<zemlin::Theme> theme) { _theme = theme; }

    /// Raised when the manager starts, for the theme that the scene assigned.
    Event<Ref<zemlin::Theme>> ThemeChanged;

    void ForceRefresh() { ResetTheme(); }
    void ResetTheme();
    void SetShaderStates();
    void PrepoolThemePrefabs();
    /// Mirrors the world bend for a frame captured upside down.
    void SetDistortionYFlipped(bool flipped);

    int GetEnvironmentModelVariationCount(RouteCategory category, const EnvironmentKind& kind) const;
    /// From 1; a variation past the last gives the last.
    Ref<Transform> GetEnvironmentSegmentModel(RouteCategory category, const EnvironmentKind& kind,
                                              EnvironmentSequence sequence, EnvironmentSide side, int variation) const;
    static std::optional<EnvironmentSegmentParts> GetSequenceModel(const EnvironmentSegmentSequence& segmentSequence,
                                                                   EnvironmentSequence sequence);
    static bool NeedSameVariationForAllSegments(EnvironmentType type) { return type == EnvironmentType::Epic; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenQuitting() override;
    void EachFrame() override;

    const EnvironmentModelAssets* FindModels(RouteCategory category, const EnvironmentKind& kind) const;

    /// How the world bends ahead: sideways, then up.
    Vec4 _distortion{-0.0005f, -0.0003f, 0, 0};
    Ref<zemlin::Theme> _theme;
    Ref<zemlin::Theme> _themeRefDuplicate;
    Ref<CameraCulling> _cameraCulling;
};

}  // namespace zemlin
