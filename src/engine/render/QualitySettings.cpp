/*
 * Keeps the quality levels and the index of the current one in a single state. Names, Level and
 * SetLevel go through Loaded, which fetches the game's list on the first such call, while
 * AntiAliasing reads the state as it stands. The list is never empty and the index stays within
 * it, so the current level is looked up unchecked.
 */
#include "engine/render/QualitySettings.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"

namespace engine {

ENGINE_REGISTER(QualityLevels);

namespace {

constexpr const char* LEVELS_RESOURCE = "QualityLevels";

struct QualityState {
    std::vector<QualityLevel> levels{QualityLevel{}};
    int current = 0;
    bool looked = false;
};

constinit FirstUse<QualityState> state;

/// The list is read when it is first asked for, never from inside a frame's drawing.
QualityState& Loaded() {
    QualityState& quality = *state;
    // Marked before the load, so a missing or empty list is looked for only once and the one
    // default level stays.
    if (!std::exchange(quality.looked, true)) {
        if (const Ref<QualityLevels> levels = Resources::Load<QualityLevels>(LEVELS_RESOURCE);
            levels && !levels->Levels().empty()) {
            quality.levels = levels->Levels();
            quality.current = 0;
        }
    }
    return quality;
}

}  // namespace

void QualityLevel::Describe(TypeBuilder<QualityLevel>& type) {
    type.Field("name", &QualityLevel::name).Field("antiAliasing", &QualityLevel::antiAliasing);
}

void QualityLevels::Describe(TypeBuilder<QualityLevels>& type) {
    type.Base<Asset>().Field("levels", &QualityLevels::_levels);
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : Loaded().levels) {
        names.push_back(level.name);
    }
    return names;
}

int QualitySettings::Level() {
    return Loaded().current;
}

void QualitySettings::SetLevel(int index, bool /*applyExpensiveChanges*/) {
    QualityState& quality = Loaded();
    if (index >= 0 && index < static_cast<int>(quality.levels.size())) {
        quality.current = index;
    }
}

int QualitySettings::AntiAliasing() {
    // Not through Loaded, so that this call never sets off a load. Until another call has read the
    // list, it gives the default level's 4.
    const QualityState& quality = *state;
    return quality.levels[static_cast<std::size_t>(quality.current)].antiAliasing;
}

}  // namespace engine
