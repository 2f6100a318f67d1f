/*
 * Fills the high-score panel in steps and answers its buttons. `WhenCreated` hides the titles,
 * picture and button groups and starts `UpdateUI`, which shows the score, waits, and then reveals
 * the overtaken friends before `Setup` switches on the button group that fits. The friend list,
 * its best entry and the state are computed on first request and cached, so the moment of that
 * first call decides what the panel shows.
 */
#include "ui/celebration/BragCelebrationHandler.h"

#include <algorithm>

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/application/SafeArea.h"
#include "save/facades/PlayerSave.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

ENGINE_REGISTER(BragCelebrationHandler);

namespace {

// A label that is not assigned is passed over; y grows upwards, so lowering subtracts.
void MoveDown(const Ref<Label>& label, float units) {
    if (label) {
        Vec3 position = label->Node().LocalPosition();
        position.y -= units;
        label->Node().SetLocalPosition(position);
    }
}

void SetAlpha(const Ref<Label>& label, float alpha) {
    if (label) {
        label->SetAlpha(alpha);
    }
}

}  // namespace

void BragCelebrationHandler::Describe(TypeBuilder<BragCelebrationHandler>& type) {
    type.Base<Component>()
        .Field("_noFriendsStateGo", &BragCelebrationHandler::_noFriendsStateGo)
        .Field("_gcFriendsStateGo", &BragCelebrationHandler::_gcFriendsStateGo)
        .Field("_allFriendsStateGo", &BragCelebrationHandler::_allFriendsStateGo)
        .Field("_friendPicture", &BragCelebrationHandler::_friendPicture)
        .Field("_friendPictureTexture", &BragCelebrationHandler::_friendPictureTexture)
        .Field("_newHighScoreTopTitle", &BragCelebrationHandler::_newHighScoreTopTitle)
        .Field("_highScoreLabel", &BragCelebrationHandler::_highScoreLabel)
        .Field("_justBeatLabel", &BragCelebrationHandler::_justBeatLabel)
        .Field("_firstBeatenFriendLabel", &BragCelebrationHandler::_firstBeatenFriendLabel)
        .Field("_beatenFriendsLeftLabel", &BragCelebrationHandler::_beatenFriendsLeftLabel)
        .Field("_bragButtonTitle", &BragCelebrationHandler::_bragButtonTitle)
        .Field("_competeWithFriendsButtonTitle", &BragCelebrationHandler::_competeWithFriendsButtonTitle)
        .Field("_bragGo", &BragCelebrationHandler::_bragGo)
        .Handler("BragBtnClicked", &BragCelebrationHandler::BragBtnClicked)
        .Handler("LoginToFacebookBtnClicked", &BragCelebrationHandler::LoginToFacebookBtnClicked);
}

void BragCelebrationHandler::WhenCreated() {
    // The shift is relative to where the labels stand, so it must happen just once in the panel's
    // life.
    if (SafeArea::IsRestricted()) {
        const auto offset = static_cast<float>(SafeArea::OFFSET_TOP());
        MoveDown(_newHighScoreTopTitle, offset);
        MoveDown(_highScoreLabel, offset);
    }
    // The labels stay active but transparent until `UpdateUI` has given them their texts.
    SetAlpha(_newHighScoreTopTitle, 0);
    SetAlpha(_highScoreLabel, 0);
    SetAlpha(_justBeatLabel, 0);
    SetText(_competeWithFriendsButtonTitle, Strings::Get(StringID::BRAG_CELEBRATION_COMPETE_WITH_FRIENDS_BUTTON));
    SetText(_bragButtonTitle, Strings::Get(StringID::BRAG_CELEBRATION_BRAG_BUTTON));
    for (const Ref<SceneObject>& hidden : {_friendPicture, _noFriendsStateGo, _gcFriendsStateGo, _allFriendsStateGo}) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
    StartRoutine(UpdateUI());
    SocialManager::instance()->AddFacebookStateChangedHandler({this, &BragCelebrationHandler::OnFacebookStateChanged});
}

void BragCelebrationHandler::WhenDestroyed() {
    // The object and method must be the same pair that `WhenCreated` added.
    SocialManager::instance()->RemoveFacebookStateChangedHandler(
        {this, &BragCelebrationHandler::OnFacebookStateChanged});
}

