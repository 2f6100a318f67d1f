#pragma once

// The header of a challenge page: two title lines on a coloured splat, a slot for one item of the page's own, and on
// the missions page the score multiplier, which swells, glows and blinks to its new value when a set is finished.

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/HermiteCurve.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class PageTop : public Component {
public:
    static void Describe(TypeBuilder<PageTop>& type);

    ENGINE_NESTED_ENUM(TopSplatType, Bubble = 0, Star = 1);

    struct EventsPageTopPayload {
        std::string mainTitle;
        std::string subTitle;
        std::string multiplierText;
        Color mainColor;
        Color subTitleColor;
        Color splatColor;
        Color splatShadowColor;
        TopSplatType topSplatType = TopSplatType::Bubble;
    };

    /// The 3D icon at the header's side, and how it sits once it has been fitted to its guide.
    struct TopIconPayload {
        Ref<SceneObject> iconPrefab;
        Vec3 localPositionOffset{0};
        Vec3 localRotationOffsetEuler{0};  ///< Degrees.
        Vec3 localScaleOffset{1};
    };

    static constexpr int MAX_MULTIPLIER = 30;
    static constexpr float ICON_FIT_ZOOM = 1;
    static constexpr int ICON_FIT_PASSES = 2;
    static constexpr int BLINK_FONT_SIZE = 43;
    static constexpr float BLINK_START_ALPHA = 0.5f;

    void Setup(const EventsPageTopPayload& payload);
    /// Calls the maker with the item slot; none, and an error logged, without one.
    Ref<SceneObject> MakeSlotItem(const std::function<Ref<SceneObject>(Ref<Widget>)>& maker, std::string_view what);
    /// Replaces the icon; it is fitted and placed on the next frame, once its renderers have their bounds.
    void MakeIcon(const TopIconPayload& payload);
    void AdjustIcon(Vec3 localPositionOffset, Vec3 localRotationOffsetEuler, Vec3 localScaleOffset);
    Ref<Transform> icon() const { return _icon; }
    void ResetAnimations();
    void UpdateMultiplierText(const std::string& newText, bool useEffect);
    void PlayMultiplierAnimations();
    float GetMultiplierAnimationDuration() const {
        return _iconScaleEffectDelay + _iconScaleEffectDuration + _blinkEffectDuration;
    }
    /// After that many real seconds.
    void Delay(float delay, Callback<> action);

private:
    void PlaceIcon();
    void SetMultiplierText(const std::string& text);
    void Blink();
    void StartLabelScale() { StartRoutine(LabelScale()); }
    void StartShadowAlpha() { StartRoutine(ShadowAlpha()); }
    void StartShadowExpansion() { StartRoutine(ShadowExpansion()); }
    Routine Delayed(float delay, Callback<> action);
    Routine LabelScale();
    Routine ShadowAlpha();
    Routine ShadowExpansion();
    Routine BlinkFade();

    Ref<Label> _mainTitle;
    Ref<Label> _subtitle;
    Ref<Widget> _slotForItemLoad;
    Ref<Sprite> _bubbleSplat;
    Ref<Sprite> _bubbleSplatShadow;
    Ref<Sprite> _starSplat;
    Ref<Sprite> _starSplatShadow;
    Ref<Label> _multiplierText;
    Ref<Label> _shadowAnimText;
    Ref<Widget> _iconGuideWidget;
    Ref<Transform> _iconAnchor;
    HermiteCurve _iconScaleEffectCurve;
    float _iconScaleEffectDuration = 0.5f;  ///< Seconds.
    Vec3 _iconScaleEffectAmount{0.1f};      ///< Scale added at a curve value of 1.
    float _iconScaleEffectDelay = 0;        ///< Seconds.
    HermiteCurve _shadowAlphaEffectCurve;
    float _shadowAlphaEffectDuration = 0.5f;
    float _shadowAlphaEffectAmount = 1;
    float _shadowAlphaEffectDelay = 0.5f;
    HermiteCurve _shadowExpansionEffectCurve;
    float _shadowExpansionEffectDuration = 0.5f;
    Vec3 _shadowExpansionEffectAmount{0.1f};
    float _shadowExpansionEffectDelay = 0.5f;
    Ref<SceneObject> _starBurstVFX;
    float _blinkEffectDuration = 0.05f;  ///< Seconds of the blink's fade.
    Ref<Transform> _icon;
    Ref<Label> _blinkImage;
    std::string _pendingText;
    TopIconPayload _iconPayload;
};

}  // namespace zemlin
