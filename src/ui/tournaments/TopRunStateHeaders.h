#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class ITournament;
class Layout;
class TopRunOnlineScreen;

/// Above the list while a tournament is known: the week on the left and, on the right, the time left, a note that
/// the result is awaited, or when the next tournament starts. It turns from running to ended by itself.
class TopRunNormalStateHelper : public Component {
public:
    ENGINE_NESTED_ENUM(NormalStateType, Ongoing = 0, WaitingForResults = 1, Over = 2);

    static void Describe(TypeBuilder<TopRunNormalStateHelper>& type);

    static constexpr const char* ZERO_CLOCK = "00:00:00";
    /// Further away than this, the next tournament is only "soon".
    static constexpr int HOURS_THRESHOLD = 100;
    /// The days in the header's light blue, then their word.
    static constexpr const char* DAYS_LEFT_FORMAT = "[B6CCE0]{0}[-] {1}";

    void InitNormalState();
    NormalStateType currentState() const { return _currentState; }
    void SetCurrentState(NormalStateType state) { _currentState = state; }

    static std::string GetDaysLeft(DateTime end);
    static std::string GetDaysPostfix(DateTime end);
    static bool HasNextTournamentStarted(DateTime start);
    static std::string GetTimeToNextTournament(DateTime start);
    /// Hours counted beyond a day: "49:05:00".
    static std::string GetTimeLeftFormatted(Duration span);

private:
    void EachFrame() override;

    void SetOngoingState(const ITournament& tournament);
    void SetWaitingForResultsState(const ITournament& tournament);
    void SetOverState(const ITournament& tournament);

    Ref<Sprite> _background;
    Ref<Label> _leftLabel;
    Ref<Label> _rightLabel;
    Shared<ITournament> _currentTournament;
    NormalStateType _currentState = NormalStateType::Ongoing;
};

/// Above the list while no tournament is known: a connecting note, or a connection problem with a button to try again.
class TopRunOfflineStateHelper : public Component {
public:
    ENGINE_NESTED_ENUM(OfflineState, TryAgain = 0, Loading = 1);

    static void Describe(TypeBuilder<TopRunOfflineStateHelper>& type);

    void SetState(OfflineState state, Ref<TopRunOnlineScreen> screen = nullptr);
    void OnClick();

private:
    void SetTryAgainState();
    void SetLoadingState();
    void EnableLoadingOverlay();

    Ref<SceneObject> _tryAgainState;
    Ref<SceneObject> _loadingState;
    Ref<Label> _tryAgainDescriptionLabel;
    Ref<Label> _tryAgainButtonLabel;
    Ref<Label> _loadingLabel;
    Ref<Layout> _tryAgainLayout;
    Ref<Layout> _loadingLayout;
    Ref<TopRunOnlineScreen> _topRunOnlineScreen;
};

/// In the results state: the finished week, and a button that collects its result.
class TopRunResultsButton : public Component {
public:
    static void Describe(TypeBuilder<TopRunResultsButton>& type);

    void OnClick();
    void SetBeatTopRunFriendsAwardProgression();

private:
    void WhenEnabled() override;
    void SetLabels();

    Ref<Label> _weekLabel;
    Ref<Label> _finishedLabel;
    Ref<Label> _buttonLabel;
};

}  // namespace zemlin
