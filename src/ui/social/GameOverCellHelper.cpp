/*
 * Fills one entry of the game-over strip, which has two faces: a normal one for the player, a
 * friend or a placeholder, and one with the add-friends button. Each Init method starts from
 * ResetCell, which drops the old subscription and brings back the normal face. The player's and
 * friends' entries then subscribe to updates, and each update runs the picture choice again.
 */
#include "ui/social/GameOverCellHelper.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "save/facades/PlayerSave.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/social/CellLook.h"

namespace zemlin {

ENGINE_REGISTER(GameOverCellHelper);

void GameOverCellHelper::Describe(TypeBuilder<GameOverCellHelper>& type) {
    type.Base<Component>()
        .Field("_normalFriendContainer", &GameOverCellHelper::_normalFriendContainer)
        .Field("_addFriendsContainer", &GameOverCellHelper::_addFriendsContainer)
        .Field("_cellBackground", &GameOverCellHelper::_cellBackground)
        .Field("_friendPicture", &GameOverCellHelper::_friendPicture)
        .Field("_rankBackground", &GameOverCellHelper::_rankBackground)
        .Field("_rankNumber", &GameOverCellHelper::_rankNumber)
        .Field("_friendName", &GameOverCellHelper::_friendName)
        .Field("_friendScore", &GameOverCellHelper::_friendScore)
        .Field("_addFriendsLabel", &GameOverCellHelper::_addFriendsLabel)
        .Field("_dummyImage", &GameOverCellHelper::_dummyImage)
        .Field("_dummyBackground", &GameOverCellHelper::_dummyBackground)
        .Handler("OnAddFriendsClicked", &GameOverCellHelper::OnAddFriendsClicked);
}

// An entry holds at most one subscription, and _isLocalUser and _friend tell which. It must
// therefore run before either is cleared or replaced, or the handler would stay registered.
void GameOverCellHelper::DropSubscription() {
    if (_isLocalUser) {
        SocialManager::instance()->RemoveLocalUserUpdatedHandler({this, &GameOverCellHelper::OnLocalUserUpdated});
    } else if (_friend) {
        _friend->updated.Remove(this, &GameOverCellHelper::OnFriendUpdatedHandler);
    }
}

// Restores the faces, the flags and the button's action, but not the colours, texts or rank badge;
// an Init method for the normal face has to set those itself.
void GameOverCellHelper::ResetCell() {
    DropSubscription();
    if (_addFriendsLabel) {
        _addFriendsLabel->SetText(Strings::Get("GAMEOVER_ADD_FRIENDS"));
    }
    _onAddFriendsClickedAction = {};
    _isLocalUser = false;
    _isDummy = false;
    _initialized = false;
    // The friend goes too: a recycled entry that kept it would show that friend's picture on the next one.
    _friend = {};
    if (_normalFriendContainer) {
        _normalFriendContainer->SetActive(true);
    }
    if (_addFriendsContainer) {
        _addFriendsContainer->SetActive(false);
    }
}

void GameOverCellHelper::WhenDestroyed() {
    DropSubscription();
}

// The rank is written even for an unranked player, but then its label and background are both
// hidden.
void GameOverCellHelper::InitLocalUser(int rank, bool isRanked) {
    ResetCell();
    _isLocalUser = true;
    if (_cellBackground) {
        _cellBackground->SetColor(PaletteColor(&ColorData::midnight));
    }
    const Color white = PaletteColor(&ColorData::white);
    WriteLabel(_friendName, SocialManager::instance()->localDisplayName(), white);
    WriteLabel(_friendScore, std::to_string(PlayerSave::highScore()), white);
    if (_rankNumber) {
        _rankNumber->SetText(std::to_string(rank));
    }
    ShowPart(_rankBackground, isRanked);
    ShowPart(_rankNumber, isRanked);
    // The picture is chosen by _isLocalUser and _friend, so it has to come after they are set.
    UpdateCellPicture();
    SocialManager::instance()->AddLocalUserUpdatedHandler({this, &GameOverCellHelper::OnLocalUserUpdated});
    _initialized = true;
}

// friendToShow must not be null, as its name and score are read at once. A friend without a name
// gets an empty name label.
void GameOverCellHelper::InitFriend(const Shared<Friend>& friendToShow, int rank) {
    ResetCell();
    _friend = friendToShow;
    if (_cellBackground) {
        _cellBackground->SetColor(PaletteColor(&ColorData::pigeon));
    }
    WriteLabel(_friendName, _friend->name().value_or(""), PaletteColor(&ColorData::ocean));
    WriteLabel(_friendScore, std::to_string(_friend->score), PaletteColor(&ColorData::midnight));
    if (_rankNumber) {
        _rankNumber->SetText(std::to_string(rank));
    }
    ShowPart(_rankBackground, true);
    ShowPart(_rankNumber, true);
    UpdateCellPicture();
    _friend->updated.Add(this, &GameOverCellHelper::OnFriendUpdatedHandler);
    _initialized = true;
}

// The rank badge is hidden explicitly, because a recycled entry may still show the one of a ranked
// friend. With no player or friend set, UpdateCellPicture ends at the placeholder picture.
void GameOverCellHelper::InitDummy(const LeaderboardDummyData::LeaderboardDummy& dummy) {
    ResetCell();
    _isDummy = true;
    if (_cellBackground) {
        _cellBackground->SetColor(PaletteColor(&ColorData::pigeon));
    }
    WriteLabel(_friendName, Strings::Get(dummy.name), PaletteColor(&ColorData::ocean));
    WriteLabel(_friendScore, DUMMY_SCORE_PLACEHOLDER, PaletteColor(&ColorData::midnight));
    ShowPart(_rankBackground, false);
    ShowPart(_rankNumber, false);
    UpdateCellPicture();
    _initialized = true;
}

// The action is stored after ResetCell, which would otherwise wipe it. It stays until the next
// reset, so a recycled entry can't run an old one.
void GameOverCellHelper::InitAddFriends(Callback<> onAddFriendsClicked) {
    ResetCell();
    if (_normalFriendContainer) {
        _normalFriendContainer->SetActive(false);
    }
    if (_addFriendsContainer) {
        _addFriendsContainer->SetActive(true);
    }
    _onAddFriendsClickedAction = onAddFriendsClicked;
}

void GameOverCellHelper::OnAddFriendsClicked() {
    // Without an action a click does nothing.
    if (_onAddFriendsClickedAction) {
        _onAddFriendsClickedAction();
    }
}

// Switches between two sets of parts, the real picture or the placeholder image with its
// background, so that they never show together. It falls back to the placeholder when there is no
// picture yet or no widget to show it in, and a later update can switch the entry either way.
void GameOverCellHelper::UpdateCellPicture() {
    Ref<Texture> picture;
    if (_isLocalUser) {
        picture = SocialManager::instance()->localUserImage();
    } else if (_friend) {
        picture = _friend->image();
    }
    if (!picture || !_friendPicture) {
        ShowDummyPicture();
        return;
    }
    _friendPicture->SetTexture(picture);
    ShowPart(_friendPicture, true);
    ShowPart(_dummyImage, false);
    ShowPart(_dummyBackground, false);
}

void GameOverCellHelper::ShowDummyPicture() {
    ShowPart(_friendPicture, false);
    ShowPart(_dummyImage, true);
    ShowPart(_dummyBackground, true);
}

void GameOverCellHelper::OnFriendUpdatedHandler() {
    UpdateCellPicture();
}

void GameOverCellHelper::OnLocalUserUpdated() {
    // The player's picture replaces the placeholder as soon as it arrives.
    UpdateCellPicture();
}

}  // namespace zemlin
