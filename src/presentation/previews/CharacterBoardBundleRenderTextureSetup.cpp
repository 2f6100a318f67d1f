/*
 * Walks through the copies of a render texture once and fills each by what it carries: a board
 * holder gets an instance of its model, a character gets the next identifier of the offer. Setup
 * keeps the identifiers and leaves the rest to the base class; OnSetup then pairs them with the
 * copies by order.
 */
#include "presentation/previews/CharacterBoardBundleRenderTextureSetup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/previews/CharacterRenderTextureSetup.h"
#include "presentation/previews/HoverboardBundle.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(CharacterBoardBundleRenderTextureSetup);

void CharacterBoardBundleRenderTextureSetup::Describe(TypeBuilder<CharacterBoardBundleRenderTextureSetup>& type) {
    type.Base<RenderTextureSetupBase>();
}

void CharacterBoardBundleRenderTextureSetup::Setup(std::vector<CharacterId> characterIds, Ref<TextureWidget> widget,
                                                   std::vector<RenderTextureObject> objects,
                                                   std::optional<CameraSettings> overrideCameraSettings,
                                                   bool copySettings) {
    // Stored before the base runs, so that OnSetup finds this offer's identifiers even if the base
    // setup leads straight to it.
    _characterIds = std::move(characterIds);
    RenderTextureSetupBase::Setup(widget, std::move(objects), std::move(overrideCameraSettings), copySettings);
}

void CharacterBoardBundleRenderTextureSetup::OnSetup() {
    // Counts characters only, while `index` counts all copies. With the copies board, character,
    // character, index 1 takes identifier 0 and index 2 takes identifier 1.
    std::size_t character = 0;
    for (std::size_t index = 0; index < _objectInstances.size(); ++index) {
        const Ref<SceneObject>& copy = _objectInstances[index];
        if (!copy) {
            continue;
        }
        if (const Ref<HoverboardBundle> board = copy->Get<HoverboardBundle>()) {
            if (board->modelTemplate) {
                const Ref<SceneObject> model = Instantiate(board->modelTemplate, Ref<Transform>(&copy->Node()));
                SceneObjectUtil::ResetLocal(model->Node());
                // The new model comes with its template's layers; it takes the copy's so that the
                // same camera sees both.
                SetLayerRecursively(*model, copy->Layer());
            }
            continue;
        }
        const Ref<CharacterModel> model = copy->Get<CharacterModel>();
        if (!model) {
            continue;
        }
        // A surplus character stays undressed, but the loop goes on so that later boards still get
        // their models.
        if (character >= _characterIds.size()) {
            // One identifier is owed for each character among the copies.
            QuexDebug::LogError("A bundle offer shows more characters than it names.");
            continue;
        }
        const RenderTextureObject* entry = index < renderTextureObjects.size() ? &renderTextureObjects[index] : nullptr;
        CharacterRenderTextureSetup::DressCharacter(*model, _characterIds[character], 0, entry);
        ++character;
    }
}

}  // namespace zemlin
