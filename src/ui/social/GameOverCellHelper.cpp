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
#include "ui/colors/ColorData.h"

namespace zemlin {

ENGINE_REGISTER(GameOverCellHelper);

namespace {

template <class T>
void Show(const Ref<T>& widget, bool shown) {
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}

void Write(const Ref<Label>& label, const std::string& text, Color color) {
    if (label) {
        label->SetText(text);
        label->SetColor(color);
    }
}

Color Palette(Color ColorData::* entry) {
    const Ref<ColorData> colors = ColorData::instance();
    return colors ? (*colors).*entry : Color::WHITE;
}

}  // namespace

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

void GameOverCellHelper::DropSubscription() {
    if (_isLocalUser) {
        SocialManager::instance()->RemoveLocalUserUpdatedHandler({this, &GameOverCellHelper::OnLocalUserUpdated});
    } else if (_friend) {
        _friend->updated.Remove(this, &GameOverCellHelper::OnFriendUpdatedHandler);
    }
}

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

void GameOverCellHelper::InitLocalUser(int rank, bool isRanked) {
    ResetCell();
    _isLocalUser = true;
    if (_cellBackground) {
        _cellBackground->SetColor(Palette(&ColorData::midnight));
    }
    const Color white = Palette(&ColorData::white);
    Write(_friendName, SocialManager::instance()->localDisplayName(), white);
    Write(_friendScore, std::to_string(PlayerSave::highScore()), white);
    if (_rankNumber) {
        _rankNumber->SetText(std::to_string(rank));
    }
    Show(_rankBackground, isRanked);
    Show(_rankNumber, isRanked);
    UpdateCellPicture();
    SocialManager::instance()->AddLocalUserUpdatedHandler({this, &GameOverCellHelper::OnLocalUserUpdated});
    _initialized = true;
}

void GameOverCellHelper::InitFriend(const Shared<Friend>& friendToShow, int rank) {
    ResetCell();
    _friend = friendToShow;
    if (_cellBackground) {
        _cellBackground->SetColor(Palette(&ColorData::pigeon));
    }
    Write(_friendName, _friend->name, Palette(&ColorData::ocean));
    Write(_friendScore, std::to_string(_friend->score), Palette(&ColorData::midnight));
    if (_rankNumber) {
        _rankNumber->SetText(std::to_string(rank));
    }
    Show(_rankBackground, true);
    Show(_rankNumber, true);
    UpdateCellPicture();
    _friend->updated.Add(this, &GameOverCellHelper::OnFriendUpdatedHandler);
    _initialized = true;
}

void GameOverCellHelper::InitDummy(const LeaderboardDummyData::LeaderboardDummy& dummy) {
    ResetCell();
    _isDummy = true;
    if (_cellBackground) {
        _cellBackground->SetColor(Palette(&ColorData::pigeon));
    }
    Write(_friendName, Strings::Get(dummy.name), Palette(&ColorData::ocean));
    Write(_friendScore, DUMMY_SCORE_PLACEHOLDER, Palette(&ColorData::midnight));
    Show(_rankBackground, false);
    Show(_rankNumber, false);
    UpdateCellPicture();
    _initialized = true;
}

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
    if (_onAddFriendsClickedAction) {
        _onAddFriendsClickedAction();
    }
}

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
    Show(_friendPicture, true);
    Show(_dummyImage, false);
    Show(_dummyBackground, false);
}

void GameOverCellHelper::ShowDummyPicture() {
    Show(_friendPicture, false);
    Show(_dummyImage, true);
    Show(_dummyBackground, true);
}

void GameOverCellHelper::OnFriendUpdatedHandler() {
    UpdateCellPicture();
}

void GameOverCellHelper::OnLocalUserUpdated() {
    // The player's picture replaces the placeholder as soon as it arrives.
    UpdateCellPicture();
}

}  // namespace zemlin