void BragCelebrationHandler::OnFacebookStateChanged() {
    if (!SocialManager::instance()->facebookIsLoggedIn() || !_noFriendsStateGo) {
        return;
    }
    SetText(_competeWithFriendsButtonTitle, Strings::Get(StringID::FACEBOOK_ONLINE_SLIDEIN));
    // Inactive objects are included because the group stays hidden until `Setup`, and a log-in can
    // arrive before that.
    for (const Ref<Collider>& touch : _noFriendsStateGo->GetAll<Collider>(Reach::Subtree, Inactive::Include)) {
        touch->SetEnabled(false);
    }
}

const std::vector<Shared<Friend>>& BragCelebrationHandler::_surpassedFriends() {
    // The optional tells a list not yet computed from one that came out empty, so an empty result
    // is not worked out again.
    if (!__surpassedFriends) {
        std::vector<Shared<Friend>> surpassed;
        const int threshold = PlayerSave::bragScoreThreshold();
        const int highScore = PlayerSave::highScore();
        for (const Shared<Friend>& candidate : SocialManager::instance()->FriendsSortedByScore()) {
            // With a threshold of 1000 and a new high score of 1500, friends at 1000 and 1499
            // count, while one at 1500 is not beaten.
            if (candidate && candidate->score >= threshold && candidate->score < highScore) {
                surpassed.push_back(candidate);
            }
        }
        __surpassedFriends = std::move(surpassed);
    }
    return *__surpassedFriends;
}

Shared<Friend> BragCelebrationHandler::_bestSurpassedFriend() {
    // A null friend is a cached answer too: it means that nobody was overtaken.
    if (!__bestSurpassedFriend) {
        Shared<Friend> best;
        for (const Shared<Friend>& candidate : _surpassedFriends()) {
            // The first of equal scores keeps its place.
            if (!best || candidate->score > best->score) {
                best = candidate;
            }
        }
        __bestSurpassedFriend = best;
    }
    return *__bestSurpassedFriend;
}

BragCelebrationHandler::State BragCelebrationHandler::state() {
    if (_socialState == State::NotCalculated) {
        _socialState = CalculateState();
    }
    return _socialState;
}

BragCelebrationHandler::State BragCelebrationHandler::CalculateState() {
    const Ref<SocialManager> social = SocialManager::instance();
    State candidate = State::BeatenOnlySelf;
    // Facebook is asked first, so a player logged in to both services gets the state for all
    // friends.
    if (social->facebookIsLoggedIn()) {
        candidate = State::BeatenFriendsOnlineAll;
    } else if (social->gamecenterIsLoggedIn()) {
        candidate = State::BeatenFriendsOnlyGcOnline;
    }
    // Being logged in is not enough: with nobody overtaken the panel falls back to the player's
    // own score.
    return _bestSurpassedFriend() ? candidate : State::BeatenOnlySelf;
}

