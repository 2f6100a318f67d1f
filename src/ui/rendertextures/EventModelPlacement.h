#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "ui/models/ModelScreenSetups.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace zemlin {

// The store's event cells place their models twice, once for a normal cell and once for a wide one. These serve
// every kind of event model, whatever it shows.

/// Reads both placements, and whether a wide cell takes the second one.
template <class Info>
TypeBuilder<Info>& DescribeEventModelPlacement(TypeBuilder<Info>& type) {
    return type.Field("position", &Info::position)
        .Field("rotation", &Info::rotation)
        .Field("scale", &Info::scale)
        .Field("useWideCellSettings", &Info::useWideCellSettings)
        .Field("secondaryPosition", &Info::secondaryPosition)
        .Field("secondaryRotation", &Info::secondaryRotation)
        .Field("secondaryScale", &Info::secondaryScale);
}

/// Puts both placements where the store's promotion shows its model.
template <class Info>
void PlaceAtStorePromotion(Info& info) {
    const ModelScreenSetup& promotion =
        ModelScreenSetups::GetScreenSetup(UIModelController::ModelScreen::ShopScreenPromotion);
    info.position = info.secondaryPosition = promotion.localPosition;
    info.rotation = info.secondaryRotation = promotion.localRotation;
    info.scale = info.secondaryScale = Vec3(static_cast<float>(promotion.localScaleOnAllAxes));
}

/// The entry for `prefab` at the placement that the cell picks: the second where the model asks for it and the
/// cell is wide.
template <class Info>
RenderTextureObject PlacedEventModel(const Info& info, bool isWideContainer, Ref<SceneObject> prefab) {
    const bool wide = info.useWideCellSettings && isWideContainer;
    RenderTextureObject object;
    object.position = wide ? info.secondaryPosition : info.position;
    object.rotation = wide ? info.secondaryRotation : info.rotation;
    object.scale = wide ? info.secondaryScale : info.scale;
    object.prefab = std::move(prefab);
    return object;
}

}  // namespace zemlin
