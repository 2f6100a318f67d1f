#pragma once

#include "net/signin/gamecenter/GameCenterPlugin.h"

namespace zemlin {

/// A call of `GameCenterPlugin` that a routine can wait for. The caller fills it in, starts it through the plug-in,
/// waits for the routine and then reads it. It may be started again; each start overwrites what an answer in time
/// brings, and nothing else.
class GameCenterRequest {
public:
    virtual ~GameCenterRequest() = default;

    float timeout = 0;  ///< Seconds of real time, after which the routine gives up. 0 or less waits for ever.
    bool didTimeout = false;
    bool isDone = false;  ///< Answered, or given up.
    GameCenterPlugin::ErrorText error;
};

struct GameCenterGenerateIdentityVerificationSignatureRequest : GameCenterRequest {
    std::optional<std::string> publicKeyUrl;
    std::optional<Bytes> signature;
    std::optional<Bytes> salt;
    std::uint64_t timestamp = 0;
};

struct GameCenterLoadFriendsRequest : GameCenterRequest {
    std::optional<std::vector<std::string>> result;  ///< Player ids.
};

struct GameCenterLoadPlayersRequest : GameCenterRequest {
    std::vector<std::string> playerIDs;
    std::optional<std::vector<GameCenterPlugin::Player>> result;
};

struct GameCenterLoadPhotoRequest : GameCenterRequest {
    std::string playerID;
    GameCenterPlugin::PhotoSize size = GameCenterPlugin::PhotoSize::Small;
    int textureWidth = 0;
    int textureHeight = 0;
    Ref<Texture> result;
};

struct GameCenterLoadLeaderboardRequest : GameCenterRequest {
    std::string category;
    GameCenterPlugin::LeaderboardTimeScope timeScope = GameCenterPlugin::LeaderboardTimeScope::Today;
    GameCenterPlugin::LeaderboardPlayerScope playerScope = GameCenterPlugin::LeaderboardPlayerScope::Global;
    int rangeBegin = 0;
    int rangeCount = 0;
    /// With ids, only their scores are asked for, and the scope and range don't count.
    std::optional<std::vector<std::string>> playerIDs;
    std::optional<GameCenterPlugin::Leaderboard> result;
};

struct GameCenterReportScoreRequest : GameCenterRequest {
    std::string category;
    std::int64_t scoreValue = 0;
    std::uint64_t scoreContext = 0;
};

struct GameCenterReportAchievementsRequest : GameCenterRequest {
    GameCenterReportAchievementsRequest(std::vector<GameCenterPlugin::Achievement> achievementList, bool showsBanner);
    GameCenterReportAchievementsRequest(GameCenterPlugin::Achievement achievement, bool showsBanner);
    GameCenterReportAchievementsRequest(std::string identifier, float percentComplete, bool showsBanner);

    std::vector<GameCenterPlugin::Achievement> achievements;
    bool showsCompletionBanner = false;
};

struct GameCenterLoadAchievementsRequest : GameCenterRequest {
    std::optional<std::vector<GameCenterPlugin::Achievement>> result;
};

struct GameCenterLoadAchievementDescriptionsRequest : GameCenterRequest {
    std::optional<std::vector<GameCenterPlugin::AchievementDescription>> result;
};

}  // namespace zemlin
