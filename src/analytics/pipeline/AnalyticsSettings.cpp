/*
 * Describes the settings to the engine's reflection by field name, and fills them from one of two
 * sets of defaults or from another settings object. SetDefaults and SetDebugDefaults each set what
 * differs between released and development builds, then leave the rest to SetCommonDefaults.
 */
#include "analytics/pipeline/AnalyticsSettings.h"

#include "engine/runtime/text/Encodings.h"

namespace zemlin {

ENGINE_REGISTER(AnalyticsSettings);

void AnalyticsSettings::Describe(TypeBuilder<AnalyticsSettings>& type) {
    // The key stays out of templates and files: it comes from the configuration.
    type.Namespace("Quex.Components.Analytics")
        .Field("Enabled", &AnalyticsSettings::Enabled)
        .Field("FlushEnabled", &AnalyticsSettings::FlushEnabled)
        .Field("BaseURL", &AnalyticsSettings::BaseURL)
        .Field("_samplingThreshold", &AnalyticsSettings::_samplingThreshold)
        .Field("MaxGamesWithoutFlush", &AnalyticsSettings::MaxGamesWithoutFlush)
        .Field("GamesInSessionBeforeFirstFlush", &AnalyticsSettings::GamesInSessionBeforeFirstFlush)
        .Field("ApplicationID", &AnalyticsSettings::ApplicationID)
        .Field("ApiVersion", &AnalyticsSettings::ApiVersion)
        .Field("WebRequestTimeoutSeconds", &AnalyticsSettings::WebRequestTimeoutSeconds)
        .Field("SessionTimeoutSeconds", &AnalyticsSettings::SessionTimeoutSeconds)
        .Field("ChunkSizeThresholdKB", &AnalyticsSettings::ChunkSizeThresholdKB)
        .Field("StorageLimitKB", &AnalyticsSettings::StorageLimitKB)
        .Field("UserAgentString", &AnalyticsSettings::UserAgentString);
}

// Decodes the configured text anew on each call; constructing a settings object calls it for both
// Key and DefaultKey.
Bytes AnalyticsSettings::ConfiguredKey() {
    return DecodeBase64(KEY_SETTING.Get());
}

void AnalyticsSettings::SetDefaults() {
    Enabled = DefaultEnabled;
    FlushEnabled = DefaultFlushEnabled;
    BaseURL.reset();
    ApplicationID = DefaultApplicationID;
    UserAgentString.reset();
    SetSamplingThreshold(DefaultSamplingThreshold);
    SetCommonDefaults();
}

void AnalyticsSettings::SetDebugDefaults() {
    Enabled = DebugDefaultEnabled;
    FlushEnabled = DefaultFlushEnabled;
    BaseURL = DebugDefaultBaseURL.Get();
    ApplicationID = DebugDefaultApplicationID;
    UserAgentString = DebugDefaultUserAgentString;
    // The setter caps this: min(1, 0.1) stores 0.1, so a development build is sampled at the live
    // maximum.
    SetSamplingThreshold(DebugDefaultSamplingThreshold);
    SetCommonDefaults();
}

void AnalyticsSettings::SetCommonDefaults() {
    ApiVersion = DefaultApiVersion;
    WebRequestTimeoutSeconds = DefaultWebRequestTimeoutSeconds;
    SessionTimeoutSeconds = DefaultSessionTimeoutSeconds;
    ChunkSizeThresholdKB = DefaultChunkSizeThresholdKB;
    StorageLimitKB = DefaultStorageLimitKB;
    // Comes from the object's own DefaultKey, so the configuration isn't read again here.
    Key = DefaultKey;
    MaxGamesWithoutFlush = DefaultMaxGamesWithoutFlush;
    GamesInSessionBeforeFirstFlush = DefaultGamesInSessionBeforeFirstFlush;
}

void AnalyticsSettings::CopyFrom(const AnalyticsSettings& other) {
    // Saved first, because the assignment below overwrites every field, the key included; an
    // address that is unset in the other object becomes unset here too.
    const std::string apiVersion = ApiVersion;
    *this = other;
    ApiVersion = apiVersion;
    // The assignment copies the raw field, and Describe binds that field directly rather than
    // through the setter. Setting it again applies the cap: a copied 0.5 becomes 0.1.
    SetSamplingThreshold(other.SamplingThreshold());
}

}  // namespace zemlin
