#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

ENGINE_ENUM(QualityType, Default = 0, DemoVideoMode = 1);

/// Picks the engine's quality level by name: "Good" for play, "Demo Video Mode" for recording a demo video. Made from
/// its template "Prefabs/Managers/QualitySettingsManager", under the dynamic managers.
class QualitySettingsManager : public SingletonComponent<QualitySettingsManager> {
public:
    static void Describe(TypeBuilder<QualitySettingsManager>& type);
    static constexpr const char* PrefabPath = "Prefabs/Managers/QualitySettingsManager";

    static constexpr const char* _QUALITY_LEVEL_NAME_GOOD = "Good";
    static constexpr const char* _QUALITY_LEVEL_NAME_DEMO_VIDEO_MODE = "Demo Video Mode";

    struct QualityTypeChangedEventArgs {
        zemlin::QualityType QualityType = zemlin::QualityType::Default;
    };

    /// Raised after every `SetQualityType`, even when the level was not found.
    Event<QualitySettingsManager&, const QualityTypeChangedEventArgs&> OnQualityTypeChanged;

    void SetQualityType(QualityType type);
    void SetQualityLevel(const std::string& qualityLevelName);
    void SetQualityLevel(int qualityLevelInt);
    /// -1 when there is none of that name.
    static int GetQualityLevelIntFromName(const std::string& qualityLevelName);
    static bool HasQualityLevelIntFromName(const std::string& qualityLevelName);
    void DebugLogQualitySettings(const std::string& /*callingMethodName*/) {}

private:
    void SubclassInitialize() override;
};

}  // namespace zemlin
