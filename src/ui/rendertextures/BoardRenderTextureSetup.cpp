/*
 * Turns board templates placed in a render texture into complete boards, and describes the boards
 * that store event cells show. An EventModelBoard yields a RenderTextureObject that joins a
 * placement, a prefab loaded by board id and a clip. Setup stores whether abilities are wanted,
 * and OnSetup later reads that flag while it hangs the model, the ability parts and the menu
 * effects under each instance that has a HoverboardBundle.
 */
#include "ui/rendertextures/BoardRenderTextureSetup.h"

#include "data/catalogues/Boards.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/previews/HoverboardBundle.h"
#include "presentation/previews/HoverboardModelFactory.h"
#include "ui/models/ModelScreenSetups.h"
#include "ui/rendertextures/EventModelPlacement.h"

namespace zemlin {

ENGINE_REGISTER(BoardRenderTextureSetup);
ENGINE_REGISTER(BoardRenderTextureSetup::EventModelInfo);
ENGINE_REGISTER(BoardRenderTextureSetup::EventModelBoard);

namespace {

// Does nothing when either side is empty, so callers can pass optional templates, and a board
// without a model, untested.
void AddUnder(const Ref<SceneObject>& prototype, const Ref<SceneObject>& parent) {
    if (prototype && parent) {
        Instantiate(prototype, Ref<Transform>(&parent->Node()));
    }
}

}  // namespace

void BoardRenderTextureSetup::Describe(TypeBuilder<BoardRenderTextureSetup>& type) {
    type.Base<RenderTextureSetupBase>();
}

void BoardRenderTextureSetup::EventModelInfo::Describe(TypeBuilder<EventModelInfo>& type) {
    DescribeEventModelPlacement(type);
}

// Runs for derived event models too, so they start at the promotion's place and not at the zeros
// and ones of the field initialisers.
BoardRenderTextureSetup::EventModelInfo::EventModelInfo() {
    PlaceAtStorePromotion(*this);
}

// GetPrefab is virtual: the placement is chosen here, while the derived class decides what is
// shown.
RenderTextureObject BoardRenderTextureSetup::EventModelInfo::GetRenderTextureObject(bool isWideContainer) const {
    return PlacedEventModel(*this, isWideContainer, GetPrefab());
}

void BoardRenderTextureSetup::EventModelBoard::Describe(TypeBuilder<EventModelBoard>& type) {
    type.Base<EventModelInfo>()
        .Field("boardID", &EventModelBoard::boardID)
        .Field("animationClip", &EventModelBoard::animationClip);
}

RenderTextureObject BoardRenderTextureSetup::EventModelBoard::GetRenderTextureObject(bool isWideContainer) const {
    RenderTextureObject object = EventModelInfo::GetRenderTextureObject(isWideContainer);
    object.animationClip = animationClip;
    return object;
}

// Board templates are named after the board's id, as the board factory loads them.
Ref<SceneObject> BoardRenderTextureSetup::EventModelBoard::GetPrefab() const {
    // An id outside the catalogue returns an empty prefab without trying to load anything; the
    // entry made from it still carries its placement.
    if (!Boards::boardData().contains(boardID)) {
        return {};
    }
    return Resources::Load<SceneObject>(std::string(HoverboardModelFactory::BoardsPath) + EnumName(boardID));
}

void BoardRenderTextureSetup::Setup(bool showBoardAbilities, Ref<TextureWidget> widget,
                                    std::vector<RenderTextureObject> objects,
                                    std::optional<CameraSettings> overrideCameraSettings, bool copySettings) {
    // Stored before the base set-up starts, so that the flag is in place by the time OnSetup reads
    // it. The inherited Setup overloads take no such flag and leave the last value standing.
    _showBoardAbilities = showBoardAbilities;
    RenderTextureSetupBase::Setup(std::move(widget), std::move(objects), std::move(overrideCameraSettings),
                                  copySettings);
}

void BoardRenderTextureSetup::OnSetup() {
    RenderTextureSetupBase::OnSetup();
    // The two board members are reassigned as the loop goes, so with several boards boardParent()
    // ends as the model of the last one.
    for (const Ref<SceneObject>& instance : _objectInstances) {
        _boardBundle = instance ? instance->Get<HoverboardBundle>() : Ref<HoverboardBundle>();
        if (!_boardBundle) {
            continue;
        }
        _boardParent = _boardBundle->modelTemplate
                           ? Instantiate(_boardBundle->modelTemplate, Ref<Transform>(&instance->Node()))
                           : Ref<SceneObject>();
        if (!_showBoardAbilities || _boardBundle->CustomSets().empty()) {
            continue;
        }
        for (const HoverboardBundle::CustomSet& set : _boardBundle->CustomSets()) {
            AddUnder(set.modelTemplate, _boardParent);
            // The plain effect template acts as a switch and isn't instantiated itself: a set that
            // has it gets the menu variant, and a set with a menu variant alone gets no effect.
            // The vanity pair below works the same way.
            if (set.ExtraFXTemplate) {
                AddUnder(set.ExtraMenuFXTemplate, _boardParent);
            }
            if (set.VanityFxTemplate) {
                AddUnder(set.VanityMenuFxTemplate, _boardParent);
            }
        }
    }
}

}  // namespace zemlin
