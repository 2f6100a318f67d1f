/*
 * Fills each kind of banner from its request and starts its slide. The SetupSlideIn overrides
 * share one order: activate the object, set texts and sprites, align the layouts, then call the
 * base's SlideIn, which takes over the timing. Banners are reused, so whatever a setup leaves
 * untouched still shows what the showing before it left there. Labels, sprites and layouts come
 * from the template through Describe, and the helpers here skip a sprite or fitter that is not
 * set.
 */
#include "ui/slideins/UISlideInBanners.h"

#include <string>
#include <string_view>
#include <utility>

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/Layout.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(UISlideInTopRunTimer);
ENGINE_REGISTER(UISlideInMissionHelper);
ENGINE_REGISTER(UISlideInLettersHelper);
ENGINE_REGISTER(UISlideInErrorMessage);
ENGINE_REGISTER(UISlideInItemHunt);
ENGINE_REGISTER(UISlideInOfferPayoutHelper);
ENGINE_REGISTER(UISlideInVideoPayoutHelper);
ENGINE_REGISTER(UISlideInBrag);
ENGINE_REGISTER(UISlideInAwards);
ENGINE_REGISTER(UISlideInFacebook);
ENGINE_REGISTER(UISlideInCharacterEventRewardHelper);
ENGINE_REGISTER(UISlideInText);

namespace {

void SetSprite(const Ref<Sprite>& sprite, const std::string& name) {
    if (sprite) {
        sprite->SetSpriteName(name);
    }
}

// Called after the sprite's name is set, so that the fit is made for the new image.
void Fit(const Ref<FitSpriteToWidget>& fitter) {
    if (fitter) {
        fitter->FitNow();
    }
}

}  // namespace

void UISlideInTopRunTimer::Describe(TypeBuilder<UISlideInTopRunTimer>& type) {
    type.Base<UISlideIn>()
        .Field("_topRunLabel", &UISlideInTopRunTimer::_topRunLabel)
        .Field("_timerLabel", &UISlideInTopRunTimer::_timerLabel)
        .Field("_layout", &UISlideInTopRunTimer::_layout);
}

// `zemlin::` is needed because the inherited method SlideIn hides the struct's name inside the
// class.
void UISlideInTopRunTimer::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    // The base leaves a banner inactive at its start and after each showing, so it has to be
    // switched on before it is filled and slid in.
    Owner().SetActive(true);
    SetText(_topRunLabel, Strings::Get("TOPRUN_TITLE"));
    // The value is in whole minutes: 5 takes the plural text with 5 filled in, 1 the singular
    // text, and 0 or less the "ending soon" text without a number.
    const int minutes = slideIn.value;
    if (minutes > 1) {
        SetText(_timerLabel, Format(Strings::Get("SLIDE_IN_TOPRUN_MINUTES_LEFT"), minutes));
    } else if (minutes == 1) {
        SetText(_timerLabel, Format(Strings::Get("SLIDE_IN_TOPRUN_MINUTE_LEFT"), 1));
    } else {
        SetText(_timerLabel, Strings::Get("SLIDE_IN_TOPRUN_ENDING_SOON"));
    }
    // Aligned after the labels have their text, so that the layout works with the new widths;
    // aligned earlier, it would place them by the old ones.
    Align(_layout);
    SlideIn();
}

void UISlideInMissionHelper::Describe(TypeBuilder<UISlideInMissionHelper>& type) {
    type.Base<UISlideIn>()
        .Field("_line1", &UISlideInMissionHelper::_line1)
        .Field("_line2", &UISlideInMissionHelper::_line2)
        .Field("_layout", &UISlideInMissionHelper::_layout)
        .Field("_line2Layout", &UISlideInMissionHelper::_line2Layout);
}

void UISlideInMissionHelper::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    Owner().SetActive(true);
    SetText(_line1, slideIn.stringValue);
    SetText(_line2, Strings::Get("SLIDE_IN_MISSION_LINE_2"));
    // The second line is arranged before the whole banner, so that the outer alignment finds it
    // settled.
    Align(_line2Layout);
    Align(_layout);
    SlideIn();
}

void UISlideInLettersHelper::Describe(TypeBuilder<UISlideInLettersHelper>& type) {
    type.Base<UISlideIn>().Field("_layout", &UISlideInLettersHelper::_layout);
}

// Nothing is read from the request: the banner shows what its template holds, and only the layout
// is refreshed.
void UISlideInLettersHelper::SetupSlideIn(const zemlin::SlideIn& /*slideIn*/) {
    Owner().SetActive(true);
    Align(_layout);
    SlideIn();
}

void UISlideInErrorMessage::Describe(TypeBuilder<UISlideInErrorMessage>& type) {
    type.Base<UISlideIn>()
        .Field("_messageLabel", &UISlideInErrorMessage::_messageLabel)
        .Field("_layout", &UISlideInErrorMessage::_layout);
}

