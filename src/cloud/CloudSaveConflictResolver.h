#pragma once

#include <vector>

#include "cloud/storage/CloudConflict.h"

namespace zemlin {

/// The copy that a conflict's resolver recommends keeping.
ENGINE_ENUM(CloudSaveRecommendation, None = 0, Mine = 1, Theirs = 2);

ENGINE_ENUM(CloudSaveComparisonElement, Multiplier = 0, Highscore = 1, Keys = 2, Upgrades = 3, Awards = 4,
            Characters = 5, Boards = 6, Outfits = 7, BoardThemes = 8, LastModifiedTime = 9, DeviceSource = 10);

/// One figure of both saves, as the conflict popups compare them.
struct CloudSaveComparisonRow {
    /// Compared as whole numbers.
    static CloudSaveComparisonRow Of(CloudSaveComparisonElement id, std::int32_t local, std::int32_t online);
    static CloudSaveComparisonRow Of(CloudSaveComparisonElement id, float local, float online);

    CloudSaveComparisonElement id = CloudSaveComparisonElement::Multiplier;
    // Doubles, so that a count above 16,777,216 (a long player's high score) shows as it is, not rounded as a float.
    double localValue = 0;
    double onlineValue = 0;
    bool isLocalImprovement = false;   ///< The device's is greater.
    bool isOnlineImprovement = false;  ///< The cloud's is greater.
};

/// Holds the open conflict of the cloud save with a summary of each side, recommends one, and settles it alone when one
/// side is at least as good in every counted respect. The popups let the player settle the rest.
class CloudSaveConflictResolver : public Object {
public:
    using Recommendation = CloudSaveRecommendation;

    /// The summary of one save, read from the user data that travels with it.
    struct UserData {
        static constexpr const char* MULTIPLIER_KEY = "multiplier";
        static constexpr const char* HIGHSCORE_KEY = "highscore";
        static constexpr const char* KEYS_KEY = "keys";
        static constexpr const char* UPGRADES_KEY = "upgrades";
        static constexpr const char* AWARDS_KEY = "awards";
        static constexpr const char* CHARACTERS_KEY = "characters";
        static constexpr const char* BOARD_KEY = "board";
        static constexpr const char* OUTFITS_KEY = "outfits";
        static constexpr const char* BOARDTHEMES_KEY = "boardThemes";

        /// All zero without user data; a missing key reads as 0. Throws `FormatError` for a value that is no number.
        static UserData From(const Shared<ICloudUserData>& userData);

        /// At least as much of every whole-number figure. The awards do not count.
        bool StrictlyBetterThan(const UserData& other) const;
        /// More only of what can be spent, keys, and as much of everything else: the other side may have spent them
        /// on what the summary does not count.
        bool LeadsOnlyInSpendable(const UserData& other) const;
        std::string AsString() const;

        std::int32_t multiplier = 0;
        std::int32_t highScore = 0;
        std::int32_t keys = 0;
        std::int32_t upgradeTiers = 0;
        float awardsPercentage = 0;
        std::int32_t characters = 0;
        std::int32_t boards = 0;
        std::int32_t outfits = 0;
        std::int32_t boardThemes = 0;
    };

    /// Above this the device's save is recommended, below its negative the cloud's.
    static constexpr float RECOMMENDATION_THRESHOLD = 2;

    static float Evaluate(float local, float cloud, float factor) { return local * factor - cloud * factor; }

    CloudSaveConflictResolver(Shared<ICloudConflict> conflict, bool shouldAttemptAutoResolution);

    Recommendation recommendation() const;
    float recommendationEvaluation() const { return _recommendationEvaluation; }
    CloudConflictResolution resolution() const { return _conflict->resolveMethod(); }
    /// The earliest date when the copy has none.
    DateTime lastModifiedMine() const;
    DateTime lastModifiedTheirs() const;
    std::optional<std::string> sourceMine() const { return _conflict->mine()->sourceDescription(); }
    std::optional<std::string> sourceTheirs() const { return _conflict->theirs()->sourceDescription(); }
    const UserData& localData() const { return _localData; }
    const UserData& cloudData() const { return _cloudData; }

    /// Takes the device's summary from the game as it is now.
    void RefreshLocalUserData();
    void ResolveToMine();
    void ResolveToTheirs();
    std::vector<CloudSaveComparisonRow> GetComparisonRows() const;

private:
    void ComputeRecommendation();
    void TryAutoResolve();

    Shared<ICloudConflict> _conflict;
    UserData _localData;
    UserData _cloudData;
    float _recommendationEvaluation = 0;
};

}  // namespace zemlin
