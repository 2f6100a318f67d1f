#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Bytes.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Texture;
class Value;
}  // namespace engine

namespace zemlin {

class GameCenterRequest;
struct GameCenterGenerateIdentityVerificationSignatureRequest;
struct GameCenterLoadFriendsRequest;
struct GameCenterLoadPlayersRequest;
struct GameCenterLoadPhotoRequest;
struct GameCenterLoadLeaderboardRequest;
struct GameCenterReportScoreRequest;
struct GameCenterReportAchievementsRequest;
struct GameCenterLoadAchievementsRequest;
struct GameCenterLoadAchievementDescriptionsRequest;

/// The error codes of Game Center's authentication answers.
struct GameCenterErrorCode {
    static constexpr int UNKNOWN = 1;
    static constexpr int CANCELLED = 2;  ///< The player closed the login view.
    static constexpr int COMMUNICATIONS_FAILURE = 3;
    static constexpr int USER_DENIED = 4;
    static constexpr int INVALID_CREDENTIALS = 5;
    static constexpr int NOT_AUTHENTICATED = 6;
    static constexpr int AUTHENTICATION_IN_PROGRESS = 7;
    static constexpr int INVALID_PLAYER = 8;
    static constexpr int SCORE_NOT_SET = 9;
    static constexpr int PARENTAL_CONTROLS_BLOCKED = 10;
    static constexpr int PLAYER_STATUS_EXCEEDS_MAXIMUM_LENGTH = 11;
    static constexpr int PLAYER_STATUS_INVALID = 12;
    static constexpr int MATCH_REQUEST_INVALID = 13;
    static constexpr int UNDERAGE = 14;
    static constexpr int GAME_UNRECOGNIZED = 15;
    static constexpr int NOT_SUPPORTED = 16;
    static constexpr int INVALID_PARAMETER = 17;
};

/// Game Center, the iOS player accounts with their friends, photos, scores, leaderboards and achievements, and the
/// signature that proves the player to the backend. Calls go down to the native plug-in's entry points; answers come
/// back later as messages to this component, each carrying the ticket under which its handler waits in `Depository`.
///
/// Only iOS has it. Elsewhere every operation with a handler calls it at once with an error "... (not on iOS)", and
/// the others do nothing. On iOS before `Init` a handler is never called, so whoever waits must bound the wait.
/// Main thread only.
class GameCenterPlugin : public Component {
public:
    static void Describe(TypeBuilder<GameCenterPlugin>& type);

    /// The native side's library of entry points.
    static constexpr const char* NATIVE_LIBRARY = "libGameCenterPlugin";
    static constexpr char SEPARATION_CHAR = '|';                      ///< Between the fields of an answer.
    static constexpr const char* ESCAPED_SEPARATION_CHAR = "&#124;";  ///< A '|' inside a text field.
    static constexpr const char* LOG_PREFIX = "[GameCenterPlugin] ";

    /// None means success, for an error; for anything else, no result.
    using ErrorText = std::optional<std::string>;

    struct Player {
        std::string playerID;
        std::string alias;
        std::string displayName;
        bool isFriend = false;
    };

    struct LocalPlayer {
        std::optional<std::string> playerID;
        std::optional<std::string> alias;
        std::optional<std::string> displayName;
        bool underage = false;
        bool authenticated = false;
    };

    struct Score {
        std::string playerID;
        int rank = 0;
        std::int64_t value = 0;
        std::string formattedValue;
        DateTime date;  ///< UTC.
        std::uint64_t context = 0;
    };

    enum class PhotoSize { Small = 0, Normal = 1 };
    enum class ShowViewState { Default = -1, LeaderBoards = 0, Achievements = 1, Challenges = 2 };
    enum class LeaderboardTimeScope { Today = 0, Week = 1, AllTime = 2 };
    enum class LeaderboardPlayerScope { Global = 0, FriendsOnly = 1 };

    struct Leaderboard {
        std::string category;
        int rangeBegin = 0;
        int rangeCount = 0;
        LeaderboardPlayerScope playerScope = LeaderboardPlayerScope::Global;
        LeaderboardTimeScope timeScope = LeaderboardTimeScope::Today;
        Score localPlayerScore;
        std::vector<Score> scores;
        std::optional<std::string> groupIdentifier;
        std::uint32_t maxRange = 0;
        std::string title;
    };

    struct Achievement {
        std::string identifier;
        float percentComplete = 0;  ///< Percent.
        DateTime lastReportedDate;  ///< UTC.

        bool complete() const { return percentComplete >= 100; }
    };

    struct AchievementDescription {
        std::string identifier;
        std::string title;
        std::string unachievedDescription;
        std::string achievedDescription;
        int maximumPoints = 0;
        bool replayable = false;
        bool hidden = false;
        std::optional<std::string> groupIdentifier;
    };

    /// The signature answer, which comes as JSON.
    struct GenerateIdentityVerificationSignatureResult {
        int context = 0;  ///< The ticket.
        std::optional<std::string> publicKeyUrl;
        std::optional<std::string> signature;  ///< Base64.
        std::optional<std::string> salt;       ///< Base64.
        std::uint64_t timestamp = 0;
        ErrorText error;
    };

