/*
 * Puts a resource up in a temporary scene, points cameras at it and returns the screenshots.
 * Pictures makes the scene, chooses a route by the resource's type and tears the scene down
 * afterwards; a texture needs no camera and comes back as its own pixels. The other routes add a
 * camera and pass it to Shoot, once for each view, and Shoot destroys it before the next is added.
 * The scene and the name for captions are members shared by these steps, set anew for each
 * resource.
 */
#include "bake/preview/Studio.h"

#include <glm/geometric.hpp>

#include "engine/animation/ClipPlayer.h"
#include "engine/app/Frame.h"
#include "engine/platform/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/debug/DebugGui.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/runtime/text/Format.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"

namespace bake {

namespace {

constexpr int TILE = 420;
constexpr Color BACKDROP{0.72f, 0.85f, 0.97f};
constexpr Color INK{0.05f, 0.08f, 0.2f};
constexpr float LENS_DEGREES = 25;
constexpr int POSES = 8;

// The ways the camera is turned. Models face +z, so the run sees them from behind.
constexpr Vec3 FRONT_QUARTER(18, 215, 0);
constexpr Vec3 SIDE(5, 270, 0);
constexpr Vec3 BACK_QUARTER(22, 25, 0);

/// Anything at least this long is taken for a piece of track, and also shown as the run's camera sees it.
constexpr float SHORTEST_CHUNK = 150;
constexpr Vec3 RUN_CAMERA_OFFSET(0, 33, -33);
constexpr Vec3 RUN_CAMERA_TURN(16, 0, 0);
constexpr float RUN_LENS_DEGREES = 68;
constexpr float RUN_NEAR_PLANE = 2;
// Set once as a shader global. Of the cameras made here, only the one in FromTheRun asks for the
// bend.
constexpr Vec4 RUN_BEND(-0.0005f, -0.0003f, 0, 0);

// Joins the world bounds of the renderers that are active and enabled. Without any there is no
// value, which callers can tell from a box of no size.
std::optional<Bounds> ExtentOf(const SceneObject& model) {
    std::optional<Bounds> extent;
    for (const Ref<Renderer>& renderer : model.GetAll<Renderer>(Reach::Subtree)) {
        if (renderer->IsActiveAndEnabled()) {
            const Bounds bounds = renderer->WorldBounds();
            extent = extent.value_or(bounds);
            extent->Include(bounds);
        }
    }
    return extent;
}

/// Halfway through the life of the first particles, or well into a stream.
void DevelopParticles(const SceneObject& model) {
    for (const Ref<ParticleEmitter>& emitter : model.GetAll<ParticleEmitter>(Reach::Subtree)) {
        const ParticleSettings& settings = emitter->Settings();
        // With a delay of 0.2 and a longest lifetime of 2, a burst is advanced to 1.2 and a loop
        // to 2.2.
        emitter->Simulate(settings.startDelay + settings.lifetime.most * (settings.loops ? 1 : 0.5f), Reach::Self);
    }
}

// The near plane is negative so that widgets lying behind the camera's own position are seen as
// well.
void LookAtInterface(Camera& camera) {
    constexpr float DEPTH_SEEN = 10;
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1);
    camera.SetNearPlane(-DEPTH_SEEN);
    camera.SetFarPlane(DEPTH_SEEN);
}

// Works on a copy, so the loaded template stays unchanged. The copy is activated because a
// template may be stored inactive.
SceneObject& PutUp(SceneObject& original, SceneObject& parent) {
    SceneObject& copy = *Instantiate(Ref<SceneObject>(original), parent.Node());
    copy.SetActive(true);
    return copy;
}

}  // namespace

// The context is a member and so exists before this body sets the shader value.
Studio::Studio(Ref<SceneObject> performer) : _performer(performer) {
    ShaderValues::Globals().SetVector("_Distort", RUN_BEND);
}

Studio::~Studio() {
    // Runs before the members are destroyed, while the graphics context is still there.
    Frame::ShutDown();
}

