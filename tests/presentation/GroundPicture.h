#pragma once

#include <cstdlib>
#include <fstream>
#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/runtime/Bytes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "presentation/bundles/AssetManager.h"
#include "support/TestScene.h"
#include "track/environment/EnvironmentBaseInfo.h"

namespace zemlin {

/// Lays the theme's ground for each stretch one after the other down the track, from z 0, as the track builds it.
inline void LayGround(std::span<const EnvironmentBaseInfo* const> stretches) {
    float z = 0;
    for (const EnvironmentBaseInfo* stretch : stretches) {
        const Ref<Transform> ground = PoolManager::Spawn(AssetManager::Instance()->GetEnvironmentBaseModel(*stretch));
        ground->SetPosition({0, 0, z});
        z += 90.0f * static_cast<float>(stretch->LengthInBlocks());
    }
}

/// Draws one frame as the runner's camera sees the track, over a sky of that colour. Set GROUND_PICTURE to a file
/// name to keep the picture.
inline Image PhotographGround(TestScene& scene, Color sky) {
    SceneObject& eye = Scene::Create("Camera");
    eye.Node().SetPosition({0, 33, -33});
    eye.Node().LookAt({0, 0, 120});
    const auto camera = eye.Add<Camera>();
    camera->SetFieldOfView(68);
    camera->SetFarPlane(1500);
    camera->SetBackgroundColor(sky);
    scene.Step();

    Image picture = Graphics::Screenshot();
    if (const char* file = std::getenv("GROUND_PICTURE")) {
        std::ofstream(file) << AsText(picture.EncodePng());
    }
    return picture;
}

}  // namespace zemlin