    using AuthenticateHandler = Callback<bool /*hasLoginView*/, int /*errorCode*/, const ErrorText&>;
    using GenerateIdentityVerificationSignatureCompletionHandler =
        Callback<const std::optional<std::string>& /*publicKeyUrl*/, const std::optional<Bytes>& /*signature*/,
                 const std::optional<Bytes>& /*salt*/, std::uint64_t /*timestamp*/, const ErrorText&>;
    using LoadFriendsCompletionHandler = Callback<const std::optional<std::vector<std::string>>&, const ErrorText&>;
    using LoadPlayersCompletionHandler = Callback<const std::optional<std::vector<Player>>&, const ErrorText&>;
    using LoadPhotoCompletionHandler = Callback<const std::string& /*playerID*/, Ref<Texture>, const ErrorText&>;
    using InternalLoadPhotoCompletionHandler = Callback<int /*imgWidth*/, int /*imgHeight*/, const ErrorText&>;
    using ViewDismissedHandler =
        Callback<ShowViewState, const std::optional<std::string>& /*leaderboardCategory*/, LeaderboardTimeScope>;
    using RequestCompleteHandler = Callback<const ErrorText&>;
    using LoadLeaderboardCompletionHandler = Callback<const std::optional<Leaderboard>&, const ErrorText&>;
    using LoadAchievementsCompletionHandler =
        Callback<const std::optional<std::vector<Achievement>>&, const ErrorText&>;
    using LoadAchievementDescriptionsCompletionHandler =
        Callback<const std::optional<std::vector<AchievementDescription>>&, const ErrorText&>;

    /// With every authentication answer, while it has handlers.
    static inline constinit Event<bool, int, const ErrorText&> authenticationEvent;

    static bool isSupported();
    static bool hasLoginView();
    static bool initialAuthenticationComplete();

    static void Init();
    static void ShowLoginView();
    static void GetLocalPlayer(LocalPlayer& player);
    static LocalPlayer GetLocalPlayer();
    static bool ArePhotosSupported();
    static void ShowView(ShowViewState viewState, const std::optional<std::string>& leaderboardCategory,
                         LeaderboardTimeScope leaderboardTimeScope, ViewDismissedHandler handler);

    static void GenerateIdentityVerificationSignature(GenerateIdentityVerificationSignatureCompletionHandler handler);
    static void LoadFriends(LoadFriendsCompletionHandler handler);
    static void LoadPlayers(const std::vector<std::string>& playerIDs, LoadPlayersCompletionHandler handler);
    /// The photo is scaled into a texture of the size asked for.
    static void LoadPhoto(const std::string& playerID, PhotoSize size, int textureWidth, int textureHeight,
                          LoadPhotoCompletionHandler handler);
    static void ReportScore(const std::string& category, std::int64_t scoreValue, std::uint64_t scoreContext,
                            RequestCompleteHandler handler);
    static void LoadLeaderboard(const std::string& category, LeaderboardPlayerScope playerScope,
                                LeaderboardTimeScope timeScope, int rangeBegin, int rangeCount,
                                LoadLeaderboardCompletionHandler handler);
    static void LoadLeaderboardForIDs(const std::string& category, const std::vector<std::string>& playerIDs,
                                      LeaderboardTimeScope timeScope, LoadLeaderboardCompletionHandler handler);
    static void ReportAchievement(const std::string& identifier, float percentComplete, bool showsCompletionBanner,
                                  RequestCompleteHandler handler);
    static void ReportAchievement(const Achievement& achievement, bool showsCompletionBanner,
                                  RequestCompleteHandler handler);
    static void ReportAchievements(const std::vector<Achievement>& achievements, bool showsCompletionBanner,
                                   RequestCompleteHandler handler);
    static void LoadAchievements(LoadAchievementsCompletionHandler handler);
    static void LoadAchievementDescriptions(LoadAchievementDescriptionsCompletionHandler handler);
    static void ResetAchievements(RequestCompleteHandler handler);

    // The same as routines on the shared runner, each ending when its request is done (GameCenterRequest.h). Elsewhere
    // than on iOS they end at once, with the error above.
    static RoutineHandle GenerateIdentityVerificationSignature(
        Shared<GameCenterGenerateIdentityVerificationSignatureRequest> request);
    static RoutineHandle LoadFriends(Shared<GameCenterLoadFriendsRequest> request);
    static RoutineHandle LoadPlayers(Shared<GameCenterLoadPlayersRequest> request);
    static RoutineHandle LoadPhoto(Shared<GameCenterLoadPhotoRequest> request);
    /// By the ids if the request has them, else by scope and range.
    static RoutineHandle LoadLeaderboard(Shared<GameCenterLoadLeaderboardRequest> request);
    static RoutineHandle ReportScore(Shared<GameCenterReportScoreRequest> request);
    static RoutineHandle ReportAchievements(Shared<GameCenterReportAchievementsRequest> request);
    static RoutineHandle LoadAchievements(Shared<GameCenterLoadAchievementsRequest> request);
    static RoutineHandle LoadAchievementDescriptions(Shared<GameCenterLoadAchievementDescriptionsRequest> request);
    static RoutineHandle ResetAchievements(Shared<GameCenterRequest> request);

    // Where they are told apart from the others.
    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);

private:
    void OnGameCenterAuthenticationEvent(const std::string& text);
    void OnGameCenterViewDismissed(const std::string& text);
    void OnGameCenterGenerateIdentityVerificationSignatureComplete(const std::string& text);
    void OnGameCenterLoadFriendsComplete(const std::string& text);
    void OnGameCenterLoadPlayersComplete(const std::string& text);
    void OnGameCenterLoadAchievementsComplete(const std::string& text);
    void OnGameCenterLoadAchievementDescriptionsComplete(const std::string& text);
    void OnGameCenterLoadLeaderboardComplete(const std::string& text);
    void OnGameCenterLoadPhotoComplete(const std::string& text);
    void OnGameCenterRequestComplete(const std::string& text);

    bool _hasLoginView = false;
    bool _initialAuthenticationComplete = false;
    ViewDismissedHandler _viewDismissedHandler;
};

}  // namespace zemlin