std::vector<Image> Studio::Pictures(Object& resource) {
    _set = Scene::Create("Set");
    // Clears the set on every way out, exceptions included. The pictures are images of their own
    // and outlast it.
    const ScopeExit strike([this] { DestroyNow(_set); });

    if (const auto original = Ref<SceneObject>::Cast(&resource)) {
        _name = original->Name();
        return OfTemplate(*original);
    }
    // Anything that is neither a template nor an asset ends here with std::bad_cast.
    _name = dynamic_cast<Asset&>(resource).Name();
    if (const auto mesh = Ref<Mesh>::Cast(&resource)) {
        const Ref<MeshRenderer> renderer = _set->Add<MeshRenderer>();
        renderer->SetSharedMesh(mesh);
        // A mesh brings no materials, so all its submeshes share one plain material.
        renderer->SetSharedMaterials(std::vector(mesh->SubMeshCount(), Material::Create(Shader::Find("Solid"))));
        return OfModel(*_set);
    }
    if (const auto clip = Ref<MotionClip>::Cast(&resource)) {
        return OfClip(*clip);
    }
    const auto texture = Ref<Texture>::Cast(&resource);
    return texture && !texture->Pixels().Pixels().empty() ? std::vector{texture->Pixels()} : std::vector<Image>();
}

std::vector<Image> Studio::OfTemplate(SceneObject& original) {
    // A single widget, even an inactive one, makes the template a screen.
    if (original.GetInChildren<Widget>(Inactive::Include)) {
        return {OfScreen(original)};
    }
    return OfModel(PutUp(original, *_set));
}

std::vector<Image> Studio::OfModel(SceneObject& model) {
    // Cameras within the model would otherwise draw alongside the studio's.
    for (const Ref<Camera>& own : model.GetAll<Camera>(Reach::Subtree)) {
        own->SetEnabled(false);
    }
    // Comes before the measuring, so that the renderers are measured in the state in which they
    // are drawn.
    DevelopParticles(model);
    const std::optional<Bounds> extent = ExtentOf(model);
    if (!extent) {
        return {};
    }
    const Vec3 size = extent->Size();
    const std::string measures = Format("{0:0.#} x {1:0.#} x {2:0.#}", size.x, size.y, size.z);
    if (size.z >= SHORTEST_CHUNK) {
        return {FromOutside(*extent, BACK_QUARTER, measures), FromTheRun(*extent), FromOutside(*extent, SIDE, "side")};
    }
    return {FromOutside(*extent, FRONT_QUARTER, measures), FromOutside(*extent, SIDE, "side"),
            FromOutside(*extent, BACK_QUARTER, "back")};
}

std::vector<Image> Studio::OfClip(MotionClip& clip) {
    if (!_performer) {
        Console::Warning("The clip " + _name + " needs a model to play on: give --on MODEL.");
        return {};
    }
    SceneObject& model = PutUp(*_performer, *_set);
    Ref<ClipPlayer> player = model.GetInChildren<ClipPlayer>();
    player = player ? player : model.Add<ClipPlayer>();
    // Ends whatever the performer may be playing, so that it does not mix with the preview.
    player->Stop();
    const Ref<ClipState> state = player->AddClip(clip, "Preview");
    // With a looping wrap, the last pose, at the very end, could show the start again.
    state->SetWrap(ClipWrap::Clamp);
    const auto strikePose = [&](int pose) {
        state->SetEnabled(true);
        state->SetWeight(1);
        // The 8 poses run from 0 through 1/7, 2/7 and so on to exactly 1. The cast avoids a
        // division of integers, which would give 0 for all but the last.
        state->SetNormalizedTime(static_cast<float>(pose) / (POSES - 1));
        player->Sample();
    };

    // One frame for all the poses, so that movement shows.
    Bounds extent = ExtentOf(model).value_or(Bounds());
    // The first pass only measures and the second takes the pictures, since the common extent is
    // known only after every pose has been struck.
    for (int pose = 0; pose < POSES; ++pose) {
        strikePose(pose);
        extent.Include(ExtentOf(model).value_or(Bounds()));
    }
    std::vector<Image> pictures;
    for (int pose = 0; pose < POSES; ++pose) {
        strikePose(pose);
        // Halfway between the two views: 11.5 degrees down and 242.5 round.
        pictures.push_back(FromOutside(extent, (FRONT_QUARTER + SIDE) / 2.0f, Format("{0:F2} s", state->Time())));
    }
    return pictures;
}

