/*
 * Shows a banner for a cloud-save state, and a variant for the outcome of a conflict. Show runs
 * the steps for both classes: SetupBasic, then SetupSpecific, then the fitting, the accent's
 * visibility, the layout and the slide. The base class sets colours in the first step and looks up
 * icons and texts by state in the second; the derived class sets its colours, fixed heading and
 * icons first and then its message from the stored request.
 */
#include "ui/slideins/UISlideInCloudSave.h"

#include "cloud/CloudSave.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/HorizontalLayout.h"

namespace zemlin {

ENGINE_REGISTER(UISlideInCloudSave);
ENGINE_REGISTER(UISlideInCloudSaveMessage);

namespace {

// Both optional strings must be empty rather than null, since SetupSpecific reads their first
// character to test them.
struct StateLook {
    CloudSaveState state;
    const char* icon;
    const char* accent;  ///< Empty: hidden.
    const char* top;
    const char* bottom;  ///< Empty: the signed-in name.
};

// clang-format off
constexpr StateLook LOOKS[] = {
    {CloudSaveState::Active,   "ic_cloud",            "ic_check", "CLOUDSAVE_SLIDEIN_WELCOMEBACK_TOP",     ""},
    {CloudSaveState::Error,    "ic_brdrcmb_error",    "",         "CLOUDSAVE_SLIDEIN_CONNECTIONERROR_TOP", "CLOUDSAVE_SLIDEIN_CONNECTIONERROR_BOTTOM"},
    {CloudSaveState::Conflict, "ic_brdrcmb_conflict", "",         "CLOUDSAVE_STATUS_CONFLICT_INFO",        "CLOUDSAVE_SLIDEIN_CONNECTIONERROR_BOTTOM"},
    {CloudSaveState::Inactive, "ic_cloud",            "ic_x_red", "CLOUDSAVE_SLIDEIN_DISCONNECT_TOP",      "CLOUDSAVE_SLIDEIN_DISCONNECT_BOTTOM"},
    {CloudSaveState::OptedOut, "ic_cloud",            "ic_x_red", "CLOUDSAVE_SLIDEIN_DISCONNECT_TOP",      "CLOUDSAVE_SLIDEIN_DISCONNECT_BOTTOM"},
};
// clang-format on

void Colour(const Ref<Label>& label, Color color, Color effect) {
    if (label) {
        label->SetColor(color);
        label->SetEffectColor(effect);
    }
}

}  // namespace

void UISlideInCloudSave::Describe(TypeBuilder<UISlideInCloudSave>& type) {
    type.Base<UISlideIn>()
        .Field("_topLine", &UISlideInCloudSave::_topLine)
        .Field("_bottomLine", &UISlideInCloudSave::_bottomLine)
        .Field("_layout", &UISlideInCloudSave::_layout)
        .Field("_icon", &UISlideInCloudSave::_icon)
        .Field("_accentIcon", &UISlideInCloudSave::_accentIcon)
        .Field("_fitter", &UISlideInCloudSave::_fitter);
}

void UISlideInCloudSave::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    // Stored before Show, because the derived class reads its message from it during
    // SetupSpecific; calls such as SetupError leave the former request in place.
    _payload = slideIn;
    Show(slideIn.cloudSaveState);
}

void UISlideInCloudSave::Show(CloudSaveState state) {
    SetupBasic();
    SetupSpecific(state);
    // Fitting comes after the sprite name is set, so that it works on the new icon and not the one
    // before.
    if (_fitter) {
        _fitter->FitNow();
    }
    if (_accentIcon) {
        // Visibility goes by the state's place in the enumeration, not by the table's accent
        // entry, so reordering the enumeration can change which banners show the accent.
        _accentIcon->Owner().SetActive(state < CloudSaveState::Error);
    }
    Owner().SetActive(true);
    if (_layout) {
        _layout->Align(true);
    }
    SlideIn();
}

void UISlideInCloudSave::SetupBasic() {
    const Ref<ColorData> colors = ColorData::instance();
    // Without a palette the labels keep their present colours; the rest of the banner is still set
    // up.
    if (!colors) {
        return;
    }
    Colour(_topLine, colors->white, colors->midnight);
    Colour(_bottomLine, colors->sun, colors->midnight);
}

// A state with no row in the table leaves the icon, accent and texts as they were.
void UISlideInCloudSave::SetupSpecific(CloudSaveState state) {
    for (const StateLook& look : LOOKS) {
        if (look.state != state) {
            continue;
        }
        if (_icon) {
            _icon->SetSpriteName(look.icon);
        }
        if (_accentIcon && *look.accent) {
            _accentIcon->SetSpriteName(look.accent);
        }
        if (_topLine) {
            _topLine->SetText(Strings::Get(look.top));
        }
        if (_bottomLine) {
            // The name comes with the language's own punctuation: French sets a space before its "!".
            _bottomLine->SetText(
                *look.bottom ? Strings::Get(look.bottom)
                             : Format(Strings::Get("CLOUDSAVE_SLIDEIN_WELCOMEBACK_BOTTOM"), CloudSave::userName()));
        }
        return;
    }
}

void UISlideInCloudSaveMessage::Describe(TypeBuilder<UISlideInCloudSaveMessage>& type) {
    type.Base<UISlideInCloudSave>();
}

void UISlideInCloudSaveMessage::SetupBasic() {
    // The palette guards only the tints here, so the heading and icons are set even without it.
    if (const Ref<ColorData> colors = ColorData::instance()) {
        Colour(_topLine, colors->white, colors->midnight);
        Colour(_bottomLine, colors->grape, colors->midnight);
    }
    if (_topLine) {
        _topLine->SetText(Strings::Get("CLOUDSAVE_SLIDEIN_CONFLICT_RESOLVED_HEADER"));
    }
    if (_icon) {
        _icon->SetSpriteName("ic_cloud");
    }
    if (_accentIcon) {
        _accentIcon->SetSpriteName("ic_check");
    }
}

// The request's string is shown as it stands, not looked up as a text key, and the state plays no
// part in the wording.
void UISlideInCloudSaveMessage::SetupSpecific(CloudSaveState /*state*/) {
    if (_bottomLine) {
        _bottomLine->SetText(_payload.stringValue);
    }
}

}  // namespace zemlin
