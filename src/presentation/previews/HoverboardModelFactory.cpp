/*
 * Turns a board name, the selected board or a random draw into a live board by loading the
 * template of that name and copying it. The three requests share one path: the equipped and random
 * ones pick a BoardId and pass its enum name to RequestHoverboardInstance. A null result means
 * that there was no template, no bundle on the copy or no eligible board.
 */
#include "presentation/previews/HoverboardModelFactory.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "powerups/mystery/MysteryPowerup.h"
#include "presentation/previews/HoverboardBundle.h"
#include "save/facades/PlayerSave.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(HoverboardModelFactory);

void HoverboardModelFactory::Describe(TypeBuilder<HoverboardModelFactory>& type) {
    type.Base<SingletonComponentBase>();
}

Ref<HoverboardBundle> HoverboardModelFactory::RequestHoverboardInstance(const std::string& boardName) {
    // The enum name doubles as the asset name, so for "normal" the path is
    // Prefabs/HoverboardAssets/normal. Renaming a BoardId means renaming its template too.
    const std::string path = std::string(BoardsPath) + boardName;
    const Ref<SceneObject> prototype = Resources::Load<SceneObject>(path);
    if (!prototype) {
        QuexDebug::LogErrorFormat("Failed to load board bundle from: {0} for name:{1}", path, boardName);
        return nullptr;
    }
    return engine::Instantiate(prototype)->Get<HoverboardBundle>();
}

Ref<HoverboardBundle> HoverboardModelFactory::RequestEquippedHoverboardInstance() {
    return RequestHoverboardInstance(EnumName(PlayerSave::currentBoardId()));
}

Ref<HoverboardBundle> HoverboardModelFactory::RequestRandomHoverboardInstance() {
    const std::vector<BoardId> boards = MysteryPowerup::GetRandomBoardList();
    // Drawn before the length is looked at, as every draw of the global generator counts.
    const int index = SharedRandom().Between(0, static_cast<int>(boards.size()));
    if (boards.empty()) {
        QuexDebug::LogError("The eligible board list is empty.");
        return nullptr;
    }
    return RequestHoverboardInstance(EnumName(boards[static_cast<std::size_t>(index)]));
}

}  // namespace zemlin
