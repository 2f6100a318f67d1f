#pragma once

#include <optional>

#include "Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/TestScene.h"

namespace engine {

/// An empty scene to draw. It has no GL context until the first picture.
class Stage {
public:
    explicit Stage(int width = 100, int height = 100);

    /// With the game's shader of that name.
    static Ref<Material> MaterialOf(std::string_view shader);

    template <class T>
    T& Add(Vec3 position = {}) {
        SceneObject& object = Scene::Create("Prop");
        object.Node().SetPosition(position);
        return *object.Add<T>();
    }

    /// At z = -50, showing x and y from -50 to 50 on black: on the default screen, a unit is a pixel.
    Camera& AddFlatCamera();
    MeshRenderer& Show(Ref<Mesh> mesh, Ref<Material> material, Vec3 position = {});

    void RunFrames(int count);

    void OpenContext();
    /// Everything that the GL held goes with it; the next picture opens another.
    void CloseContext() { _context.reset(); }
    Image Picture();

private:
    std::optional<HeadlessContext> _context;
    TestScene _scene;
};

}  // namespace engine