void UISlideInErrorMessage::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    Owner().SetActive(true);
    // Shown as it comes, without a lookup in Strings, so the sender must pass finished text rather
    // than a key.
    SetText(_messageLabel, slideIn.stringValue);
    Align(_layout);
    SlideIn();
}

void UISlideInItemHunt::Describe(TypeBuilder<UISlideInItemHunt>& type) {
    type.Base<UISlideIn>()
        .Field("_textLabel", &UISlideInItemHunt::_textLabel)
        .Field("_layout", &UISlideInItemHunt::_layout);
}

void UISlideInItemHunt::SetupSlideIn(const zemlin::SlideIn& /*slideIn*/) {
    Owner().SetActive(true);
    SetText(_textLabel, Strings::Get("WEEKLY_HUNT_SLIDEIN"));
    Align(_layout);
    SlideIn();
}

void UISlideInOfferPayoutHelper::Describe(TypeBuilder<UISlideInOfferPayoutHelper>& type) {
    type.Base<UISlideIn>()
        .Field("_line1", &UISlideInOfferPayoutHelper::_line1)
        .Field("_price", &UISlideInOfferPayoutHelper::_price)
        .Field("_layout", &UISlideInOfferPayoutHelper::_layout)
        .Field("_line2Layout", &UISlideInOfferPayoutHelper::_line2Layout)
        .Field("_icon", &UISlideInOfferPayoutHelper::_icon)
        .Field("_iconFit", &UISlideInOfferPayoutHelper::_iconFit);
}

void UISlideInOfferPayoutHelper::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    Owner().SetActive(true);
    // Without the colour data both labels get a default-constructed colour as their effect colour;
    // the banner still shows.
    const Color shadow = ColorData::instance() ? ColorData::instance()->shadow : Color{};
    for (const Ref<Label>& label : {_line1, _price}) {
        if (label) {
            label->SetEffectColor(shadow);
        }
    }
    SetText(_line1, Strings::Get("SLIDE_IN_PAYOUT_RECEIVED"));
    // The amount arrives as finished text here, whereas the video banner below builds its own from
    // a number.
    SetText(_price, slideIn.stringValue);
    // Set at each showing, so the icon of an earlier payout does not linger when this request
    // names none.
    SetSprite(_icon, slideIn.iconName.empty() ? DEFAULT_ICON : slideIn.iconName);
    Fit(_iconFit);
    Align(_line2Layout);
    Align(_layout);
    SlideIn();
}

void UISlideInVideoPayoutHelper::Describe(TypeBuilder<UISlideInVideoPayoutHelper>& type) {
    type.Base<UISlideIn>()
        .Field("_line1", &UISlideInVideoPayoutHelper::_line1)
        .Field("_prizeCount", &UISlideInVideoPayoutHelper::_prizeCount)
        .Field("_layout", &UISlideInVideoPayoutHelper::_layout)
        .Field("_line2Layout", &UISlideInVideoPayoutHelper::_line2Layout)
        .Field("_rewardSprite", &UISlideInVideoPayoutHelper::_rewardSprite)
        .Field("_spriteFitter", &UISlideInVideoPayoutHelper::_spriteFitter);
}

void UISlideInVideoPayoutHelper::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    Owner().SetActive(true);
    SetText(_line1, Strings::Get("SLIDE_IN_PAYOUT_RECEIVED"));
    SetText(_prizeCount, std::to_string(slideIn.value));
    // The consumable is optional and must be checked before it is read. Without one the sprite
    // keeps its present image and needs no new fit.
    if (slideIn.consumableReward) {
        SetSprite(_rewardSprite, slideIn.consumableReward->spriteName);
        Fit(_spriteFitter);
    }
    Align(_line2Layout);
    Align(_layout);
    SlideIn();
}

void UISlideInBrag::Describe(TypeBuilder<UISlideInBrag>& type) {
    type.Base<UISlideIn>().Field("_text", &UISlideInBrag::_text).Field("_layout", &UISlideInBrag::_layout);
}

void UISlideInBrag::SetupSlideIn(const zemlin::SlideIn& /*slideIn*/) {
    Owner().SetActive(true);
    SetText(_text, Strings::Get("SLIDE_IN_BRAG"));
    Align(_layout);
    SlideIn();
}

void UISlideInAwards::Describe(TypeBuilder<UISlideInAwards>& type) {
    type.Base<UISlideIn>()
        .Field("_icon", &UISlideInAwards::_icon)
        .Field("_textLine1", &UISlideInAwards::_textLine1)
        .Field("_layout", &UISlideInAwards::_layout)
        .Field("_starObj", &UISlideInAwards::_starObj);
}

