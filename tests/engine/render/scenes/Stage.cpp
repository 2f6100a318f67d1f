/*
 * Sets up the screen, the random numbers and the shader globals for a test, and helps it to fill a
 * scene and take its picture. State left in the globals by an earlier test is cleared on
 * construction.
 */
#include "Stage.h"

#include "engine/render/Display.h"
#include "engine/runtime/Random.h"

namespace engine {

Stage::Stage(int width, int height) {
    Entropy::Fix(1);
    Display::SetSize(width, height);
    ShaderValues::Globals().Clear();
}

Ref<Material> Stage::MaterialOf(std::string_view shader) {
    return Material::Create(*Shader::Find(shader));
}

Camera& Stage::AddFlatCamera() {
    Camera& camera = Add<Camera>({0, 0, -50});
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(50);
    return camera;
}

MeshRenderer& Stage::Show(Ref<Mesh> mesh, Ref<Material> material, Vec3 position) {
    MeshRenderer& renderer = Add<MeshRenderer>(position);
    renderer.SetSharedMesh(mesh);
    renderer.SetSharedMaterial(material);
    return renderer;
}

void Stage::RunFrames(int count) {
    _scene.Step(count);
}

void Stage::OpenContext() {
    // Tests may call this before Picture, which calls it again; an open context is kept.
    if (!_context) {
        _context.emplace();
    }
}

Image Stage::Picture() {
    OpenContext();
    return Graphics::Screenshot();
}

}  // namespace engine
