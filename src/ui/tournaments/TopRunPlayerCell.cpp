/*
 * Fills one row of a tournament list and plays the reveal of a medal on the player's own row.
 * InitCell stores whom the row stands for and calls Refresh, which picks picture, name and medal
 * for one of three cases (own row, player with a Facebook profile, anonymous), then sets the
 * stripe and trims the name. AnimateMedalIfNeeded is a separate step for a row already refreshed,
 * since it acts only on a visible medal. What has been revealed is kept in the save as a week
 * number, so it outlives the cell.
 */
#include "ui/tournaments/TopRunPlayerCell.h"

#include <cmath>

#include "data/countries/CountryData.h"
#include "data/texts/Strings.h"
#include "engine/audio/SoundClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/IPlayer.h"
#include "meta/tournaments/IRank.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "meta/tournaments/TopRunRoot.h"
#include "presentation/audio/AudioClipInfo.h"
#include "presentation/audio/So.h"
#include "save/facades/TopRunSave.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "storage/logging/QuexDebug.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/social/CellLook.h"
#include "ui/tournaments/TopRunColours.h"

namespace zemlin {

ENGINE_REGISTER(TopRunPlayerCell);

namespace {

/// By zero-based medal rank: the medal, and the glow of its reveal.
constexpr const char* MEDAL_SPRITES[][2] = {
    {"icon_diamond_medal", "icon_diamond_medal_glow"},
    {"icon_gold_medal", "icon_gold_medal_glow"},
    {"icon_silver_medal", "icon_silver_medal_glow"},
    {"icon_bronze_medal", "icon_bronze_medal_glow"},
};

// Guards each index into MEDAL_SPRITES: 0 to 3 pass, while -1 and 4 mean no medal.
bool HasMedal(int zeroBasedRank) {
    return zeroBasedRank >= 0 && zeroBasedRank < static_cast<int>(std::size(MEDAL_SPRITES));
}

// A missing or hidden sprite counts as 0, so it takes no room from the name.
int WidthOf(const Ref<Sprite>& sprite) {
    return sprite && sprite->Owner().IsActive() ? sprite->Width() : 0;
}

}  // namespace

// Lists the widgets and tuning values only. The row's state, such as player, rank and isLocalUser,
// comes from InitCell.
void TopRunPlayerCell::Describe(TypeBuilder<TopRunPlayerCell>& type) {
    type.Base<Component>()
        .Field("_picture", &TopRunPlayerCell::_picture)
        .Field("_name", &TopRunPlayerCell::_name)
        .Field("_medal", &TopRunPlayerCell::_medal)
        .Field("_glow", &TopRunPlayerCell::_glow)
        .Field("_flag", &TopRunPlayerCell::_flag)
        .Field("_shadow", &TopRunPlayerCell::_shadow)
        .Field("_score", &TopRunPlayerCell::_score)
        .Field("_background", &TopRunPlayerCell::_background)
        .Field("_competitorIcon", &TopRunPlayerCell::_competitorIcon)
        .Field("_medalAnimationSound", &TopRunPlayerCell::_medalAnimationSound)
        .Field("dummyImage", &TopRunPlayerCell::dummyImage)
        .Field("soundVolume", &TopRunPlayerCell::soundVolume)
        .Field("soundPitch", &TopRunPlayerCell::soundPitch);
}

// All four values are stored before Refresh, which reads them from the members rather than taking
// arguments.
void TopRunPlayerCell::InitCell(Shared<IPlayer> participant, bool dark, int oneBasedRank, bool localUser) {
    player = std::move(participant);
    useDarkColour = dark;
    rank = oneBasedRank;
    isLocalUser = localUser;
    Refresh();
}

void TopRunPlayerCell::Refresh() {
    // The name label is the one widget the rest of this method uses without a check.
    if (!_name) {
        return;
    }
    _name->SetText("");
    // Hidden before the manager is checked, so a row that stops there keeps no medal from an
    // earlier participant.
    for (const Ref<Sprite>& hidden : {_medal, _flag, _shadow, _glow}) {
        SetShown(hidden, false);
    }
    const Shared<IManager> manager = TopRunRoot::manager();
    if (!manager) {
        QuexDebug::LogError("Manager is null. Aborting cell initialization.");
        return;
    }
    const Ref<SocialManager> social = SocialManager::instance();
    const Shared<ITournament> tournament = manager->tournament();
    Ref<Texture> picture;
    Shared<IRank> medal;
    Color textColour = PaletteColor(&ColorData::midnight);
    // The own row takes its picture and name from the social manager and its medal from the
    // tournament manager, so it needs no player for them. White text sets it apart from the other
    // rows.
    if (isLocalUser) {
        picture = social ? social->localUserImage() : nullptr;
        _name->SetText(social ? social->localDisplayName() : std::string());
        textColour = Color{1, 1, 1, 1};
        medal = manager->rank();
    } else if (player && player->facebookProfile()) {
        const FacebookProfile& profile = *player->facebookProfile();
        medal = manager->GetPlayerRank(profile.id);
        picture = profile.image;
        _name->SetText(profile.name);
    } else {
        _name->SetText(Strings::Get("TOPRUN_ANONYMOUS_PLAYER_ALIAS"));
    }
    _name->SetColor(textColour);
    if (_score) {
        _score->SetColor(textColour);
    }
    // While results wait to be shown, the own row holds back its medal. Other players' medals
    // appear regardless.
    if (medal && (!isLocalUser || !TopRunRewardHelper::ShouldShowResults())) {
        SetMedalForRank(medal->rank(), medal->country());
    }
    // The medal just won replaces the older one, and needs no flag.
    if (isLocalUser && tournament && tournament->hasResult() && !TopRunRewardHelper::ShouldShowResults() &&
        manager->score() > 0) {
        SetMedalForRank(tournament->GetRankForScore(manager->score()), "");
    }
    // Clamped, so that smoothing at the rim never pulls in the opposite edge. Changed only when it repeats, since a
    // change of sampling uploads the picture again, and rows are redrawn whenever a profile arrives.
    if (picture && picture->Sampling().repeats) {
        TextureSampling sampling = picture->Sampling();
        sampling.repeats = false;
        picture->SetSampling(sampling);
    }
    if (_picture) {
        _picture->SetTexture(picture ? picture : dummyImage);
    }
    SetText(_score, player ? std::to_string(player->score()) : std::string("0"));
    // A row without a player gets no competitor icon, just as its score falls back to "0".
    SetShown(_competitorIcon, player && !player->isFriend());
    _name->SetOverflow(TextOverflow::Resize);
    SetBackgroundColour(useDarkColour, rank);
    // Comes last because it measures the name and counts only the medal and flag that are visible
    // by now.
    ResizeNameIfNeeded();
}

// Expects a rank counted from zero, unlike the row's own one-based rank. The country is compared
// in lower case on both sides, so "SE" and "se" are the same place and show no flag.
void TopRunPlayerCell::SetMedalForRank(int zeroBasedRank, const std::string& countryId) {
    const std::optional<Country> country = CountryData::GetCountryForID(Text::ToLower(countryId));
    const std::string flag = country ? country->flag : std::string();
    if (HasMedal(zeroBasedRank) && !flag.empty()) {
        if (_flag) {
            _flag->SetSpriteName(flag);
        }
        if (const Shared<IManager> manager = TopRunRoot::manager(); manager && manager->tournament()) {
            const bool here = Text::ToLower(manager->tournament()->country()) == Text::ToLower(countryId);
            SetShown(_flag, !here);
            SetShown(_shadow, !here);
        }
    }
    // A rank outside the table hides the flag and shadow as well, so neither is left standing
    // without a medal.
    if (!HasMedal(zeroBasedRank)) {
        SetShown(_medal, false);
        SetShown(_shadow, false);
        SetShown(_flag, false);
        return;
    }
    SetShown(_medal, true);
    if (_medal) {
        _medal->SetSpriteName(MEDAL_SPRITES[zeroBasedRank][0]);
    }
    if (_glow) {
        _glow->SetSpriteName(MEDAL_SPRITES[zeroBasedRank][1]);
    }
}

// The own row has one fixed colour whatever its rank. Other rows alternate between light and dark
// only for ranks 1 to 10: rank 4 with `dark` false gets the light stripe, rank 11 the dark one
// either way.
void TopRunPlayerCell::SetBackgroundColour(bool dark, int oneBasedRank) {
    if (!_background) {
        return;
    }
    Color32 colour = GlobalColors::TOPRUN_ME_PLAYER_BACKGROUND_COLOUR;
    if (!isLocalUser) {
        const TopRunRankColours& group = RankColours(oneBasedRank);
        const bool striped = oneBasedRank >= 1 && oneBasedRank <= 10;
        colour = striped && !dark ? group.lightStripe : group.darkStripe;
    }
    _background->SetColor(colour.ToColor());
}

// Treats the score's x as its right edge and the name's x as its left edge, both in the same local
// space. With the score at 200 and 60 wide, the free edge is 200 - 70 = 130. A name at -40, 150
// wide, beside a 30 wide medal ends at 140, so it is cut by 10 to 140.
void TopRunPlayerCell::ResizeNameIfNeeded() {
    if (!_name || !_score) {
        return;
    }
    const float freeEdge = _score->Node().LocalPosition().x - static_cast<float>(_score->Width() + SCORE_SPACING);
    const float usedEdge =
        _name->Node().LocalPosition().x + static_cast<float>(_name->Width() + WidthOf(_medal) + WidthOf(_flag));
    if (freeEdge > usedEdge) {
        return;
    }
    // Clamp comes first so that the new width holds. The text that fits is then stored as the
    // label's text, so that going back to Resize does not bring the full name back. Refresh sets
    // the full name again before the next measurement.
    _name->SetOverflow(TextOverflow::Clamp);
    _name->SetWidth(_name->Width() - static_cast<int>(std::lround(usedEdge - freeEdge)));
    _name->SetText(_name->FinalText());
    _name->SetOverflow(TextOverflow::Resize);
}

bool TopRunPlayerCell::HasShownMedalForWeek(int week) const {
    return TopRunSave::lastWeekMedalWasShown() >= week;
}

// The saved number is `week` for an older medal and `week + 1` for one won in the current
// tournament. In week 12 an older medal is due below 12 and stores 12; the result of week 12 is
// due below 13 and stores 13. When week 13 begins, 13 < 13 fails, so the same medal is not
// revealed twice.
void TopRunPlayerCell::AnimateMedalIfNeeded() {
    const Shared<IManager> manager = TopRunRoot::manager();
    const Shared<ITournament> tournament = manager ? manager->tournament() : nullptr;
    if (!tournament || !isLocalUser || !_medal || !_medal->Owner().IsActive()) {
        return;
    }
    // A finished tournament reveals nothing until its result is there and no longer waits to be
    // shown.
    if (tournament->isFinished() && (!tournament->hasResult() || TopRunRewardHelper::ShouldShowResults())) {
        return;
    }
    const int week = tournament->sequenceId();
    const int shown = TopRunSave::lastWeekMedalWasShown();
    const bool olderDue = manager->rank() && shown < week;
    const bool thisDue =
        tournament->hasResult() && !TopRunRewardHelper::ShouldShowResults() && shown < week + 1 && manager->score() > 0;
    if (!olderDue && !thisDue) {
        return;
    }
    StartRoutine(AnimateMedalSprite(_glow, _medal, thisDue));
    // Saved as the reveal starts, not when it ends, so a reveal that is cut short does not play
    // again. When both medals are due, the higher number covers both.
    TopRunSave::SetLastWeekMedalWasShown(thisDue ? week + 1 : week);
}

// Equal minimum and maximum leave no range for pitch or volume to vary in.
void TopRunPlayerCell::PlayMedalSound() {
    if (So::Instance && _medalAnimationSound) {
        AudioClipInfo info;
        info.Clip = _medalAnimationSound;
        info.minPitch = info.maxPitch = soundPitch;
        info.minVolume = info.maxVolume = soundVolume;
        So::Instance->beginPlaySound(info);
    }
}

// The glow fades in at factor 3 in about a third of a second, holds for half a second, then fades
// out at 0.8 in about 1.25 seconds. Each fade starts from the glow's present colour.
Routine TopRunPlayerCell::AnimateMedalSprite(Ref<Sprite> glow, Ref<Sprite> medal, bool /*thisWeek*/) {
    if (!glow || !medal) {
        co_return;
    }
    SetShown(glow, true);
    glow->Node().SetLocalPosition(medal->Node().LocalPosition());
    glow->SetColor(EFFECT_INITIAL_COLOR);
    PlayMedalSound();
    co_await AnimateEffectColor(glow, glow->GetColor(), Color{1, 1, 1, 1}, 3);
    co_await Seconds(MEDAL_ANIMATION_TIME_OFFSET);
    co_await AnimateEffectColor(glow, glow->GetColor(), EFFECT_INITIAL_COLOR, 0.8f);
    SetShown(glow, false);
}

// Progress lives in a member shared by all fades of this cell, so they must run one after another,
// as AnimateMedalSprite awaits them.
Routine TopRunPlayerCell::AnimateEffectColor(Ref<Sprite> sprite, Color start, Color end, float speedFactor) {
    _animationLerpFactor = 0;
    while (_animationLerpFactor < 1 && sprite) {
        // Capped at 1 so that the last pass paints exactly `end`. At factor 3 and 0.1 seconds a
        // frame it goes 0.3, 0.6, 0.9, 1.
        _animationLerpFactor = std::min(1.0f, _animationLerpFactor + Time::Delta() * speedFactor);
        sprite->SetColor(Lerp(start, end, _animationLerpFactor));
        co_await NextFrame();
    }
}

}  // namespace zemlin