void UISlideInAwards::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    Owner().SetActive(true);
    // Ties each tier to its can sprite and to whether the star shows. Gold gives CAN_GOLD with the
    // star hidden, Diamond gives CAN_DIAMOND with the star shown. A new tier needs a row here to
    // get its own icon.
    const struct {
        AwardTierType tier;
        const char* can;
        bool star;
    } cans[] = {{AwardTierType::Bronze, CAN_BRONZE, false},
                {AwardTierType::Silver, CAN_SILVER, false},
                {AwardTierType::Gold, CAN_GOLD, false},
                {AwardTierType::Diamond, CAN_DIAMOND, true}};
    // An unknown tier leaves the icon and the star as they were.
    for (const auto& [tier, can, star] : cans) {
        if (tier == slideIn.awardTierType) {
            SetSprite(_icon, can);
            // Set for the tiers without a star too, since a Diamond award shown earlier would have
            // left it on.
            SetShown(_starObj, star);
        }
    }
    SetText(_textLine1, slideIn.stringValue);
    Align(_layout);
    SlideIn();
}

void UISlideInFacebook::Describe(TypeBuilder<UISlideInFacebook>& type) {
    type.Base<UISlideIn>()
        .Field("_statusLabel", &UISlideInFacebook::_statusLabel)
        .Field("_onlineIcon", &UISlideInFacebook::_onlineIcon)
        .Field("_offlineIcon", &UISlideInFacebook::_offlineIcon)
        .Field("_layout", &UISlideInFacebook::_layout);
}

void UISlideInFacebook::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    Owner().SetActive(true);
    // Sets both icons from one flag, so they are opposites: showing one hides the other, whatever
    // the last showing left.
    const auto show = [this](bool online, const char* key) {
        SetShown(_onlineIcon, online);
        SetShown(_offlineIcon, !online);
        SetText(_statusLabel, Strings::Get(key));
    };
    switch (slideIn.facebookState) {
        case FacebookSlideInState::ConnectFailed:
            show(false, "FACEBOOK_OFFLINE_SLIDEIN");
            break;
        case FacebookSlideInState::ConnectSucceeded:
            show(true, "FACEBOOK_ONLINE_SLIDEIN");
            break;
        case FacebookSlideInState::LoggedOut:
            show(true, "FACEBOOK_LOGOUT_SLIDEIN");
            break;
        // A state outside the enum changes neither icons nor text, but the banner still slides in.
        default:
            break;
    }
    Align(_layout);
    // This banner hands on the request's callback. The others here call SlideIn without one, so a
    // callback put in their requests does not run.
    SlideIn(slideIn.onDidShowCallback);
}

void UISlideInCharacterEventRewardHelper::Describe(TypeBuilder<UISlideInCharacterEventRewardHelper>& type) {
    type.Base<UISlideIn>()
        .Field("_label", &UISlideInCharacterEventRewardHelper::_label)
        .Field("_layout", &UISlideInCharacterEventRewardHelper::_layout);
}

void UISlideInCharacterEventRewardHelper::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    Owner().SetActive(true);
    std::string spaced;
    // Goes by code points rather than bytes, so a letter that takes two bytes in UTF-8, such as
    // "Ø", is not split by a blank.
    for (const char32_t character : Unicode::ToUtf32(slideIn.stringValue)) {
        // The blank goes before each letter but the first: "ZOE" becomes "Z O E" with none at
        // either end, and an empty name stays empty.
        if (!spaced.empty()) {
            spaced += ' ';
        }
        Unicode::Append(spaced, character);
    }
    // With a blank between each of its letters the name would run into a word beside it that is set off by a single
    // blank: that blank is widened as the name's own blanks are.
    std::string line = Strings::Get("SLIDE_IN_CHARACTER_EVENT_COMPLETE");
    // Both sides are tried in turn, so a placeholder in mid-sentence is widened twice: "Word {0}
    // found" becomes "Word {0}   found", then "Word   {0}   found", and with ZOE reads "Word   Z O
    // E   found". Where no blank adjoins the placeholder, as in "{0}!", nothing changes.
    for (const auto& [single, widened] : {std::pair{"{0} ", "{0}   "}, std::pair{" {0}", "   {0}"}}) {
        if (const std::size_t at = line.find(single); at != std::string::npos) {
            line.replace(at, std::string_view(single).size(), widened);
        }
    }
    // Format comes last because the widening looks for the literal "{0}", which is gone once the
    // name is filled in.
    SetText(_label, Format(line, spaced));
    Align(_layout);
    SlideIn();
}

void UISlideInText::Describe(TypeBuilder<UISlideInText>& type) {
    type.Base<UISlideIn>()
        .Field("_background", &UISlideInText::_background)
        .Field("_line1", &UISlideInText::_line1)
        .Field("_horizontalLayout", &UISlideInText::_horizontalLayout);
}

void UISlideInText::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    Owner().SetActive(true);
    SetText(_line1, slideIn.stringValue);
    // This layout is aligned by a direct call with an argument instead of through the Align
    // helper, so the check for an unset reference is made here.
    if (_horizontalLayout) {
        _horizontalLayout->Align(true);
    }
    SlideIn();
}

}  // namespace zemlin
