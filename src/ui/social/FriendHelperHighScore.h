#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "social/lists/LeaderboardDummyData.h"

namespace engine {
class Label;
class Sprite;
class Texture;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class Friend;
class IRank;

/// A row of the high-score lists: rank, picture, name and score of the player, a friend or a placeholder, and during
/// a tournament the friend's medal, with the flag of their country when it isn't the tournament's.
///
/// Rows are recycled: each `Init` lets go of what the row showed before, its subscriptions included.
class FriendHelperHighScore : public Component {
public:
    static void Describe(TypeBuilder<FriendHelperHighScore>& type);

    /// `darkBackground` isn't used: the player's row has a colour of its own.
    void InitLocalUser(int rank, bool darkBackground, bool isRanked);
    void InitFriend(const Shared<Friend>& friendToShow, int rank, bool darkBackground);
    void InitDummy(const LeaderboardDummyData::LeaderboardDummy& dummy, int rank, bool darkBackground);

    /// Shows the friend's picture once it has arrived.
    void Refresh();
    void OnFriendUpdatedHandler();
    void OnLocalUserUpdated();

    void InitializeMedal();
    void SetMedalForRank(const IRank& rank);
    void SetTemporaryMedal(int rank);
    void HideMedal();
    /// Cuts the name short where it would come nearer the score than `SCORE_SPACING`.
    void ResizeNameIfNeeded();

    static constexpr int SCORE_SPACING = 10;  ///< Units between the end of the name, medal and flag and the score.

private:
    void WhenDestroyed() override;

    void Forget();
    void SetBackground(bool darkBackground);
    void ShowPicture(const Ref<Texture>& picture);
    Ref<Texture> FriendPicture() const;

    Ref<Label> _friendRank;
    Ref<Sprite> _unrankedBulletPoint;
    Ref<Label> _friendName;
    Ref<Label> _friendScore;
    Ref<TextureWidget> _friendPicture;
    Ref<Sprite> _friendBackground;
    Ref<Sprite> _medal;
    Ref<Sprite> _shadow;
    Ref<Sprite> _flag;
    Ref<Texture> _dummyImage;
    Color32 _cellBackgroundColorLocalUser{11, 43, 83, 204};
    Color32 _cellBackgroundColorClear{184, 215, 237, 127};
    Color32 _cellBackgroundColorDark{120, 170, 206, 127};

    bool _isLocalUser = false;
    bool _isDummy = false;
    Shared<Friend> _friend;
    bool _initialized = false;
};

}  // namespace zemlin
