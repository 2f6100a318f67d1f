/*
 * Turns a payload into the look of a store cell and passes presses and frame ticks back to the
 * payload's callbacks. `Setup` stores a copy of the payload, fills the widgets and hands over to
 * helpers for the button, stars, glints, old value and banner, which read the stored copy. Star
 * glints are played by a routine that stops when the cell is disabled and starts again when it is
 * enabled. Until the first `Setup`, `_hasPayload` keeps the callbacks and the button state
 * untouched.
 */
#include "ui/menus/store/StoreContainerSmall.h"

#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widgets.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/Layout.h"
#include "ui/menus/store/cells/AlignTimer.h"
#include "ui/rendertextures/CameraSettings.h"
#include "ui/rendertextures/DefaultRenderTextureSetup.h"

namespace zemlin {

ENGINE_REGISTER(StoreContainerSmall);

namespace {

constexpr float FIRST_GLINT_DELAY = 2;  ///< Seconds after the cell shows.
// The camera of the star texture draws only what lies between these two distances in front of it,
// so the star object has to stay within 0.5 to 2 units.
constexpr float STARS_NEAR_CLIP = 0.5f;
constexpr float STARS_FAR_CLIP = 2;

void Fit(const Ref<FitSpriteToWidget>& fitter) {
    if (fitter) {
        fitter->FitNow();
    }
}

void AlignTwice(const Ref<Layout>& layout) {
    if (layout) {
        layout->Align();
    }
}

}  // namespace

void StoreContainerSmall::Describe(TypeBuilder<StoreContainerSmall>& type) {
    type.Base<Component>()
        .Field("_frame", &StoreContainerSmall::_frame)
        .Field("_fill", &StoreContainerSmall::_fill)
        .Field("_icon", &StoreContainerSmall::_icon)
        .Field("_iconFitter", &StoreContainerSmall::_iconFitter)
        .Field("_checkedSubIcon", &StoreContainerSmall::_checkedSubIcon)
        .Field("_eventSubIcon", &StoreContainerSmall::_eventSubIcon)
        .Field("_valueLabel", &StoreContainerSmall::_valueLabel)
        .Field("_valueLayout", &StoreContainerSmall::_valueLayout)
        .Field("_buttonLayout", &StoreContainerSmall::_buttonLayout)
        .Field("_timer", &StoreContainerSmall::_timer)
        .Field("_clock", &StoreContainerSmall::_clock)
        .Field("_priceLabel", &StoreContainerSmall::_priceLabel)
        .Field("_priceTypeIcon", &StoreContainerSmall::_priceTypeIcon)
        .Field("_priceTypeIconFitter", &StoreContainerSmall::_priceTypeIconFitter)
        .Field("_adIcon", &StoreContainerSmall::_adIcon)
        .Field("_button", &StoreContainerSmall::_button)
        .Field("_mostPopularLabel", &StoreContainerSmall::_mostPopularLabel)
        .Field("_mostPopularBackground", &StoreContainerSmall::_mostPopularBackground)
        .Field("_mostPopularSection", &StoreContainerSmall::_mostPopularSection)
        .Field("_mostPopularLayout", &StoreContainerSmall::_mostPopularLayout)
        .Field("_starGlintPrefab", &StoreContainerSmall::_starGlintPrefab)
        .Field("_starAnimationPause", &StoreContainerSmall::_starAnimationPause)
        .Field("_oldValueSection", &StoreContainerSmall::_oldValueSection)
        .Field("_oldValueLabel", &StoreContainerSmall::_oldValueLabel)
        .Field("_lineThrough", &StoreContainerSmall::_lineThrough)
        .Field("_lineThroughShadow", &StoreContainerSmall::_lineThroughShadow)
        .Field("_infoIcon", &StoreContainerSmall::_infoIcon)
        .Field("_starRenderObject", &StoreContainerSmall::_starRenderObject)
        .Field("_starTexture", &StoreContainerSmall::_starTexture)
        .Handler("OnButtonClicked", &StoreContainerSmall::OnButtonClicked)
        .Handler("OnInfoButtonClicked", &StoreContainerSmall::OnInfoButtonClicked);
}

// The copy and the flag come first because the helpers called below read `_payload` and
// `_hasPayload`, not the argument. Texts and icons are set before the layout that holds them is
// aligned.
void StoreContainerSmall::Setup(const StoreContainerSmallPayload& payload) {
    _payload = payload;
    _hasPayload = true;
    if (_frame) {
        _frame->SetGradient(payload.frameTopColor, payload.frameBottomColor);
    }
    if (_fill) {
        _fill->SetGradient(payload.fillTopColor, payload.fillBottomColor);
    }
    if (_valueLabel) {
        _valueLabel->SetColor(payload.valueColor);
        _valueLabel->SetEffectColor(payload.valueEffectColor);
    }
    SetShown(_clock, payload.showTimerIcon);
    ShowStars();
    if (_icon) {
        _icon->SetSpriteName(payload.iconName);
    }
    Fit(_iconFitter);
    SetShown(_checkedSubIcon, payload.showcheckedSubIcon);
    SetShown(_eventSubIcon, payload.showEventSubIcon);
    if (_valueLabel) {
        _valueLabel->SetText(payload.valueText);
    }
    if (_priceLabel) {
        _priceLabel->SetText(payload.priceText);
    }
    SetShown(_adIcon, payload.showAdIcon);
    // An empty name hides both the icon and its fitter's object. The sprite is then left alone, as
    // there is no name to set.
    const bool priceIcon = !payload.priceTypeIconName.empty();
    if (_priceTypeIconFitter) {
        _priceTypeIconFitter->Owner().SetActive(priceIcon);
    }
    if (_priceTypeIcon) {
        _priceTypeIcon->Owner().SetActive(priceIcon);
        if (priceIcon) {
            _priceTypeIcon->SetSpriteName(payload.priceTypeIconName);
            // Fitted again after the sprite changes, since another sprite may have other
            // proportions.
            Fit(_priceTypeIconFitter);
        }
    }
    // Has to follow the price text, the ad icon and the price icon, which decide what the row
    // holds and how wide it is.
    if (_buttonLayout) {
        _buttonLayout->Align(true);
    }
    UpdateButtonColor();
    PlaceGlints();
    ShowOldValue();
    ShowMostPopular();
    SetShown(_infoIcon, static_cast<bool>(payload.onInfoButtonClicked));
}

// The render texture is built on the first payload that asks for stars and is then kept. Later
// payloads only switch the texture object on or off: stars on, off, on builds once and reactivates
// once.
void StoreContainerSmall::ShowStars() {
    if (!_payload.showStars) {
        if (_backgroundStars && _starTexture) {
            _starTexture->Owner().SetActive(false);
        }
        return;
    }
    if (!_starTexture) {
        return;
    }
    _starTexture->Owner().SetActive(true);
    if (_backgroundStars) {
        return;
    }
    _backgroundStars = MakeShared<DefaultRenderTextureSetup>();
    CameraSettings stars;
    // Alpha 0 gives the texture a transparent background, so only the stars themselves are drawn
    // over the cell.
    stars.backgroundColor = {1, 1, 1, 0};
    stars.nearClipPlane = STARS_NEAR_CLIP;
    stars.farClipPlane = STARS_FAR_CLIP;
    _backgroundStars->Setup(_starTexture, {_starRenderObject}, stars, true);
}

// Needs the built render texture as well as an active object, so an active `_starTexture` alone
// does not count as stars shown.
bool StoreContainerSmall::starsShown() const {
    return _backgroundStars && _starTexture && _starTexture->Owner().ActiveSelf();
}

// Positions are local to the icon fitter's object, or to the cell itself when there is no fitter.
// Without positions or a prefab it returns early and leaves the glint routine as it is.
void StoreContainerSmall::PlaceGlints() {
    if (_payload.starGlintPositions.empty() || !_starGlintPrefab) {
        return;
    }
    const Ref<SceneObject> parent = _iconFitter ? Ref<SceneObject>(&_iconFitter->Owner()) : Ref<SceneObject>(&Owner());
    for (const Vec3& position : _payload.starGlintPositions) {
        const Ref<SceneObject> glint = Widgets::AddCopy(*parent, _starGlintPrefab);
        if (!glint) {
            continue;
        }
        glint->Node().SetLocalPosition(position);
        _starGlints.push_back(glint);
    }
    ActivateStars();
}

// Stops the running routine before starting another; two at once would play the clips at
// overlapping times. Each call also begins the first delay anew.
void StoreContainerSmall::ActivateStars() {
    _starAnimation.Stop();
    _starAnimation = StartRoutine(AnimateGlints());
}

// Never ends by itself: `WhenDisabled` or a new `ActivateStars` stops it. With the default pause
// of 3, the clips start about 2, 5 and 8 seconds after the routine does.
Routine StoreContainerSmall::AnimateGlints() {
    co_await RealSeconds(FIRST_GLINT_DELAY);
    while (true) {
        // Both waits are outside this loop. Waiting inside it would keep an iterator into
        // `_starGlints` alive while other code could add to the vector.
        for (const Ref<SceneObject>& glint : _starGlints) {
            if (!glint) {
                continue;
            }
            // Clips are looked for on the direct children of a glint, not on the glint itself or
            // deeper down, so the prefab has to carry its players at that level.
            for (Transform* child : glint->Node().Children()) {
                if (const Ref<ClipPlayer> animation = child->Owner().Get<ClipPlayer>()) {
                    animation->Play();
                }
            }
        }
        // The pause is read anew in each round, so a changed value takes effect from the next
        // wait.
        co_await RealSeconds(_starAnimationPause);
    }
}

void StoreContainerSmall::ShowOldValue() {
    SetShown(_oldValueSection, _payload.showSale);
    if (_payload.showSale) {
        if (_oldValueLabel) {
            _oldValueLabel->SetColor(_payload.oldValueColor);
            _oldValueLabel->SetEffectColor(_payload.oldValueEffectColor);
            _oldValueLabel->SetText(_payload.oldValueText);
        }
        if (_lineThrough) {
            _lineThrough->SetColor(_payload.lineThroughColor);
        }
        if (_lineThroughShadow) {
            _lineThroughShadow->SetColor(_payload.lineThroughShadowColor);
        }
    }
    // Aligned with and without a sale, because hiding the old value also changes the row. `Setup`
    // has already set the new value's text by now.
    AlignTwice(_valueLayout);
}

// Without the banner its colours and text are left untouched, as the hidden section does not show
// them.
void StoreContainerSmall::ShowMostPopular() {
    SetShown(_mostPopularSection, _payload.showMostPopular);
    if (!_payload.showMostPopular) {
        return;
    }
    if (_mostPopularBackground) {
        _mostPopularBackground->SetGradient(_payload.bannerTopColor, _payload.bannerBottomColor);
    }
    if (_mostPopularLabel) {
        _mostPopularLabel->SetText(Text::ToUpper(Strings::Get("MOST_POPULAR_STICKER_TITLE")));
    }
    AlignTwice(_mostPopularLayout);
}

// Works apart from the payload, so an `onContainerShouldRefresh` callback can update the countdown
// through the cell it receives without a full `Setup`.
void StoreContainerSmall::SetButtonTimeLeft(Duration timeLeft) {
    if (_timer) {
        _timer->SetTimeRemaining(timeLeft);
    }
}

// Does nothing before the first `Setup`, when `WhenEnabled` may already call it; the default
// payload is clickable and would otherwise force the normal state.
void StoreContainerSmall::UpdateButtonColor() {
    if (!_hasPayload || !_button) {
        return;
    }
    if (_payload.clickable) {
        _button->GoToNormalState();
    } else {
        _button->GoToNotAvailableState();
    }
}

// `Setup` changes only the text of the price label, so these colours last through later payloads.
void StoreContainerSmall::SetupBasic() {
    if (_priceLabel) {
        _priceLabel->SetColor(Color::WHITE);
        _priceLabel->SetEffectColor(ColorData::instance()->shadow);
    }
}

// `clickable` is not tested here; the button's not-available state is what keeps presses out.
void StoreContainerSmall::OnButtonClicked() {
    if (_hasPayload && _payload.onButtonClicked) {
        _payload.onButtonClicked();
    }
}

void StoreContainerSmall::OnInfoButtonClicked() {
    if (_hasPayload && _payload.onInfoButtonClicked) {
        _payload.onInfoButtonClicked();
    }
}

void StoreContainerSmall::EachFrame() {
    if (_hasPayload && _payload.onContainerShouldRefresh) {
        _payload.onContainerShouldRefresh(*this);
    }
}

// Sets the button state again and restarts the glints that `WhenDisabled` stopped, with the first
// delay again. On a cell not yet set up, neither step has an effect.
void StoreContainerSmall::WhenEnabled() {
    UpdateButtonColor();
    if (!_starGlints.empty()) {
        ActivateStars();
    }
}

void StoreContainerSmall::WhenDisabled() {
    _starAnimation.Stop();
}

}  // namespace zemlin
