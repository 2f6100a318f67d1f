/*
 * Lines up copies of three pieces between two world positions. BuildAndAttach makes a holder below
 * the parent, checks the pieces and hands over to the routine for the chosen direction, which
 * places the middle pieces last, spaced by their measured size. The component runs this once at
 * its start, from its own position down to a floor height.
 */
#include "foundation/components/StackablePrefabBuilder.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/SwitchDefaultException.h"
#include "foundation/components/DeselectMeComponent.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// The order must match that of the Prefabs list, and PIECE_COUNT must stay last to equal the
// number of pieces.
enum Piece { Start, Middle, End, PIECE_COUNT };

constexpr float STOREY_HEIGHT = 90;

SceneObject& Place(const Ref<SceneObject>& original, Vec3 position, SceneObject& holder) {
    SceneObject& piece = *Instantiate(original, position, Quat());
    piece.Node().SetParent(holder.Node());
    return piece;
}

Vec3 SizeOf(const Ref<Renderer>& renderer) {
    // Without a renderer the size is zero, which the loops below take as no middle piece to place.
    return renderer ? renderer->WorldBounds().Size() : Vec3();
}

Vec3 SizeOfMiddle(const Ref<SceneObject>& piece) {
    return piece ? SizeOf(piece->Get<Renderer>()) : Vec3();
}

/// The `number`th from the start piece, by its own size.
void PlaceMiddle(const Ref<SceneObject>& original, Vec3 start, Vec3 direction, float number, SceneObject& holder) {
    SceneObject& piece = Place(original, start, holder);
    // The distance uses the size of the copy itself, so it is placed at the start first and then
    // moved. For a size of (2, 3, 4), the second piece forward lies 8 along z from the start.
    piece.Node().SetPosition(start + direction * SizeOfMiddle(piece) * number);
}

}  // namespace

ENGINE_REGISTER(StackablePrefabBuilderComponent);

void StackablePrefabData::Describe(TypeBuilder<StackablePrefabData>& type) {
    type.Field("_prefabs", &StackablePrefabData::Prefabs)
        .Field("_stackableBuildDirection", &StackablePrefabData::StackableBuildDirection);
}

SceneObject& StackablePrefabBuilder::BuildAndAttach(SceneObject& parent, Vec3 startWorldPosition,
                                                    Vec3 endWorldPosition) const {
    SceneObject& holder = Scene::Create("StackablePrefabBuilder");
    holder.Add<DeselectMeComponent>()->DeselectMeMode = DeselectMeMode::EnabledRedirectToParent;
    holder.Node().SetPosition(parent.Node().Position());
    holder.Node().SetParent(parent.Node());

    const auto& [pieces, direction] = _stackablePrefabData;
    // Any count but three is logged, but only a lower one ends the build; with four pieces the
    // first three are used.
    if (pieces.size() != PIECE_COUNT) {
        QuexDebug::LogErrorFormat("Stackabel system CURRENTLY requires 3 Prefabs. Has : {0}", pieces.size());
    }
    // The count is tested first, so the indexing stays within the list. A missing middle piece is
    // allowed through.
    if (pieces.size() < PIECE_COUNT || !pieces[Start] || !pieces[End]) {
        return holder;
    }
    if (direction == StackableBuildDirection::ZOnly) {
        BuildZDirection(holder, startWorldPosition, endWorldPosition);
    } else if (direction == StackableBuildDirection::YDownToFloor) {
        BuildYDirection(holder, startWorldPosition, endWorldPosition);
    } else {
        throw SwitchDefaultException(ToText(direction));
    }
    return holder;
}

void StackablePrefabBuilder::BuildZDirection(SceneObject& holder, Vec3 start, Vec3 end) const {
    const auto& pieces = _stackablePrefabData.Prefabs;
    const float startLength = SizeOf(Place(pieces[Start], start, holder).GetInChildren<Renderer>()).z;
    // With a start piece 2 long, a way of 4 or less gets only the start piece.
    if (end.z - start.z <= 2 * startLength) {
        return;
    }
    SceneObject& endPiece = Place(pieces[End], end, holder);
    // The end piece moves back by its own length, and the gap below is measured to this new
    // position.
    end.z -= SizeOf(endPiece.GetInChildren<Renderer>()).z;
    endPiece.Node().SetPosition(end);

    const float length = SizeOfMiddle(pieces[Middle]).z;
    float number = 0;
    // A length of 2 and a gap of 7 give three pieces, as the gap shrinks to 5, 3 and then 1. The
    // test for a positive length prevents an endless loop.
    for (float gap = end.z - start.z; length > 0 && length < gap; gap -= length) {
        PlaceMiddle(pieces[Middle], start, axis::FORWARD, ++number, holder);
    }
}

void StackablePrefabBuilder::BuildYDirection(SceneObject& holder, Vec3 start, Vec3 end) const {
    const auto& pieces = _stackablePrefabData.Prefabs;
    Place(pieces[Start], start, holder);
    Place(pieces[End], end, holder);

    const float height = SizeOfMiddle(pieces[Middle]).y;
    float number = 0;
    // A remainder still takes a whole piece: a drop of 7 with a height of 3 gives three.
    for (float drop = std::abs(start.y - end.y); height > 0 && drop > 0; drop -= height) {
        PlaceMiddle(pieces[Middle], start, axis::DOWN, ++number, holder);
    }
}

void StackablePrefabBuilderComponent::Describe(TypeBuilder<StackablePrefabBuilderComponent>& type) {
    type.Base<Component>().Field("_stackablePrefabData", &StackablePrefabBuilderComponent::_stackablePrefabData);
}

void StackablePrefabBuilderComponent::WhenStarted() {
    if (_stackablePrefabData.Prefabs.empty()) {
        return;
    }
    // Only the downward direction is accepted here although the data defaults to ZOnly, so content
    // that lists pieces must set it. An empty list returns before this check.
    if (_stackablePrefabData.StackableBuildDirection != StackableBuildDirection::YDownToFloor) {
        throw SwitchDefaultException(ToText(_stackablePrefabData.StackableBuildDirection));
    }
    const Vec3 top = Position();
    // Rounds the parent's height down to a multiple of STOREY_HEIGHT: 200 gives 180, and -10 gives
    // -90. The object must have a parent.
    const float floor = std::floor(Node().Parent()->Position().y / STOREY_HEIGHT) * STOREY_HEIGHT;
    StackablePrefabBuilder(_stackablePrefabData).BuildAndAttach(Owner(), top, {top.x, floor, top.z});
}

}  // namespace zemlin