Image Studio::OfScreen(SceneObject& original) {
    Camera& camera = AddCamera(Display::DEFAULT_WIDTH, Display::DEFAULT_HEIGHT);
    if (original.GetInChildren<WidgetRoot>()) {
        // It brings its own cameras, so ours only paints the backdrop.
        camera.SetLayerMask(0);
        // The lowest depth lets the backdrop be painted before the template's own cameras draw.
        camera.SetDepth(-INFINITY);
        PutUp(original, *_set);
    } else {
        LookAtInterface(camera);
        // Widgets without a root of their own get one here, on the template's layer.
        SceneObject& root = _set->AddChild("Interface");
        root.SetLayer(original.Layer());
        root.Add<WidgetRoot>();
        root.Add<Panel>();
        PutUp(original, root);
    }
    // Layouts and anchors settle, but no time passes.
    Frame::Run(0);
    Frame::Run(0);
    return Shoot(camera, "");
}

Image Studio::FromTheRun(const Bounds& extent) {
    Camera& camera = AddCamera(TILE * Display::DEFAULT_WIDTH / Display::DEFAULT_HEIGHT, TILE);
    // Measured from the near end of the piece: if that lies at z = 10, the camera stands at z =
    // -23, 33 up.
    camera.Node().SetPosition(Vec3(0, 0, extent.Min().z) + RUN_CAMERA_OFFSET);
    camera.Node().SetLocalEuler(RUN_CAMERA_TURN);
    camera.SetFieldOfView(RUN_LENS_DEGREES);
    camera.SetNearPlane(RUN_NEAR_PLANE);
    camera.SetBendsWorld(true);
    return Shoot(camera, "run");
}

Image Studio::FromOutside(const Bounds& extent, Vec3 turn, const std::string& caption) {
    const float radius = std::max(glm::length(extent.extents), 0.01f);
    // Fits the sphere around the box into the lens, whatever the turn: sin 12.5° is about 0.216,
    // so the distance is about 4.6 radii. The minimum radius keeps the distance and the near plane
    // above 0 for a single point.
    const float distance = radius / std::sin(LENS_DEGREES / 2 * RADIANS_PER_DEGREE);
    Camera& camera = AddCamera(TILE, TILE);
    camera.Node().SetLocalEuler(turn);
    // The turn must be set first, as Forward depends on it.
    camera.Node().SetPosition(extent.centre - camera.Node().Forward() * distance);
    camera.SetFieldOfView(LENS_DEGREES);
    camera.SetNearPlane(distance - 2 * radius);
    camera.SetFarPlane(distance + 2 * radius);
    return Shoot(camera, caption);
}

// Resizes the display that all cameras share, so each camera has to be shot before the next is
// added.
Camera& Studio::AddCamera(int width, int height) {
    Display::SetSize(width, height);
    Camera& camera = *_set->AddChild("Camera").Add<Camera>();
    camera.SetBackgroundColor(BACKDROP);
    return camera;
}

Image Studio::Shoot(Camera& camera, const std::string& caption) {
    // Removes the caption of the previous picture and updates once without it, so that it is
    // neither measured nor shown.
    DebugGui::OnGui().Clear();
    DebugGui::Update({}, false);
    if (!caption.empty()) {
        // Measured before the caption is added, so the figures leave out the caption's own cost.
        const FrameStatistics cost = Graphics::MeasureFrame();
        const std::string text =
            Format("{0}: {1}\ntriangles {2}, draws {3}", _name, caption, cost.triangles, cost.draws);
        DebugGui::OnGui().Add(Unowned([text] {
            DebugGui::SetContentTint(INK);
            DebugGui::Label(text);
        }));
        DebugGui::Update({}, false);
    }
    Image picture = Graphics::Screenshot();
    // A camera left behind would also draw into the next view.
    DestroyNow(camera.Owner());
    return picture;
}

}  // namespace bake
