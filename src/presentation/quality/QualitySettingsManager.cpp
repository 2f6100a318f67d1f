/*
 * Switches the engine's quality level by name. A quality type stands for a level name, the name is
 * looked up in the engine's own list, and its index there goes to `QualitySettings`; listeners are
 * told of the type afterwards.
 */
#include "presentation/quality/QualitySettingsManager.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/QualitySettings.h"
#include "foundation/scene/HierarchyUtility.h"

namespace zemlin {

ENGINE_REGISTER(QualitySettingsManager);

void QualitySettingsManager::Describe(TypeBuilder<QualitySettingsManager>& type) {
    type.Namespace("Quex.Zemlin.Managers").Base<SingletonComponentBase>().Mark(PrefabPathAttribute{PrefabPath});
}

void QualitySettingsManager::SubclassInitialize() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
}

void QualitySettingsManager::SetQualityType(QualityType type) {
    switch (type) {
        case QualityType::DemoVideoMode:
            SetQualityLevel(_QUALITY_LEVEL_NAME_DEMO_VIDEO_MODE);
            break;
        case QualityType::Default:
            SetQualityLevel(_QUALITY_LEVEL_NAME_GOOD);
            break;
    }
    // Comes after the switch, so that a listener that reads the level finds the one just set.
    OnQualityTypeChanged.Raise(*this, QualityTypeChangedEventArgs{type});
}

void QualitySettingsManager::SetQualityLevel(const std::string& qualityLevelName) {
    const int index = GetQualityLevelIntFromName(qualityLevelName);
    // An unknown name leaves the current level as it is.
    if (index < 0) {
        Console::Error("No qualityLevelInt available for qualityLevelName: " + qualityLevelName);
        return;
    }
    SetQualityLevel(index);
}

// The index counts in the order of `QualitySettings::Names()`.
void QualitySettingsManager::SetQualityLevel(int qualityLevelInt) {
    QualitySettings::SetLevel(qualityLevelInt, true);
}

int QualitySettingsManager::GetQualityLevelIntFromName(const std::string& qualityLevelName) {
    const std::vector<std::string> names = QualitySettings::Names();
    const auto found = std::ranges::find(names, qualityLevelName);
    // The place in the list is the level: if the names were "Low" and "Good", "Good" would give 1
    // and "Best" -1. Of two equal names the first counts.
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool QualitySettingsManager::HasQualityLevelIntFromName(const std::string& qualityLevelName) {
    return GetQualityLevelIntFromName(qualityLevelName) >= 0;
}

}  // namespace zemlin
