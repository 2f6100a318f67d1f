#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/social/challengers/Challenger.h"

namespace engine {
class Texture;
}  // namespace engine

namespace zemlin {

class FriendGhostHelper;
class IManager;

/// Chooses the next score to beat during a run: the lowest score above the run's among the friends and, when the
/// player wants them and a tournament runs, its players; the player's own tournament score and high score come in
/// between. It counts the points still missing down on the panel of its `FriendGhostHelper`, and sends the panel
/// out and the next target in as each is passed. The list is made once a run, when the run starts.
class FriendGhostHandler : public Component {
public:
    static void Describe(TypeBuilder<FriendGhostHandler>& type);

    void Init();
    void NewGame();
    void RefreshListOnSettingsChanged(bool showTopRunChallengers);
    void SetNewChallenger();
    void PassThreshold();
    void FinishedAnimatingOut();
    void ScaleHelperBackground();

    bool IsTopRunTournamentRunning();
    std::vector<Challenger> GetFriends() const;
    std::vector<Challenger> GetTopRunPlayers() const;
    std::vector<Challenger> GetSortedFriends() const;
    static std::vector<Challenger> GetCombinedAndSortedChallengers(std::vector<Challenger> friends,
                                                                   std::vector<Challenger> topRunPlayers);
    /// The lowest score above `currentScore` in a list sorted from highest to lowest; -1 for none.
    static int getNextChallengerWithHigherScoreIndex(const std::optional<std::vector<Challenger>>& sorted,
                                                     int currentScore);
    static int CalculateGapToFriendsScore(int target, int current) { return target - current; }

    int currentThreshold() const { return _currentThreshold; }
    bool gameRunning() const { return _gameRunning; }

    Ref<FriendGhostHelper> helper;
    Ref<Texture> dummyImage;  ///< For a target without a picture.

    std::optional<std::vector<Challenger>> challengersDescending;
    std::optional<Challenger> currentChallenger;

    Color localPlayerColor{1, 0.85882354f, 0, 1};
    Color friendColor{1, 1, 1, 1};
    Color topRunHighscoreTitleColor{1, 1, 1, 1};
    Color normalHighScoreTitleColor{1, 0.85882354f, 0, 1};

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    static int RunScore();
    void BuildCandidateList();
    bool InsertLocalUserTopRun();
    bool InsertLocalUserHighScore();
    bool InsertChallenger();
    void ShowTarget(const Ref<Texture>& image, int score, Color scoreColor, const char* titleKey, Color titleColor,
                    bool showIcon);
    void SlideInUnlessNoneLeft();
    void ShowNumber(int value);

    Shared<IManager> _tournamentManager;
    int _currentChallengerIndex = -1;
    bool _localUserHighscoreInserted = false;
    bool _localUserTopRunInserted = false;
    bool _insertedAnyUser = false;
    bool _passedLocalHighScore = false;
    bool _passedLocalTopRunScore = false;
    bool _gameRunning = false;
    int _currentThreshold = 0;
    int _localHighestScore = 0;
    int _localTopRunScore = 0;
    int _numberOfCharactersInScore = 0;
    bool _subscribed = false;
};

}  // namespace zemlin
