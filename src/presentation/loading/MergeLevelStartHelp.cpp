/*
 * Keeps the name of the first scene noted in one file-wide pointer, which later calls leave alone,
 * and answers from it whether play can happen there.
 */
#include "presentation/loading/MergeLevelStartHelp.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"

namespace zemlin {

ENGINE_REGISTER(MergeLevelStartHelp);

namespace {

constinit std::string* activeSceneName = nullptr;

}  // namespace

void MergeLevelStartHelp::Describe(TypeBuilder<MergeLevelStartHelp>& type) {
    type.Base<Component>();
}

void MergeLevelStartHelp::NoteSceneOpened(const std::string& name) {
    if (!activeSceneName) {
        activeSceneName = new std::string(name);  // Kept to the end of the program, past every static destructor.
    }
}

bool MergeLevelStartHelp::IsValidLoadedLevelNameForGameplay() {
    if (!activeSceneName) {
        return false;
    }
    // Both sides are lowered, so "Merge" and "MERGE_2" match alike.
    return Text::Contains(Text::ToLower(*activeSceneName), Text::ToLower(MERGE_SCENE_NAME_SUBSTRING));
}

}  // namespace zemlin
