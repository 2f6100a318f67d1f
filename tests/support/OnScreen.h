#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Vectors.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// The pixels that a box of the world covers through a camera.
inline Rect OnScreen(const Bounds& world, const Camera& camera) {
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 greatest = -least;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec2 pixel(camera.WorldToScreen(world.centre + world.extents * sign));
        least = glm::min(least, pixel);
        greatest = glm::max(greatest, pixel);
    }
    return Rect::Between(least, greatest);
}

/// The pixels that a widget's own rectangle covers through a camera, without its children.
inline Rect OnScreen(const Widget& widget, const Camera& camera) {
    const Rect edges = widget.LocalRect();
    return OnScreen(
        Bounds::Between(Vec3(edges.Min(), 0), Vec3(edges.Max(), 0)).Transformed(widget.Owner().Node().LocalToWorld()),
        camera);
}

/// Where the vertices of a part of a model fall on the screen now, posed as it is drawn, through a camera; none for a
/// part without a mesh.
inline std::vector<Vec2> OnScreen(const Renderer& part, const Camera& camera) {
    std::vector<Vec3> world;
    if (const auto* skin = dynamic_cast<const SkinRenderer*>(&part)) {
        world = skin->PosedPositions();
    } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&part); mesh && mesh->SharedMesh()) {
        for (const Vec3& vertex : mesh->SharedMesh()->Positions()) {
            world.push_back(part.Owner().Node().PointToWorld(vertex));
        }
    }
    std::vector<Vec2> pixels;
    pixels.reserve(world.size());
    for (const Vec3& vertex : world) {
        pixels.emplace_back(camera.WorldToScreen(vertex));
    }
    return pixels;
}

/// The vertices of every drawn part of a model, as `OnScreen` of a part gives them.
inline std::vector<Vec2> DrawnOnScreen(const SceneObject& model, const Camera& camera) {
    std::vector<Vec2> pixels;
    for (const Ref<Renderer>& part : model.GetAll<Renderer>(Reach::Subtree)) {
        if (part->Enabled() && part->Owner().IsActive()) {
            const std::vector<Vec2> some = OnScreen(*part, camera);
            pixels.insert(pixels.end(), some.begin(), some.end());
        }
    }
    return pixels;
}

}  // namespace engine
