/*
 * Drives a panel that shows one score to beat at a time and counts down the points still missing.
 * A run start or a change of the setting builds a list sorted from highest to lowest, and
 * SetNewChallenger picks a target from it or from the player's own scores. ShowTarget then writes
 * that target to the panel and sets the threshold that EachFrame compares with the run's score.
 * Going past the threshold only sends the panel out; the next target is picked in
 * FinishedAnimatingOut. The inserted and passed flags carry the state of the player's own scores
 * between these steps, and NewGame clears them.
 */
#include "ui/social/challengers/FriendGhostHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/options/Settings.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "meta/missions/MissionsManager.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/IPlayer.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunRoot.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/social/challengers/FriendGhostHelper.h"

namespace zemlin {

ENGINE_REGISTER(FriendGhostHandler);

using AnimatingState = FriendGhostHelper::AnimatingState;

void FriendGhostHandler::Describe(TypeBuilder<FriendGhostHandler>& type) {
    type.Base<Component>()
        .Field("helper", &FriendGhostHandler::helper)
        .Field("dummyImage", &FriendGhostHandler::dummyImage)
        .Field("localPlayerColor", &FriendGhostHandler::localPlayerColor)
        .Field("friendColor", &FriendGhostHandler::friendColor)
        .Field("topRunHighscoreTitleColor", &FriendGhostHandler::topRunHighscoreTitleColor)
        .Field("normalHighScoreTitleColor", &FriendGhostHandler::normalHighScoreTitleColor);
}

// Subscribes first and then starts a run directly, since a game start raised before this object
// existed could not have reached it.
void FriendGhostHandler::WhenCreated() {
    Init();
    NewGame();
}

// Can be called more than once: the flag keeps the handlers from being added twice, which would
// run NewGame twice for one game start.
void FriendGhostHandler::Init() {
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    Game::OnGameStarted.Add({this, &FriendGhostHandler::NewGame});
    Settings::onTopRunChallengerSettingChanged().Add({this, &FriendGhostHandler::RefreshListOnSettingsChanged});
}

// Removes the same pairs of object and method that Init added, so the static events don't keep
// calls into a destroyed object.
void FriendGhostHandler::WhenDestroyed() {
    if (!_subscribed) {
        return;
    }
    Game::OnGameStarted.Remove({this, &FriendGhostHandler::NewGame});
    Settings::onTopRunChallengerSettingChanged().Remove({this, &FriendGhostHandler::RefreshListOnSettingsChanged});
}

int FriendGhostHandler::RunScore() {
    return GameStats::Instance().Score();
}

// The order matters. The statistics are reset before any RunScore call, so targets are chosen
// against the new run's score, and the tournament score is read before the list is built, because
// GetTopRunPlayers filters by it.
void FriendGhostHandler::NewGame() {
    _localHighestScore = PlayerSave::highScore();
    _localUserHighscoreInserted = false;
    _localUserTopRunInserted = false;
    _passedLocalHighScore = false;
    _passedLocalTopRunScore = false;
    _gameRunning = true;
    _currentThreshold = 0;
    GameStats::Instance().ResetGame();
    if (helper) {
        helper->GameOver();
    }
    if (const Shared<IManager> manager = TopRunRoot::manager()) {
        _localTopRunScore = manager->score();
    }
    if (!OnboardingSave::isTutorialCompleted()) {
        return;  // The panel stays away for the whole run.
    }
    BuildCandidateList();
    _currentChallengerIndex = getNextChallengerWithHigherScoreIndex(challengersDescending, RunScore());
    if (helper) {
        helper->NewGame();
    }
    SetNewChallenger();
    SlideInUnlessNoneLeft();
}

// Uses the value that the event hands over instead of reading the setting again. Clearing the
// inserted flags lets the player's own scores be offered again in the middle of a run; those
// already reached stay out, because the insert methods compare them with the run's score.
void FriendGhostHandler::RefreshListOnSettingsChanged(bool showTopRunChallengers) {
    _localUserHighscoreInserted = false;
    _localUserTopRunInserted = false;
    if (helper) {
        helper->Reset();
    }
    if (showTopRunChallengers && IsTopRunTournamentRunning()) {
        challengersDescending = GetCombinedAndSortedChallengers(GetFriends(), GetTopRunPlayers());
    } else {
        challengersDescending = GetSortedFriends();
    }
    SetNewChallenger();
    SlideInUnlessNoneLeft();
}

void FriendGhostHandler::BuildCandidateList() {
    if (Settings::optionTopRunChallengers() && IsTopRunTournamentRunning()) {
        challengersDescending = GetCombinedAndSortedChallengers(GetFriends(), GetTopRunPlayers());
    } else {
        challengersDescending = GetSortedFriends();
    }
}

void FriendGhostHandler::SlideInUnlessNoneLeft() {
    if (helper && !helper->noFriendsLeftToGhost()) {
        helper->AnimateIn();
    }
}

// Not a plain query: it also refreshes _tournamentManager, which is why it can't be const. No
// manager, no tournament, or one that has a result or is finished all count as not running.
bool FriendGhostHandler::IsTopRunTournamentRunning() {
    _tournamentManager = TopRunRoot::manager();
    if (!_tournamentManager) {
        return false;
    }
    const Shared<ITournament> tournament = _tournamentManager->tournament();
    return tournament && !tournament->hasResult() && !tournament->isFinished();
}

// Gives an empty list when there is no social manager. A friend without a profile keeps an empty
// picture, which ShowTarget replaces with dummyImage. Unlike GetTopRunPlayers, it keeps friends
// whose scores the player has already beaten.
std::vector<Challenger> FriendGhostHandler::GetFriends() const {
    std::vector<Challenger> challengers;
    const Ref<SocialManager> social = SocialManager::instance();
    if (!social) {
        return challengers;
    }
    for (const Shared<Friend>& each : social->FriendsSortedByScore()) {
        Challenger challenger;
        challenger.ChallengerType = Challenger::ChallengerTypes::friend_;
        challenger.Score = each->score;
        if (each->fbProfile) {
            challenger.ProfilePicture = each->fbProfile->image;
        }
        challengers.push_back(challenger);
    }
    return challengers;
}

std::vector<Challenger> FriendGhostHandler::GetTopRunPlayers() const {
    std::vector<Challenger> challengers;
    const Shared<IManager> manager = TopRunRoot::manager();
    const Shared<ITournament> tournament = manager ? manager->tournament() : Shared<ITournament>();
    if (!tournament) {
        return challengers;
    }
    // A rank can hold several players, so both loops are needed to reach everyone.
    for (int rank = 0; rank < tournament->rankCount(); ++rank) {
        for (const Shared<IPlayer>& player : tournament->GetPlayersForRank(rank)) {
            if (player->score() <= _localTopRunScore) {
                continue;  // Already beaten in this tournament.
            }
            Challenger challenger;
            challenger.ChallengerType = Challenger::ChallengerTypes::topRunPlayer;
            challenger.Score = player->score();
            if (player->facebookProfile()) {
                challenger.ProfilePicture = player->facebookProfile()->image;
            }
            challenger.IsBothTopRunAndFacebookFriend = player->isFriend();
            challengers.push_back(challenger);
        }
    }
    return challengers;
}

namespace {

// The comparison must stay strict, as the standard sort requires. Being stable, the sort keeps
// equal scores in the order they came in.
void SortDescending(std::vector<Challenger>& challengers) {
    std::stable_sort(challengers.begin(), challengers.end(),
                     [](const Challenger& a, const Challenger& b) { return a.Score > b.Score; });
}

}  // namespace

std::vector<Challenger> FriendGhostHandler::GetSortedFriends() const {
    std::vector<Challenger> friends = GetFriends();
    SortDescending(friends);
    return friends;
}

// Takes both lists by value, so the caller's lists stay as they are. Nothing is merged: someone
// who is both a friend and a tournament player can appear twice, once with each score. On equal
// scores friends stand before tournament players, so the lookup from the back meets the tournament
// player first.
std::vector<Challenger> FriendGhostHandler::GetCombinedAndSortedChallengers(std::vector<Challenger> friends,
                                                                            std::vector<Challenger> topRunPlayers) {
    friends.insert(friends.end(), topRunPlayers.begin(), topRunPlayers.end());
    SortDescending(friends);
    return friends;
}

int FriendGhostHandler::getNextChallengerWithHigherScoreIndex(const std::optional<std::vector<Challenger>>& sorted,
                                                              int currentScore) {
    if (!sorted) {
        return -1;
    }
    // Walks from the lowest score up and stops at the first one above the run's. With 900, 500,
    // 300 and a run score of 300, index 2 fails because 300 is not above 300, and index 1 is
    // returned. An empty list skips the loop and gives -1.
    for (int index = static_cast<int>(sorted->size()) - 1; index >= 0; --index) {
        if ((*sorted)[index].Score > currentScore) {
            return index;
        }
    }
    return -1;
}

// Looks the target up afresh from the present score instead of stepping to the next index, so
// targets overtaken in the meantime are skipped. With 900, 500, 300 and a score that has reached
// 520 while the panel slid out after 300, the next target is 900.
void FriendGhostHandler::SetNewChallenger() {
    if (!_gameRunning) {
        return;
    }
    _insertedAnyUser = false;
    const int score = RunScore();
    // A list that was built but is empty still counts as present here and takes this branch; the
    // last two branches are for when no list has been built at all.
    if (challengersDescending || _currentChallengerIndex != -1) {
        _currentChallengerIndex = getNextChallengerWithHigherScoreIndex(challengersDescending, score);
        if (_currentChallengerIndex == -1) {
            if (score < _localHighestScore) {
                _insertedAnyUser = InsertLocalUserTopRun() || InsertLocalUserHighScore();
            }
        } else {
            // Kept as a copy, so EachFrame can go on reading it whatever happens to the list. It
            // is set even when one of the player's own scores is shown first.
            currentChallenger = (*challengersDescending)[_currentChallengerIndex];
            if (_localTopRunScore < currentChallenger->Score) {
                // Each insert method both tests and shows its target, and the `||` stops at the
                // first that succeeds, so the order is the priority. With an own tournament score
                // of 300, a challenger at 500 and a run at 0, the 300 is shown first; once it is
                // passed, its insert refuses and the 500 follows.
                _insertedAnyUser = InsertLocalUserTopRun() || InsertChallenger();
            } else if (_localHighestScore < currentChallenger->Score) {
                _insertedAnyUser = InsertLocalUserHighScore() || InsertChallenger();
            } else {
                _insertedAnyUser = InsertChallenger();
            }
        }
    } else if (!_localUserTopRunInserted) {
        _insertedAnyUser = InsertLocalUserTopRun();
    } else if (!_localUserHighscoreInserted) {
        _insertedAnyUser = InsertLocalUserHighScore();
    }
    if (!helper) {
        return;
    }
    if (_insertedAnyUser) {
        SlideInUnlessNoneLeft();
    } else {
        helper->NoFriendsLeft();
    }
}

// Shows the player's own tournament score at most once until the flag is cleared, and only while
// the run is still below it. A false return changes nothing on the panel, so the caller can try
// another target.
bool FriendGhostHandler::InsertLocalUserTopRun() {
    if (!IsTopRunTournamentRunning() || RunScore() >= _localTopRunScore || _localUserTopRunInserted) {
        return false;
    }
    const Ref<SocialManager> social = SocialManager::instance();
    ShowTarget(social ? social->localUserImage() : Ref<Texture>(), _localTopRunScore, localPlayerColor,
               StringID::INGAME_UI_TOPRUN, topRunHighscoreTitleColor, false);
    _localUserTopRunInserted = true;
    return true;
}

bool FriendGhostHandler::InsertLocalUserHighScore() {
    if (RunScore() >= _localHighestScore || _localUserHighscoreInserted) {
        return false;
    }
    const Ref<SocialManager> social = SocialManager::instance();
    ShowTarget(social ? social->localUserImage() : Ref<Texture>(), _localHighestScore, localPlayerColor,
               StringID::INGAME_UI_HIGHSCORE, normalHighScoreTitleColor, false);
    _localUserHighscoreInserted = true;
    return true;
}

// Checks the index against the list before reading it, since the two are separate fields. A score
// that is already reached is refused, which leaves the panel as it was.
bool FriendGhostHandler::InsertChallenger() {
    if (!challengersDescending || _currentChallengerIndex < 0 ||
        _currentChallengerIndex >= static_cast<int>(challengersDescending->size())) {
        return false;
    }
    const Challenger& challenger = (*challengersDescending)[_currentChallengerIndex];
    if (RunScore() >= challenger.Score) {
        return false;
    }
    switch (challenger.ChallengerType) {
        case Challenger::ChallengerTypes::friend_:
            ShowTarget(challenger.ProfilePicture, challenger.Score, friendColor, StringID::INGAME_UI_HIGHSCORE,
                       normalHighScoreTitleColor, false);
            MissionsManager::Instance().PlayerDidThis(MissionTarget::BeatFriends, 1);
            break;
        case Challenger::ChallengerTypes::debugFriend:
            ShowTarget({}, challenger.Score, friendColor, StringID::INGAME_UI_HIGHSCORE, normalHighScoreTitleColor,
                       false);
            break;
        case Challenger::ChallengerTypes::topRunPlayer:
            ShowTarget(challenger.ProfilePicture, challenger.Score, friendColor, StringID::INGAME_UI_TOPRUN,
                       topRunHighscoreTitleColor,
                       challenger.ProfilePicture && !challenger.IsBothTopRunAndFacebookFriend);
            break;
    }
    return true;
}

void FriendGhostHandler::ShowTarget(const Ref<Texture>& image, int score, Color scoreColor, const char* titleKey,
                                    Color titleColor, bool showIcon) {
    // Set before the check for a helper, so the threshold follows the target even without a panel.
    _currentThreshold = score;
    if (!helper) {
        return;
    }
    if (helper->picture) {
        helper->picture->SetTexture(image ? image : dummyImage);
    }
    if (helper->points) {
        helper->points->SetColor(scoreColor);
    }
    // Shows the full score at first; EachFrame replaces it with the gap once the panel is in a
    // state where it counts down.
    ShowNumber(score);
    if (helper->scoreType) {
        helper->scoreType->SetText(Strings::Get(titleKey));
        helper->scoreType->SetColor(titleColor);
    }
    if (helper->competitorIcon) {
        helper->competitorIcon->SetEnabled(showIcon);
    }
}

void FriendGhostHandler::ShowNumber(int value) {
    if (!helper || !helper->points) {
        return;
    }
    const std::string text = std::to_string(value);
    helper->points->SetText(text);
    // The background is measured again only when the number of digits changes: 1000 to 999 resizes
    // it, 996 to 995 does not. The count starts at 0, so the first number shown always leads to a
    // resize.
    if (static_cast<int>(text.size()) != _numberOfCharactersInScore) {
        _numberOfCharactersInScore = static_cast<int>(text.size());
        ScaleHelperBackground();
    }
}

void FriendGhostHandler::PassThreshold() {
    if (helper && helper->gameRunning()) {
        helper->AnimateOut();
    }
}

void FriendGhostHandler::FinishedAnimatingOut() {
    if (_gameRunning) {
        SetNewChallenger();
    }
}

// Must run after the new text is set, because it measures that text. With the label at x = -20 and
// a printed width of 90, the reach is 3 * 20 + 90 = 150; the default width is used instead if it
// is larger.
void FriendGhostHandler::ScaleHelperBackground() {
    if (!helper || !helper->background || !helper->points) {
        return;
    }
    // The printed size, since a label that sizes itself to its text does so only when next drawn.
    const float reach = 3 * std::abs(helper->points->Node().LocalPosition().x) + helper->points->PrintedSize().x;
    helper->background->SetWidth(std::max(helper->defaultBackgroundWidth(), static_cast<int>(std::lround(reach))));
}

void FriendGhostHandler::EachFrame() {
    if (!helper || helper->noFriendsLeftToGhost() || !OnboardingSave::isTutorialCompleted()) {
        return;
    }
    const AnimatingState state = helper->currentAnimationState();
    // In these states the number is left alone, so the panel keeps its last text while it leaves.
    if (state == AnimatingState::_notset || state == AnimatingState::OffScreen ||
        state == AnimatingState::AnimatingOut) {
        return;
    }
    const int score = RunScore();
    // Passing takes a score strictly above the threshold: with a threshold of 500, a score of 500
    // leaves the panel in place and 501 sends it out.
    if (state == AnimatingState::OnScreen && score > _currentThreshold) {
        if (helper->points) {
            // Written straight to the label and not through ShowNumber, so the background keeps
            // its width as the panel leaves. The stored digit count still matches that width,
            // which keeps the next ShowNumber correct.
            helper->points->SetText("0");
        }
        PassThreshold();
        return;
    }
    if (!_insertedAnyUser) {
        return;
    }
    std::optional<int> gap;
    // The player's own scores are checked before currentChallenger, which may already hold the
    // target that comes after them. With a high score of 1200 and a run at 1150 the gap is 50. At
    // 1201 it is -1: the flag is set, no number is written in this frame, and later frames go on
    // to the other branches.
    if (_localUserHighscoreInserted && !_passedLocalHighScore) {
        gap = CalculateGapToFriendsScore(_localHighestScore, score);
        if (*gap < 0) {
            _passedLocalHighScore = true;
            gap.reset();
        }
    } else if (_localUserTopRunInserted && !_passedLocalTopRunScore) {
        gap = CalculateGapToFriendsScore(_localTopRunScore, score);
        if (*gap < 0) {
            _passedLocalTopRunScore = true;
            gap.reset();
        }
    } else if (challengersDescending && _currentChallengerIndex != -1 && currentChallenger) {
        const int toFriend = CalculateGapToFriendsScore(currentChallenger->Score, score);
        // A gap of 0 is not written here, so the last positive number stays until the pass sets
        // "0"; the branches for the player's own scores do write a 0.
        if (toFriend > 0) {
            gap = toFriend;
        }
    }
    if (gap) {
        ShowNumber(*gap);
    }
}

}  // namespace zemlin
