/*
 * Builds a board's models from the templates held in its bundle and hangs the copies under the
 * bundle's own object. The model methods hand new renderers to the character model, so it has to
 * be set beforehand to hear of them. Copies add up, since nothing here removes an earlier one: a
 * caller that swaps a look must hide or destroy the old one itself. OwnSetCounts makes no model;
 * it tells the caller whether set 0 applies under the themes that are on.
 */
#include "presentation/previews/HoverboardBundle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/application/Layers.h"
#include "presentation/character/CharacterModel.h"

namespace zemlin {

ENGINE_REGISTER(HoverboardBundle);

namespace {

void MoveToMenuLayer(SceneObject& object) {
    object.SetLayer(Layers::Instance()._3DGUI);
}

}  // namespace

void HoverboardBundle::CustomSet::Describe(TypeBuilder<CustomSet>& type) {
    type.Field("ability", &CustomSet::ability)
        .Field("baseModelTemplate", &CustomSet::baseModelTemplate)
        .Field("modelTemplate", &CustomSet::modelTemplate)
        .Field("VanityFxTemplate", &CustomSet::VanityFxTemplate)
        .Field("VanityMenuFxTemplate", &CustomSet::VanityMenuFxTemplate)
        .Field("useDefaultmodel", &CustomSet::useDefaultmodel)
        .Field("useSuperSneakers", &CustomSet::useSuperSneakers)
        .Field("ExtraFXTemplate", &CustomSet::ExtraFXTemplate)
        .Field("ExtraMenuFXTemplate", &CustomSet::ExtraMenuFXTemplate);
}

void HoverboardBundle::Describe(TypeBuilder<HoverboardBundle>& type) {
    type.Base<Component>()
        .Field("customSets", &HoverboardBundle::customSets)
        .Field("_serializedBoardId", &HoverboardBundle::_serializedBoardId)
        .Field("modelTemplate", &HoverboardBundle::modelTemplate)
        .Field("previewModelTemplate", &HoverboardBundle::previewModelTemplate);
}

BoardId HoverboardBundle::boardId() {
    // The flag marks the work as done, because _boardId starts as normal and so cannot itself show
    // that it was never read. Text changed after the first call has no effect.
    if (!converted) {
        _boardId = ParseEnum<BoardId>(_serializedBoardId);
        converted = true;
    }
    return _boardId;
}

bool HoverboardBundle::OwnSetCounts(bool firstThemeOn, bool secondThemeOn) const {
    if (customSets.empty()) {
        return false;
    }
    // The size is tested before the index, so a theme without a set reads nothing past the end.
    // With two sets, the first theme on and customSets[1].useDefaultmodel false, set 0 does not
    // count; with it true, set 0 does, whatever secondThemeOn says.
    const bool firstReplaces = firstThemeOn && customSets.size() > 1 && !customSets[1].useDefaultmodel;
    const bool secondReplaces = secondThemeOn && customSets.size() > 2 && !customSets[2].useDefaultmodel;
    return !firstReplaces && !secondReplaces;
}

Ref<SceneObject> HoverboardBundle::InstatiateAndParentModelTemplate(const Ref<SceneObject>& prototype) {
    const Ref<SceneObject> copy = Instantiate(prototype, Ref<Transform>(&Node()));
    // The local placement is cleared after parenting, so an offset, turn or scale stored in the
    // template does not shift the copy on the board.
    copy->Node().SetLocalPosition(Vec3(0));
    copy->Node().SetLocalRotation(Quat(1, 0, 0, 0));
    copy->Node().SetLocalScale(Vec3(1));
    return copy;
}

void HoverboardBundle::AddModel(bool isMenu) {
    if (!modelTemplate) {
        return;
    }
    const Ref<SceneObject> model = InstatiateAndParentModelTemplate(modelTemplate);
    if (isMenu) {
        // Inactive renderers are moved too, so a part that is switched on later already lies on
        // the menu's layer.
        for (const Ref<Renderer>& renderer : model->GetAll<Renderer>(Reach::Subtree, Inactive::Include)) {
            MoveToMenuLayer(renderer->Owner());
        }
    }
    if (_charactermodel) {
        _charactermodel->SetCurrentHoverboadBasemodel(model->Get<Renderer>());
    }
}

void HoverboardBundle::AddCustomPreviewModel() {
    if (!previewModelTemplate) {
        AddModel(true);
        return;
    }
    // Only the root goes to the menu's layer: a preview model's parts keep the layers that they were made with.
    const Ref<SceneObject> model = InstatiateAndParentModelTemplate(previewModelTemplate);
    MoveToMenuLayer(*model);
    if (_charactermodel) {
        _charactermodel->SetCurrentHoverboadBasemodel(model->Get<Renderer>());
    }
}

void HoverboardBundle::AddCustomBaseModel(int index, bool isMenu) {
    // A set that does not exist makes at() throw; a negative index fails as well, as the cast
    // turns it into a huge number.
    const CustomSet& set = customSets.at(static_cast<std::size_t>(index));
    if (!set.baseModelTemplate) {
        return;
    }
    const Ref<SceneObject> model = InstatiateAndParentModelTemplate(set.baseModelTemplate);
    const Ref<Renderer> renderer = model->GetInChildren<Renderer>(Inactive::Include);
    // The copy may hold no renderer: the layer move is then skipped, and the character is handed a
    // null one.
    if (isMenu && renderer) {
        MoveToMenuLayer(renderer->Owner());
    }
    if (_charactermodel) {
        _charactermodel->SetCurrentHoverboadBasemodel(renderer);
    }
}

void HoverboardBundle::AddCustomSetModelAndEffect(int index, bool isMenu, bool addEffect) {
    const CustomSet& set = customSets.at(static_cast<std::size_t>(index));
    if (set.modelTemplate) {
        const Ref<SceneObject> model = InstatiateAndParentModelTemplate(set.modelTemplate);
        // Inactive parts are passed over here, unlike in AddModel: they are neither listed with
        // the character nor moved to the menu's layer. The list grows with each set added.
        for (const Ref<Renderer>& renderer : model->GetAll<Renderer>(Reach::Subtree, Inactive::Skip)) {
            if (_charactermodel) {
                _charactermodel->CurrentHoverboardModelsRenderes().push_back(renderer);
            }
            if (isMenu) {
                MoveToMenuLayer(renderer->Owner());
            }
        }
    }
    if (!addEffect) {
        return;
    }
    if (isMenu) {
        if (set.VanityMenuFxTemplate) {
            MoveToMenuLayer(*InstatiateAndParentModelTemplate(set.VanityMenuFxTemplate));
        }
    } else if (set.VanityFxTemplate) {
        InstatiateAndParentModelTemplate(set.VanityFxTemplate);
    }
}

}  // namespace zemlin
