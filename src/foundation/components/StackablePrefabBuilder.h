#pragma once

#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(StackableBuildDirection, ZOnly, YDownToFloor);

struct StackablePrefabData {
    static void Describe(TypeBuilder<StackablePrefabData>& type);

    std::vector<Ref<SceneObject>> Prefabs;  ///< The start, the middle and the end piece.
    zemlin::StackableBuildDirection StackableBuildDirection = zemlin::StackableBuildDirection::ZOnly;
};

/// Fills the way between two points with a start piece, as many middle pieces as it takes, and an end piece. A middle
/// piece that is missing or has no length is left out.
class StackablePrefabBuilder {
public:
    explicit StackablePrefabBuilder(zemlin::StackablePrefabData data) : _stackablePrefabData(std::move(data)) {}

    const zemlin::StackablePrefabData& StackablePrefabData() const { return _stackablePrefabData; }

    /// Answers the new child of `parent` that holds the pieces.
    SceneObject& BuildAndAttach(SceneObject& parent, Vec3 startWorldPosition, Vec3 endWorldPosition) const;

private:
    void BuildZDirection(SceneObject& holder, Vec3 start, Vec3 end) const;
    void BuildYDirection(SceneObject& holder, Vec3 start, Vec3 end) const;

    zemlin::StackablePrefabData _stackablePrefabData;
};

/// Builds a column from its object down to the floor of its parent's storey.
class StackablePrefabBuilderComponent : public Component {
public:
    static void Describe(TypeBuilder<StackablePrefabBuilderComponent>& type);

private:
    void WhenStarted() override;

    StackablePrefabData _stackablePrefabData;
};

}  // namespace zemlin
