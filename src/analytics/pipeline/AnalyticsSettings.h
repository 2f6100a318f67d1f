#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Configuration.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Bytes.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How the game's own analytics runs: whether it is on, who is in the uploaded sample, where and how often it
/// uploads, and how much it may keep. The online settings replace the first few at each download.
struct AnalyticsSettings {
    static void Describe(TypeBuilder<AnalyticsSettings>& type);

    static constexpr bool DefaultEnabled = false;
    static constexpr bool DefaultFlushEnabled = true;
    static constexpr float DefaultSamplingThreshold = 0;
    /// The largest share of players that the online settings may put in the sample.
    static constexpr float MaxLiveSamplingThreshold = 0.1f;
    static constexpr std::int32_t DefaultMaxGamesWithoutFlush = 10;
    static constexpr std::int32_t DefaultGamesInSessionBeforeFirstFlush = 1;
    /// Either rule of flushing after games is off with this.
    static constexpr std::int32_t UndefinedMaxGamesWithoutFlush = -1;
    static constexpr std::int32_t UndefinedGamesInSessionBeforeFirstFlush = -1;
    static constexpr const char* DefaultApplicationID = "zemlintrek";
    static constexpr const char* DefaultApiVersion = "4.0";
    /// Seconds. A shorter one gives up on slow networks, and the chunk waits for the next flush.
    static constexpr float DefaultWebRequestTimeoutSeconds = 60;
    /// Seconds away after which a return starts a new session.
    static constexpr std::int32_t DefaultSessionTimeoutSeconds = 1800;
    static constexpr std::int32_t DefaultChunkSizeThresholdKB = 512;
    static constexpr std::int32_t DefaultStorageLimitKB = 2048;

    // What a development build uploads with.
    static constexpr bool DebugDefaultEnabled = false;
    static constexpr const char* DebugDefaultApplicationID = "zemlintrek";
    static constexpr const char* DebugDefaultUserAgentString = "zemlintrek/01.69.00";
    static constexpr float DebugDefaultSamplingThreshold = 1;  ///< Stored as the largest threshold allowed.
    static constexpr ConfigValue DebugDefaultBaseURL{"analytics.developmentUrl",
                                                     "https://analytics-dev.zemlin.example"};

    /// The signing key that the analytics service shares with the game: 30 bytes, in Base64.
    static constexpr ConfigValue KEY_SETTING{"analytics.key", "evYU0NGfDzCkWVH99SIP69npAJCHm7Hv9Mpl0tpw"};
    /// The configured key.
    static Bytes ConfiguredKey();

    bool Enabled = DefaultEnabled;
    bool FlushEnabled = DefaultFlushEnabled;
    std::optional<std::string> BaseURL;
    std::int32_t MaxGamesWithoutFlush = DefaultMaxGamesWithoutFlush;
    std::int32_t GamesInSessionBeforeFirstFlush = DefaultGamesInSessionBeforeFirstFlush;
    std::string ApplicationID = DefaultApplicationID;
    std::string ApiVersion = DefaultApiVersion;
    float WebRequestTimeoutSeconds = DefaultWebRequestTimeoutSeconds;
    std::int32_t SessionTimeoutSeconds = DefaultSessionTimeoutSeconds;
    std::int32_t ChunkSizeThresholdKB = DefaultChunkSizeThresholdKB;
    std::int32_t StorageLimitKB = DefaultStorageLimitKB;
    /// The signing key of uploads. Never logged, shown or written to a file.
    Bytes Key = ConfiguredKey();
    std::optional<std::string> UserAgentString;
    Bytes DefaultKey = ConfiguredKey();

    float SamplingThreshold() const { return _samplingThreshold; }
    /// Never above `MaxLiveSamplingThreshold`.
    void SetSamplingThreshold(float value) { _samplingThreshold = std::min(value, MaxLiveSamplingThreshold); }

    /// What a released game starts from: off, with no address.
    void SetDefaults();
    /// What a development build starts from.
    void SetDebugDefaults();
    void SetCommonDefaults();
    /// All but the API version, which belongs to this build.
    void CopyFrom(const AnalyticsSettings& other);

private:
    float _samplingThreshold = DefaultSamplingThreshold;
};

}  // namespace zemlin
