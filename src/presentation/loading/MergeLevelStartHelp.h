#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The names of the game's scenes.
class MergeLevelStartHelp : public Component {
public:
    static void Describe(TypeBuilder<MergeLevelStartHelp>& type);

    /// The game scene, which the loading screen adds to the first one.
    static constexpr const char* MERGE_SCENE_NAME_FOR_BUILDS = "Merge";
    static constexpr const char* GUI_SCENE_NAME = "GUI";
    static constexpr const char* MERGE_SCENE_NAME_SUBSTRING = "Merge";

    /// Whether the active scene, the first that was opened, is one to play in. Scenes are only ever added to it, so
    /// it stays active whatever is loaded later.
    static bool IsValidLoadedLevelNameForGameplay();
    /// Remembers the first scene that opens as the active one; later ones are added to it.
    static void NoteSceneOpened(const std::string& name);
};

}  // namespace zemlin
