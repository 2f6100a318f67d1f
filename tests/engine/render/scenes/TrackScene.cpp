/*
 * Fills a Stage with one busy track scene. The constructor sets the shader globals, then adds the
 * camera, the scenery and the effects, placed relative to _origin so that startZ moves them all
 * together. The effects come last because they run frames of the whole scene. The Stage has to be
 * built first, since its constructor would clear the globals that are set here.
 */
#include "TrackScene.h"

#include <cmath>

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/Trail.h"

namespace engine {

namespace {

constexpr float BLOCK = 30;
constexpr int BLOCKS = 34;
constexpr float LANES[] = {-20, 0, 20};

void SetTheme() {
    ShaderValues& globals = ShaderValues::Globals();
    globals.SetVector("_Distort", {-0.0005f, -0.0003f, 0, 0});
    globals.SetColor("_BackgroundGradientTopColor", TrackScene::SKY_TOP);
    globals.SetColor("_BackgroundGradientBottomColor", TrackScene::SKY_BOTTOM);
    globals.SetColor("_FogColor", {0.75f, 0.85f, 1, 1});
    globals.SetNumber("_FogStartDistance", 700);
    globals.SetNumber("_FogEndDistance", 300);
    globals.SetNumber("_BackgroundStartDistance", 1000);
}

Ref<Texture> Gravel() {
    Image image(64, 64);
    unsigned noise = 1;
    for (Color32& pixel : image.Pixels()) {
        // The unsigned product wraps around by design. The noise starts at 1 on each call, so the
        // picture is always the same; the top 8 bits give a grey from 200 to 255. The first pixel
        // has 60 there, and 60 % 56 makes it 204.
        noise = noise * 1664525 + 1013904223;
        const auto grey = static_cast<std::uint8_t>(200 + (noise >> 24) % 56);
        pixel = {grey, grey, grey, 255};
    }
    return Texture::Create(std::move(image), {.repeats = true, .mipmaps = true});
}

Ref<Mesh> Building(int index) {
    constexpr Color32 WALLS[] = {
        {240, 150, 120, 255}, {250, 215, 130, 255}, {140, 200, 190, 255}, {190, 160, 225, 255}};
    // Between 5 and 8 floors of 12 units, so the height runs from 66 to 102.
    const int floors = 5 + index % 4;
    const float height = floors * 12.0f + 6;
    BoxMesh building;
    building.Add({0, height / 2, 0}, {40, height, BLOCK - 4}, WALLS[index / 2 % 4]);
    building.Add({0, height, 0}, {43, 2, BLOCK - 1}, {255, 245, 235, 255});
    for (int floor = 0; floor < floors; ++floor) {
        for (const float z : {-8, 0, 8}) {
            // The panes are 40.6 wide against a wall of 40 and stand out by 0.3 on either side;
            // level with the wall, the two surfaces would fight for the same depth. The box after
            // this loop does the same at the front and back ends.
            building.Add({0, 10.0f + floor * 12, z}, {40.6f, 7, 4}, {70, 110, 170, 255});
            building.Add({0, 6.0f + floor * 12, z}, {42, 1, 5}, {255, 245, 235, 255});
        }
        building.Add({0, 10.0f + floor * 12, 0}, {26, 7, BLOCK - 3.4f}, {70, 110, 170, 255});
    }
    return building.Finish();
}

}  // namespace

TrackScene::TrackScene(Stage& stage, float startZ) : _stage(stage), _origin(0, 0, startZ) {
    SetTheme();
    AddCameraAndSky();
    AddGround();
    AddBuildings();
    AddTrainsAndCoins();
    AddEffects();
}

void TrackScene::AddCameraAndSky() {
    Camera& camera = _stage.Add<Camera>(_origin + Vec3(0, 33, -33));
    camera.Node().SetLocalEuler({16, 0, 0});
    camera.SetFieldOfView(68);
    camera.SetNearPlane(2);
    camera.SetFarPlane(1100);
    camera.SetBendsWorld(true);
    camera.SetLayerMask(1);

    // The camera must have its place and angle by now, because the sky is put at the middle of its
    // view and turned to match. At 1000 it stays inside the far plane of 1100, and with 2000 a
    // side it covers the view, which is about 1349 high there.
    MeshRenderer& sky = _stage.Show(Square(2000), Stage::MaterialOf("Sky"), camera.ViewportToWorld({0.5f, 0.5f, 1000}));
    sky.Node().SetRotation(camera.Node().Rotation());
}

/// Every block has a mesh of its own, as combined scenery does, so that nothing is merged.
void TrackScene::AddGround() {
    const Ref<Material> gravel = Stage::MaterialOf("Solid");
    gravel->SetMainTexture(Gravel());
    gravel->SetTextureScale({8, 2});
    const Ref<Material> plain = Stage::MaterialOf("Solid");

    for (int block = 0; block < BLOCKS; ++block) {
        // The first block is centred at -15 and the last at 975, so the ground runs from -30 to
        // 990 without gaps.
        const Vec3 place = _origin + Vec3(0, 0, (block - 0.5f) * BLOCK);
        _stage.Show(BoxMesh().Add({0, -1, 0}, {170, 2, BLOCK}, {205, 175, 140, 255}).Finish(), gravel, place);
        BoxMesh rails;
        for (const float lane : LANES) {
            // Six steps, from -15 to 10. The rail pieces are 5 long, so they join each other and
            // continue into the next block.
            for (float z = -BLOCK / 2; z < BLOCK / 2; z += 5) {
                rails.Add({lane, 0.2f, z}, {15, 0.8f, 2}, {135, 90, 60, 255});
                rails.Add({lane - 5, 0.8f, z}, {1, 1, 5}, {215, 220, 235, 255});
                rails.Add({lane + 5, 0.8f, z}, {1, 1, 5}, {215, 220, 235, 255});
            }
        }
        _stage.Show(rails.Finish(), plain, place);
    }
}

void TrackScene::AddBuildings() {
    const Ref<Material> walls = Stage::MaterialOf("Solid");
    for (int index = 0; index < BLOCKS * 2; ++index) {
        // Even numbers stand on the left and odd ones on the right, in pairs 30 apart. The halving
        // is in whole numbers: index 7 stands at x = 62, z = 3 * 30 + 60 = 150, and builds number
        // 22, with 7 floors.
        _stage.Show(Building(index * 3 + index / 5), walls,
                    _origin + Vec3(index % 2 ? 62 : -62, 0, index / 2 * BLOCK + 60));
    }
}

void TrackScene::AddTrainsAndCoins() {
    const Ref<Material> paint = Stage::MaterialOf("Lit");
    const Ref<Mesh> car = BoxMesh()
                              .Add({0, 15, 0}, {17, 26, 28}, {230, 60, 60, 255})
                              .Add({0, 20, 0}, {17.4f, 7, 22}, {40, 60, 100, 255})
                              .Add({0, 20, 0}, {12, 7, 28.4f}, {40, 60, 100, 255})
                              .Finish();
    // Two trains of six cars: the right lane from 110 to 260, then the left from 290 to 440. A car
    // is about 28 long, which leaves a small gap in its 30. Unlike the ground blocks, the cars
    // share one mesh.
    for (int index = 0; index < 12; ++index) {
        _stage.Show(car, paint, _origin + Vec3(index < 6 ? 20 : -20, 0, 110 + index * BLOCK));
    }
    const Ref<Material> gold = Stage::MaterialOf("Shiny");
    const Ref<Mesh> coin = BoxMesh().Add({}, {4, 4, 1}, {255, 205, 30, 255}).Finish();
    for (int index = 0; index < 40; ++index) {
        MeshRenderer& shown = _stage.Show(coin, gold, _origin + Vec3(0, 6, 50 + index * 15));
        shown.Node().SetLocalEuler({0, index * 23, 0});
    }
}

void TrackScene::AddEffects() {
    auto& sparks = _stage.Add<ParticleEmitter>(_origin + Vec3(-6, 2, 30));
    sparks.Node().SetLocalEuler({-90, 0, 0});
    sparks.SetSharedMaterial(Stage::MaterialOf("Spark"));
    sparks.Settings() = {
        .worldSpace = true,
        .rate = 120,
        .coneAngle = 20,
        .lifetime = {0.8f, 1.2f},
        .startSpeed = {30, 45},
        .startSize = {1, 2},
        .startColor = ColorRamp::Between({1, 0.8f, 0.2f, 1}, {1, 0.3f, 0.1f, 1}),
        .acceleration = {0, -60, 0},
        .facing = ParticleFacing::Motion,
        .stretch = 0.06f,
    };
    // This is longer than the longest lifetime of 1.2, so the first sparks have died and the
    // stream is steady, with about 120 alive.
    sparks.Simulate(1.5f);

    auto& trail = _stage.Add<Trail>();
    trail.SetSharedMaterial(Stage::MaterialOf("Transparent"));
    trail.colors = ColorRamp::Between({0.1f, 0.9f, 1, 1}, {0.6f, 0.2f, 1, 0});
    trail.startWidth = 3;
    trail.lifetime = 0.5f;
    for (int frame = 0; frame < 30; ++frame) {
        // The trail is moved before each frame, so no frame runs while it still stands at the
        // world's origin. Moving and stepping in turn lays the ribbon along the curve; moving
        // alone would show it only the last place.
        trail.Node().SetPosition(_origin + Vec3(7 + 4 * std::sin(frame * 0.3f), 5, frame * 2));
        _stage.RunFrames(1);
    }
}

}  // namespace engine