Routine BragCelebrationHandler::UpdateUI() {
    if (const Shared<Friend> best = _bestSurpassedFriend()) {
        SetText(_firstBeatenFriendLabel, best->name().value_or(""));
        // Requested before the wait, so the picture may arrive before or after its object is
        // shown; the callback just sets the texture.
        SocialManager::instance()->DownloadLargePictureForUser(
            best, Callback<Shared<Friend>, Ref<Texture>>{this, &BragCelebrationHandler::OnLargePictureDownloaded});
    }
    SetText(_newHighScoreTopTitle, Strings::Get(StringID::BRAG_CELEBRATION_NEW_HIGHSCORE));
    SetText(_highScoreLabel, std::to_string(PlayerSave::highScore()));
    SetAlpha(_newHighScoreTopTitle, 1);
    SetAlpha(_highScoreLabel, 1);
    // The state is not asked for until this wait is over, so a log-in during it can still change
    // the state, though the friend list above is already fixed.
    co_await Seconds(FRIENDS_DELAY_SECONDS);
    if (state() != State::BeatenOnlySelf) {
        SetText(_justBeatLabel, Strings::Get(StringID::BRAG_CELEBRATION_JUST_BEAT));
        SetAlpha(_justBeatLabel, 1);
        if (_friendPicture) {
            // A duration of zero sets the alpha in one step without waiting for a frame; the fade
            // below then starts from the alpha that it finds on the widgets.
            AnimateUISceneObjectAlpha(_friendPicture, 0, 0);
            _friendPicture->SetActive(true);
            AnimateUISceneObjectAlpha(_friendPicture, FRIEND_PICTURE_FADE_SECONDS, 1);
        }
        const int surpassed = static_cast<int>(_surpassedFriends().size());
        if (_beatenFriendsLeftLabel) {
            // One friend is named by the label above, so three overtaken friends read as two more,
            // and a single one hides this label.
            _beatenFriendsLeftLabel->Owner().SetActive(surpassed > 1);
            if (surpassed > 1) {
                _beatenFriendsLeftLabel->SetText(
                    Format(Strings::Get(StringID::BRAG_CELEBRATION_FRIENDS_BEAT_LEFT), surpassed - 1));
            }
        }
        if (_bragGo && !SocialManager::instance()->facebookDialogsSupported()) {
            _bragGo->SetActive(false);
        }
    }
    Setup();
}

void BragCelebrationHandler::Setup() {
    if (_friendPicture) {
        _friendPicture->SetActive(true);
    }
    switch (state()) {
        case State::BeatenFriendsOnlineAll:
            SetStateSceneObjectActive(_allFriendsStateGo);
            break;
        case State::BeatenFriendsOnlyGcOnline:
            SetStateSceneObjectActive(_gcFriendsStateGo);
            break;
        default:
            if (_friendPicture) {
                _friendPicture->SetActive(false);
            }
            SetStateSceneObjectActive(_noFriendsStateGo);
            break;
    }
}

// Switches every group off before one goes on, so two never show together; a null argument leaves
// all three off.
void BragCelebrationHandler::SetStateSceneObjectActive(Ref<SceneObject> stateObject) {
    for (const Ref<SceneObject>& group : {_noFriendsStateGo, _gcFriendsStateGo, _allFriendsStateGo}) {
        if (group) {
            group->SetActive(false);
        }
    }
    if (stateObject) {
        stateObject->SetActive(true);
    }
}

void BragCelebrationHandler::AnimateUISceneObjectAlpha(Ref<SceneObject> object, float duration, float targetAlpha) {
    if (!object) {
        return;
    }
    // The picture is still inactive when its alpha is first set to zero, so inactive widgets have
    // to be found as well.
    for (const Ref<Widget>& widget : object->GetAll<Widget>(Reach::Subtree, Inactive::Include)) {
        StartRoutine(AnimateWidgetAlpha(widget, duration, targetAlpha));
    }
}

Routine BragCelebrationHandler::AnimateWidgetAlpha(Ref<Widget> widget, float duration, float targetAlpha) {
    if (!widget) {
        co_return;
    }
    const float from = widget->Alpha();
    float fraction = 0;
    while (true) {
        // At a duration of 0.5 and frames of 0.02 the fraction grows by 0.04 a step and is done
        // after about 25. A duration of zero or less finishes at once and avoids the division.
        fraction = duration > 0 ? std::clamp(fraction + Time::Delta() / duration, 0.0f, 1.0f) : 1;
        // Checked again on each pass, since the widget can be destroyed while the routine waits
        // for the next frame.
        if (!widget) {
            co_return;
        }
        widget->SetAlpha(from + (targetAlpha - from) * fraction);
        if (fraction >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

void BragCelebrationHandler::OnLargePictureDownloaded(Shared<Friend> /*friendOf*/, Ref<Texture> picture) {
    if (_friendPictureTexture) {
        _friendPictureTexture->SetTexture(picture);
    }
}

void BragCelebrationHandler::BragBtnClicked() {
    if (!_surpassedFriends().empty()) {
        SocialManager::instance()->BragFacebook(_surpassedFriends());
    }
}

// The outcome comes back through `OnFacebookStateChanged`.
void BragCelebrationHandler::LoginToFacebookBtnClicked() {
    SocialManager::instance()->FacebookLogin();
}

}  // namespace zemlin
