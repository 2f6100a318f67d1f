/*
 * Fills one row of a high-score list for the local player, a friend or a placeholder. Each Init
 * method first lets go of the previous content, then writes the labels, picks the picture, settles
 * the medal and fits the name into the room that is left. Rows for the player and for friends
 * subscribe to updates last, and those updates bring in a picture that arrives later. Whose row it
 * is must be set before the medal is worked out, because the choice of rank depends on it.
 */
#include "ui/social/FriendHelperHighScore.h"

#include <cmath>

#include "data/countries/CountryData.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/IRank.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "meta/tournaments/TopRunRoot.h"
#include "save/facades/PlayerSave.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/social/CellLook.h"

namespace zemlin {

ENGINE_REGISTER(FriendHelperHighScore);

namespace {

// Indexed by a rank that counts from 0: rank 0 takes icon_diamond_medal, rank 3 icon_bronze_medal.
// MEDAL_RANKS has to match the number of names, since HasMedal uses it as the bound for reading
// this array.
constexpr const char* MEDALS[] = {"icon_diamond_medal", "icon_gold_medal", "icon_silver_medal", "icon_bronze_medal"};
constexpr int MEDAL_RANKS = 4;

bool HasMedal(int rank) {
    return rank >= 0 && rank < MEDAL_RANKS;
}

}  // namespace

void FriendHelperHighScore::Describe(TypeBuilder<FriendHelperHighScore>& type) {
    type.Base<Component>()
        .Field("_friendRank", &FriendHelperHighScore::_friendRank)
        .Field("_unrankedBulletPoint", &FriendHelperHighScore::_unrankedBulletPoint)
        .Field("_friendName", &FriendHelperHighScore::_friendName)
        .Field("_friendScore", &FriendHelperHighScore::_friendScore)
        .Field("_friendPicture", &FriendHelperHighScore::_friendPicture)
        .Field("_friendBackground", &FriendHelperHighScore::_friendBackground)
        .Field("_medal", &FriendHelperHighScore::_medal)
        .Field("_shadow", &FriendHelperHighScore::_shadow)
        .Field("_flag", &FriendHelperHighScore::_flag)
        .Field("_dummyImage", &FriendHelperHighScore::_dummyImage)
        .Field("_cellBackgroundColorLocalUser", &FriendHelperHighScore::_cellBackgroundColorLocalUser)
        .Field("_cellBackgroundColorClear", &FriendHelperHighScore::_cellBackgroundColorClear)
        .Field("_cellBackgroundColorDark", &FriendHelperHighScore::_cellBackgroundColorDark);
}

// Reads _isLocalUser and _friend to tell which subscription to remove, so both are cleared only
// after the removals. On a row that has shown nothing yet, neither is set and no handler is
// touched.
void FriendHelperHighScore::Forget() {
    // A recycled row would otherwise still hear its last player and show their picture over the new one's.
    if (_isLocalUser) {
        SocialManager::instance()->RemoveLocalUserUpdatedHandler({this, &FriendHelperHighScore::OnLocalUserUpdated});
    }
    if (_friend) {
        _friend->updated.Remove(this, &FriendHelperHighScore::OnFriendUpdatedHandler);
    }
    _friend = {};
    _isLocalUser = false;
    _isDummy = false;
}

void FriendHelperHighScore::WhenDestroyed() {
    // _initialized turns true at the end of an Init, so a row that was never filled skips the
    // clean-up.
    if (_initialized) {
        Forget();
    }
}

void FriendHelperHighScore::SetBackground(bool darkBackground) {
    if (_friendBackground) {
        _friendBackground->SetColor((darkBackground ? _cellBackgroundColorDark : _cellBackgroundColorClear).ToColor());
    }
}

void FriendHelperHighScore::ShowPicture(const Ref<Texture>& picture) {
    if (_friendPicture) {
        _friendPicture->SetTexture(picture ? picture : _dummyImage);
    }
}

Ref<Texture> FriendHelperHighScore::FriendPicture() const {
    if (!_friend) {
        return {};
    }
    return _friend->image();
}

// An unranked player gets the bullet point in place of the rank: the number is still written, but
// its label is hidden.
void FriendHelperHighScore::InitLocalUser(int rank, bool /*darkBackground*/, bool isRanked) {
    Forget();
    _isLocalUser = true;
    if (_friendBackground) {
        _friendBackground->SetColor(_cellBackgroundColorLocalUser.ToColor());
    }
    const Color white = PaletteColor(&ColorData::white);
    const Ref<SocialManager> social = SocialManager::instance();
    WriteLabel(_friendRank, std::to_string(rank), white);
    WriteLabel(_friendName, social->localDisplayName(), white);
    WriteLabel(_friendScore, std::to_string(PlayerSave::highScore()), white);
    if (_unrankedBulletPoint) {
        _unrankedBulletPoint->SetColor(white);
    }
    ShowPart(_unrankedBulletPoint, !isRanked);
    ShowPart(_friendRank, isRanked);
    ShowPicture(social->localUserImage());
    // The medal is settled before the name is fitted, because ResizeNameIfNeeded counts the medal
    // and flag only while they are shown.
    InitializeMedal();
    ResizeNameIfNeeded();
    social->AddLocalUserUpdatedHandler({this, &FriendHelperHighScore::OnLocalUserUpdated});
    _initialized = true;
}

// friendToShow must not be null: its name, score and update event are used without a check.
void FriendHelperHighScore::InitFriend(const Shared<Friend>& friendToShow, int rank, bool darkBackground) {
    Forget();
    _friend = friendToShow;
    SetBackground(darkBackground);
    const Color midnight = PaletteColor(&ColorData::midnight);
    if (_friendRank) {
        _friendRank->SetText(std::to_string(rank));
    }
    WriteLabel(_friendName, _friend->name().value_or(""), midnight);
    WriteLabel(_friendScore, std::to_string(_friend->score), midnight);
    ShowPart(_unrankedBulletPoint, false);
    ShowPicture(FriendPicture());
    InitializeMedal();
    ResizeNameIfNeeded();
    _friend->updated.Add(this, &FriendHelperHighScore::OnFriendUpdatedHandler);
    _initialized = true;
}

// A placeholder has nothing to subscribe to. With neither _isLocalUser nor _friend set,
// InitializeMedal finds no rank and hides the medal.
void FriendHelperHighScore::InitDummy(const LeaderboardDummyData::LeaderboardDummy& dummy, int rank,
                                      bool darkBackground) {
    Forget();
    _isDummy = true;
    SetBackground(darkBackground);
    const Color midnight = PaletteColor(&ColorData::midnight);
    if (_friendRank) {
        _friendRank->SetText(std::to_string(rank));
    }
    WriteLabel(_friendName, Strings::Get(dummy.name), midnight);
    WriteLabel(_friendScore, std::to_string(dummy.score), midnight);
    ShowPart(_unrankedBulletPoint, false);
    ShowPicture({});
    InitializeMedal();
    ResizeNameIfNeeded();
    _initialized = true;
}

void FriendHelperHighScore::Refresh() {
    // A missing picture leaves the current one in place, whereas ShowPicture would put _dummyImage
    // there.
    if (const Ref<Texture> picture = FriendPicture(); picture && _friendPicture) {
        _friendPicture->SetTexture(picture);
    }
}

void FriendHelperHighScore::OnFriendUpdatedHandler() {
    Refresh();
}

void FriendHelperHighScore::OnLocalUserUpdated() {
    if (const Ref<Texture> picture = SocialManager::instance()->localUserImage(); picture && _friendPicture) {
        _friendPicture->SetTexture(picture);
    }
}

// Without a manager or a tournament there is no medal. The player's rank comes from the manager
// and a friend's is looked up by the id in their fbProfile; in other cases rank stays null, which
// hides the medal.
void FriendHelperHighScore::InitializeMedal() {
    const Shared<IManager> manager = TopRunRoot::manager();
    const Shared<ITournament> tournament = manager ? manager->tournament() : nullptr;
    if (!tournament) {
        HideMedal();
        return;
    }
    Shared<IRank> rank;
    if (_isLocalUser) {
        rank = manager->rank();
        // For the player, a finished tournament with a result is settled entirely in this branch:
        // the medal stays hidden while ShouldShowResults holds and follows the score otherwise.
        // The return keeps the manager's rank from overriding that.
        if (tournament->isFinished() && tournament->hasResult()) {
            if (!TopRunRewardHelper::ShouldShowResults()) {
                // Won by this week's score, not by the best of all time; with no score this week there is none.
                const int score = manager->score();
                if (score > 0) {
                    SetTemporaryMedal(tournament->GetRankForScore(score));
                } else {
                    HideMedal();
                }
            } else {
                HideMedal();
            }
            return;
        }
    } else if (_friend && _friend->fbProfile) {
        rank = manager->GetPlayerRank(_friend->fbProfile->id);
    }
    if (rank && HasMedal(rank->rank())) {
        SetMedalForRank(*rank);
    } else {
        HideMedal();
    }
}

void FriendHelperHighScore::SetMedalForRank(const IRank& rank) {
    if (!HasMedal(rank.rank())) {
        HideMedal();
        return;
    }
    const std::optional<Country> country = CountryData::GetCountryForID(rank.country());
    if (country && !country->flag.empty()) {
        const Shared<IManager> manager = TopRunRoot::manager();
        const Shared<ITournament> tournament = manager ? manager->tournament() : nullptr;
        // Countries are compared without regard to case: in a tournament for "SE", a rank from
        // "se" shows no flag and one from "DK" does. With no tournament to compare with, the rank
        // counts as foreign.
        const bool foreign = !tournament || !Text::EqualsIgnoringCase(rank.country(), tournament->country());
        if (_flag) {
            _flag->SetSpriteName(country->flag);
        }
        ShowPart(_flag, foreign);
        ShowPart(_shadow, foreign);
    }
    if (_medal) {
        _medal->SetSpriteName(MEDALS[rank.rank()]);
    }
    ShowPart(_medal, true);
}

// A bare rank carries no country, so the flag and shadow are hidden whichever medal follows.
void FriendHelperHighScore::SetTemporaryMedal(int rank) {
    ShowPart(_flag, false);
    ShowPart(_shadow, false);
    if (!HasMedal(rank)) {
        ShowPart(_medal, false);
        return;
    }
    if (_medal) {
        _medal->SetSpriteName(MEDALS[rank]);
    }
    ShowPart(_medal, true);
}

void FriendHelperHighScore::HideMedal() {
    ShowPart(_flag, false);
    ShowPart(_shadow, false);
    ShowPart(_medal, false);
}

// Treats name, medal and flag as one run starting at the name's position, and the score as
// reaching left from its own. With a name at 50 and 200 wide, a shown medal 30 wide, no flag, and
// a score at 300 and 60 wide, the run ends at 280 and the limit is 300 - 60 - 10 = 230. The name
// loses 50 and becomes 150 wide.
void FriendHelperHighScore::ResizeNameIfNeeded() {
    if (!_friendName || !_friendScore) {
        return;
    }
    float nameEnd = _friendName->Node().LocalPosition().x + static_cast<float>(_friendName->Width());
    if (PartShown(_medal)) {
        nameEnd += static_cast<float>(_medal->Width());
    }
    if (PartShown(_flag)) {
        nameEnd += static_cast<float>(_flag->Width());
    }
    const float scoreStart = _friendScore->Node().LocalPosition().x - static_cast<float>(_friendScore->Width());
    const float limit = scoreStart - static_cast<float>(SCORE_SPACING);
    if (nameEnd < limit) {
        return;
    }
    const int overlap = static_cast<int>(std::lround(nameEnd - limit));
    // Clamp is on while the width shrinks, and the resulting text is written back before Resize
    // returns; otherwise the label would still hold the full name when it is free to grow again.
    _friendName->SetOverflow(TextOverflow::Clamp);
    _friendName->SetWidth(std::max(0, _friendName->Width() - overlap));
    _friendName->SetText(_friendName->FinalText());
    _friendName->SetOverflow(TextOverflow::Resize);
}

}  // namespace zemlin
