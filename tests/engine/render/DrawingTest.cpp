/*
 * Renders small scenes on a Stage and compares chosen pixels, draw calls and triangle counts with
 * values worked out by hand. On the default stage of 100 by 100 pixels, the flat camera maps world
 * x and y from -50 to 50 onto pixels 0 to 100, with y up and a larger z farther away.
 * Stage::Picture renders the scene and returns it, and Graphics::MeasureFrame and LastFrame give
 * the counts. LastFrame speaks of the latest drawing, so it is read before anything else is drawn.
 */
#include <GLES3/gl3.h>

#include "Pixels.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Console.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"
#include "engine/render/PastedTexture.h"
#include "engine/runtime/Errors.h"
#include "engine/widgets/SpriteAtlas.h"
#include "scenes/Stage.h"
#include "support/FreshProcess.h"

namespace engine {
namespace {

/// Draws one quad, as a panel of widgets would.
struct QuadSource : DrawSource {
    // Takes half the side, unlike Square, so 50 fills the default stage. A corner's position is
    // (uv * 2 - 1) * halfSide: uv (0, 1) with 50 gives (-50, 50). StartDrawing comes last, once
    // the quads are complete.
    QuadSource(float halfSide, Color32 color) {
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            quads.Edit().push_back({Vec3((uv * 2.0f - 1.0f) * halfSide, 0), uv, color});
        }
        StartDrawing();
    }

    void Submit(DrawList& list) override {
        if (list.Sees(layer)) {
            list.AddQuads(draw);
        }
    }

    QuadBatch quads;
    // Points into this same object, so a copy would carry a pointer to the quads of the one it
    // came from.
    QuadDraw draw{.quads = &quads, .queue = DrawQueue::TRANSPARENT};
    int layer = 0;
};

TEST(Drawing, NearHidesFarAndBacksAreHiddenEvenWhenMirrored) {
    Stage stage;
    stage.AddFlatCamera();
    const Ref<Material> solid = Stage::MaterialOf("Solid");
    stage.Show(Square(10, RED), solid, {-30, 30, 0});
    stage.Show(Square(20, GREEN), solid, {-30, 30, 5});
    // Turned half round, this square shows the camera its back and must vanish. The next one is
    // mirrored by a negative scale, which reverses its winding, yet it still faces the camera and
    // must stay.
    stage.Show(Square(10, BLUE), solid, {30, 30, 0}).Node().SetLocalEuler({0, 180, 0});
    stage.Show(Square(10, BLUE), solid, {30, -30, 0}).Node().SetLocalScale({-1, 1, 1});

    const Image picture = stage.Picture();
    EXPECT_TRUE(Shows(picture, 20, 80, RED));
    EXPECT_TRUE(Shows(picture, 12, 80, GREEN));
    EXPECT_TRUE(Shows(picture, 80, 80, BLACK));
    EXPECT_TRUE(Shows(picture, 80, 20, BLUE));
}

TEST(Drawing, SeeThroughThingsBlendFarToNearUnlessTheirQueuesSayOtherwise) {
    Stage stage;
    stage.AddFlatCamera();
    stage.Show(Square(50, {255, 0, 0, 128}), Stage::MaterialOf("Transparent"), {0, 0, 0});
    MeshRenderer& far = stage.Show(Square(50, BLUE), Stage::MaterialOf("Transparent"), {0, 0, 10});
    // Red is nearer and so blended last: 255 * 128 / 255 = 128 of red, over the remaining 127 /
    // 255 of the blue.
    EXPECT_TRUE(Shows(stage.Picture(), 50, 50, {128, 0, 127, 255}));

    // The queue outranks distance: the opaque blue is now drawn after the red in front of it and
    // covers it.
    far.SharedMaterial()->SetRenderQueue(3100);
    EXPECT_TRUE(Shows(stage.Picture(), 50, 50, BLUE));
}

TEST(Drawing, TheBackgroundIsDrawnAfterTheSolidWorldYetShowsAsIfBehindIt) {
    Stage stage;
    Camera& camera = stage.AddFlatCamera();
    ShaderValues::Globals().SetColor("_BackgroundGradientTopColor", BLUE.ToColor());
    ShaderValues::Globals().SetColor("_BackgroundGradientBottomColor", BLUE.ToColor());
    stage.Show(Square(100), Stage::MaterialOf("Sky"));
    const Ref<Material> skyline = Stage::MaterialOf("Skyline");
    skyline->SetTint(Color(1, 0, 0, 0.5f));
    stage.Show(Square(100), skyline, {0, 0, 40});
    stage.Show(Square(40, GREEN), Stage::MaterialOf("Solid"), {-20, 0, 10});
    // See-through, among the solid queues: it must still blend over the background.
    const Ref<Material> patch = Stage::MaterialOf("Transparent");
    patch->SetRenderQueue(DrawQueue::LAST_SOLID - 50);
    stage.Show(Square(20, {255, 255, 255, 128}), patch, {30, 0, 10});

    const Image picture = stage.Picture();
    EXPECT_TRUE(Shows(picture, 20, 50, GREEN));
    // Half red over blue gives {128, 0, 128}. Half white over that gives 128 + 128 * 127 / 255,
    // about 192, in red and blue, and 128 in green.
    EXPECT_TRUE(Shows(picture, 60, 50, {128, 0, 128, 255}));
    EXPECT_TRUE(Shows(picture, 80, 50, {192, 128, 192, 255}));

    // Collects the draw calls by hand to read their order. The patch has a queue below LAST_SOLID
    // and must still come last, after the skyline.
    DrawList list;
    list.Begin(camera.CurrentViewpoint());
    for (DrawSource* drawn : DrawSource::All()) {
        drawn->Submit(list);
    }
    list.Finish();
    std::vector<std::string> order;
    for (const DrawCall& call : list.Calls()) {
        order.push_back(call.shader->Settings().name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Solid", "Sky", "Skyline", "Transparent"}));
}

TEST(Drawing, AValueComesFromParametersThenMaterialThenGlobalsThenDefaults) {
    Stage stage;
    stage.AddFlatCamera();
    MeshRenderer& shown = stage.Show(Square(50), Stage::MaterialOf("Solid"));
    shown.SharedMaterial()->SetNumber("_Unheard", 3);
    EXPECT_TRUE(Shows(stage.Picture(), 50, 50, WHITE));
    // Each step sets the same value one level closer to the renderer and leaves the earlier ones
    // in place, so the new colour shows that its level wins over those before it.
    ShaderValues::Globals().SetColor("_Color", RED.ToColor());
    EXPECT_TRUE(Shows(stage.Picture(), 50, 50, RED));
    shown.SharedMaterial()->SetTint(GREEN.ToColor());
    EXPECT_TRUE(Shows(stage.Picture(), 50, 50, GREEN));
    shown.Parameters().SetColor("_Color", BLUE.ToColor());
    EXPECT_TRUE(Shows(stage.Picture(), 50, 50, BLUE));
}

TEST(Drawing, LikeThingsShareADrawUntilOneTakesItsOwnMaterial) {
    Stage stage;
    stage.AddFlatCamera();
    const Ref<Mesh> mesh = Square(10);
    const Ref<Material> shared = Stage::MaterialOf("Solid");
    MeshRenderer& first = stage.Show(mesh, shared, {-30, 0, 0});
    stage.Show(mesh, shared, {0, 0, 0});
    stage.Show(mesh, shared, {30, 0, 0});
    stage.Show(mesh, shared, {300, 0, 0});
    // Three squares of two triangles share one call; the fourth, at x 300, is off screen and adds
    // nothing.
    EXPECT_EQ(Graphics::MeasureFrame().draws, 1);
    EXPECT_EQ(Graphics::MeasureFrame().triangles, 6);

    const Ref<Material> own = first.OwnMaterial();
    own->SetTint(RED.ToColor());
    EXPECT_EQ(first.OwnMaterial(), own);
    const Image picture = stage.Picture();
    EXPECT_EQ(Graphics::LastFrame().draws, 2);
    EXPECT_TRUE(Shows(picture, 20, 50, RED));
    EXPECT_TRUE(Shows(picture, 50, 50, WHITE));
    EXPECT_TRUE(Shows(picture, 80, 50, WHITE));

    // Cloned while the first renderer still has its own material. That material goes away with the
    // first object, so the clone can keep the red tint only through a material of its own.
    const Ref<MeshRenderer> clone = Instantiate(Ref<MeshRenderer>(first));
    Destroy(first.Owner());
    stage.RunFrames(1);
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);
    EXPECT_EQ(clone->SharedMaterial()->Tint(), RED.ToColor());
}

TEST(Drawing, ChangesToMeshesAndTexturesShowAndBrokenMeshesDoNot) {
    Stage stage;
    stage.AddFlatCamera();
    Image image(2, 2, RED);
    // Row 1 is the upper one, so the green texel covers the upper left quarter, around pixel (25,
    // 75).
    image.Row(1)[0] = GREEN;
    const Ref<Texture> texture = Texture::Create(image, {.repeats = true, .smooth = false});
    MeshRenderer& shown = stage.Show(Square(100), Stage::MaterialOf("Solid"));
    shown.SharedMaterial()->SetMainTexture(texture);
    EXPECT_TRUE(Shows(stage.Picture(), 25, 75, GREEN));

    // Pixel 75 now reads u = 0.75 + 0.5 = 1.25, which repeats to 0.25, the column of the green
    // texel. Without repeating, it would not get there.
    shown.SharedMaterial()->SetTextureOffset({0.5f, 0});
    EXPECT_TRUE(Shows(stage.Picture(), 75, 75, GREEN));
    texture->Paste(Image(1, 1, BLUE), 0, 1);
    EXPECT_TRUE(Shows(stage.Picture(), 75, 75, BLUE));
    shown.SharedMesh()->SetPositions(Square(20)->Positions());
    EXPECT_TRUE(Shows(stage.Picture(), 75, 75, BLACK));

    // No vertex has the index 60000. The first triangle is valid and covers pixel (45, 55), so
    // black there shows that the whole mesh is left out and not just the broken triangle.
    shown.SharedMesh()->SetTriangles(std::vector<VertexIndex>{0, 1, 2, 0, 2, 60000});
    EXPECT_TRUE(Shows(stage.Picture(), 45, 55, BLACK));
}

/// One stretch of a mesh for each place: squares of side 10 there, one over another, in that colour.
Ref<Mesh> StretchesAt(const std::vector<std::pair<Vec2, Color32>>& places) {
    BoxMesh mesh;
    for (const auto& [centre, color] : places) {
        // A face is two triangles, so half of MOST_TRIANGLES faces fill one stretch exactly and
        // the next place begins a new one.
        for (int square = 0; square < TriangleStretch::MOST_TRIANGLES / 2; ++square) {
            mesh.AddFace(Vec3(centre, 0), Vec3(10), {0, 0, -1}, color);
        }
    }
    return mesh.Finish();
}

TEST(Drawing, AStretchEndsWhenFullOrWhenItWouldGrowTooWide) {
    BoxMesh boxes;
    for (const auto& [x, squares] : {std::pair(-100, 20), {100, 20}, {0, 100}, {10, 4}}) {
        for (int square = 0; square < squares; ++square) {
            boxes.AddFace({static_cast<float>(x), 0, 0}, Vec3(10), {0, 0, -1}, RED);
        }
    }
    const Ref<Mesh> mesh = boxes.Finish();
    std::vector<int> triangles;
    int next = 0;
    for (const TriangleStretch& stretch : mesh->Stretches(0)) {
        EXPECT_EQ(stretch.firstIndex, next);
        next += stretch.indexCount;
        triangles.push_back(stretch.indexCount / 3);
    }
    // The jumps from x -100 to 100 and back to 0 end the first two stretches at 20 squares each.
    // The squares at 0 and 10 are close enough to run together: 208 triangles, cut into 64, 64, 64
    // and 16. That last stretch holds four squares from each place, hence its bounds from -5 to
    // 15.
    EXPECT_EQ(triangles, (std::vector<int>{40, 40, 64, 64, 64, 16}));
    EXPECT_EQ(mesh->Stretches(0).back().bounds, Bounds::Between({-5, -5, 0}, {15, 5, 0}));
}

TEST(Drawing, ALongMeshDrawsOnlyItsStretchesOnScreenYetInTheirOrder) {
    Stage stage;
    stage.AddFlatCamera();
    const Vec2 left(-400, 0);
    const Vec2 right(400, 0);
    // Four off screen, red, four off screen, green over the red, and blue half over the edge.
    const Ref<Mesh> mesh = StretchesAt({{left, RED},
                                        {left, RED},
                                        {left, RED},
                                        {left, RED},
                                        {{0, 0}, RED},
                                        {right, RED},
                                        {right, RED},
                                        {right, RED},
                                        {right, RED},
                                        {{0, 0}, GREEN},
                                        {{50, 0}, BLUE}});
    MeshRenderer& shown = stage.Show(mesh, Stage::MaterialOf("Solid"));
    constexpr int STRETCH = TriangleStretch::MOST_TRIANGLES;

    const Image picture = stage.Picture();
    // Red and green lie in the same plane, so green shows only if the later stretch is also drawn
    // later.
    EXPECT_TRUE(Shows(picture, 50, 50, GREEN));
    EXPECT_TRUE(Shows(picture, 98, 50, BLUE));
    // The red, green and blue stretches are drawn. Green and blue are neighbours in the mesh and
    // share a call, while the four hidden stretches before them leave red with a call of its own.
    EXPECT_EQ(Graphics::LastFrame().triangles, 3 * STRETCH);
    EXPECT_EQ(Graphics::LastFrame().draws, 2);

    // Two of the right ones brought on screen leave a gap too short to be worth a second call.
    std::vector<Vec3> moved = mesh->Positions();
    // A face has four vertices for its two triangles, which makes two vertices to a triangle.
    const int verticesPerStretch = STRETCH * 2;
    for (int vertex = 5 * verticesPerStretch; vertex < 7 * verticesPerStretch; ++vertex) {
        moved[vertex].x -= right.x;
    }
    mesh->SetPositions(moved);
    // Stretches 4 to 6 and 9 to 10, counted from 0, are now visible. Drawing 7 and 8 along with
    // them makes one run of seven.
    EXPECT_EQ(Graphics::MeasureFrame().triangles, 7 * STRETCH);
    EXPECT_EQ(Graphics::MeasureFrame().draws, 1);

    // A shader that moves its vertices could bring any of them on screen.
    shown.SetSharedMaterial(Stage::MaterialOf("Flag"));
    EXPECT_EQ(Graphics::MeasureFrame().triangles, 11 * STRETCH);
}

TEST(Drawing, ABakedPictureKeepsItsPixelsAfterItIsDrawnAndPasted) {
    Stage stage;
    stage.AddFlatCamera();
    const Ref<Texture> texture = Resources::Load<SpriteAtlas>("Interface/Atlas")->texture;
    const Image baked = texture->Pixels();
    // With a single pixel, the paste below would replace the whole picture and the comparison
    // would say nothing about the rest.
    ASSERT_GT(baked.Width(), 1);
    MeshRenderer& shown = stage.Show(Square(100), Stage::MaterialOf("Solid"));
    shown.SharedMaterial()->SetMainTexture(texture);
    stage.Picture();
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), baked.Pixels()));

    texture->Paste(Image(1, 1, BLUE), 0, 0);
    stage.Picture();
    // The expected picture starts from the copy taken before the first drawing, so a change made
    // by either drawing would show.
    Image pasted = baked;
    pasted.Paste(Image(1, 1, BLUE), 0, 0);
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), pasted.Pixels()));
}

TEST(Drawing, APastedTextureKeepsEveryPartUntilItsContextIsGone) {
    Stage stage;
    stage.AddFlatCamera();
    const Ref<PastedTexture> texture = PastedTexture::Create(2, 2);
    texture->SetSampling({.smooth = false});
    MeshRenderer& shown = stage.Show(Square(100), Stage::MaterialOf("Solid"));
    shown.SharedMaterial()->SetMainTexture(texture);
    texture->Paste(Image(1, 1, BLUE), 1, 1);
    EXPECT_TRUE(Shows(stage.Picture(), 75, 75, BLUE));

    texture->Paste(Image(1, 1, GREEN), 0, 0);
    // A change of sampling between pastes and drawings must not cost the texture what it already
    // holds. Texel (1, 0) was never pasted and stays black.
    texture->SetSampling({.repeats = true, .smooth = false});
    const Image both = stage.Picture();
    EXPECT_TRUE(Shows(both, 75, 75, BLUE));
    EXPECT_TRUE(Shows(both, 25, 25, GREEN));
    EXPECT_TRUE(Shows(both, 75, 25, BLACK));
    EXPECT_FALSE(texture->HasLostPixels());
    // Two pixels from x 1 would end at 3 in a texture that is 2 wide.
    EXPECT_THROW(texture->Paste(Image(2, 1, RED), 1, 0), ArgumentRangeError);

    stage.CloseContext();
    EXPECT_TRUE(texture->HasLostPixels());
    // Drawing again neither brings the pixels back nor resets the flag. It takes Clear and a new
    // paste to make the texture usable.
    const Image lost = stage.Picture();
    EXPECT_TRUE(Shows(lost, 75, 75, BLACK));
    EXPECT_TRUE(Shows(lost, 25, 25, BLACK));
    EXPECT_TRUE(texture->HasLostPixels());
    texture->Clear(2, 2);
    texture->Paste(Image(1, 1, RED), 1, 0);
    EXPECT_TRUE(Shows(stage.Picture(), 75, 25, RED));
    EXPECT_FALSE(texture->HasLostPixels());
}

TEST(Drawing, EachSubMeshTakesTheMaterialOfItsSlot) {
    Stage stage;
    stage.AddFlatCamera();
    const Ref<Mesh> mesh = Square(100);
    mesh->SetTriangles(std::vector<VertexIndex>{0, 1, 2}, 0);
    mesh->SetTriangles(std::vector<VertexIndex>{0, 2, 3}, 1);
    const Ref<Material> red = Stage::MaterialOf("Solid");
    red->SetTint(RED.ToColor());
    // Slot 0 is empty, so the upper left triangle is not drawn. The third material has no sub-mesh
    // to go with and must do no harm.
    stage.Show(mesh, nullptr).SetSharedMaterials({nullptr, red, red});

    const Image picture = stage.Picture();
    EXPECT_TRUE(Shows(picture, 20, 80, BLACK));
    EXPECT_TRUE(Shows(picture, 80, 20, RED));
}

TEST(Drawing, CamerasDrawTheirLayersInOrderOfDepthWithinTheirViewports) {
    Stage stage;
    Camera& inset = stage.AddFlatCamera();
    inset.SetDepth(1);
    inset.SetLayerMask(1u << 31);
    // In the lower right quarter the view is drawn at half size, so the green square covers about
    // pixels 62 to 87 across. Pixel (55, 25) is inside the viewport but beside that square, and
    // keeps its red because only depth is wiped. Green lies farther away than red and needs that
    // wipe to show.
    inset.SetViewport({0.5f, 0, 0.5f, 0.5f});
    inset.SetClears(ClearMode::Depth);
    stage.AddFlatCamera().SetLayerMask(1);
    stage.Show(Square(100, RED), Stage::MaterialOf("Solid"));
    stage.Show(Square(50, GREEN), Stage::MaterialOf("Solid"), {0, 0, 20}).Owner().SetLayer(31);

    const Image picture = stage.Picture();
    EXPECT_TRUE(Shows(picture, 75, 25, GREEN));
    EXPECT_TRUE(Shows(picture, 55, 25, RED));
    EXPECT_TRUE(Shows(picture, 45, 55, RED));
}

TEST(Drawing, ACameraThatWipesDepthLetsLaterCamerasDrawOverWhatWasNearerWithinItsViewport) {
    Stage stage;
    stage.AddFlatCamera().SetLayerMask(1);
    stage.Show(Square(100, RED), Stage::MaterialOf("Solid")).Owner().SetLayer(0);
    // Flat widgets alone, then nothing at all: neither tests depth, but the wipes must hold for the camera after.
    Camera& widgets = stage.AddFlatCamera();
    widgets.SetDepth(1);
    widgets.SetLayerMask(1u << 30);
    widgets.SetViewport({0, 0, 0.5f, 1});
    widgets.SetClears(ClearMode::Depth);
    QuadSource widget(5, BLUE);
    widget.layer = 30;
    Camera& empty = stage.AddFlatCamera();
    empty.SetDepth(2);
    empty.SetLayerMask(1u << 29);
    empty.SetViewport({0, 0, 1, 0.5f});
    empty.SetClears(ClearMode::Depth);
    Camera& far = stage.AddFlatCamera();
    far.SetDepth(3);
    far.SetLayerMask(1u << 31);
    far.SetClears(ClearMode::Nothing);
    stage.Show(Square(100, GREEN), Stage::MaterialOf("Solid"), {0, 0, 20}).Owner().SetLayer(31);

    // Green is farther than red and shows only where depth was wiped: (25, 75) by the widgets'
    // camera alone, (75, 25) by the empty one alone, (75, 75) by neither. The second round starts
    // from whatever state the first one left.
    for (int frame = 0; frame < 2; ++frame) {
        const Image picture = stage.Picture();
        EXPECT_TRUE(Shows(picture, 25, 75, GREEN));
        EXPECT_TRUE(Shows(picture, 75, 25, GREEN));
        EXPECT_TRUE(Shows(picture, 75, 75, RED));
    }
}

TEST(Drawing, QuadsAreClippedAndRenderersSlipBetweenTheirBatches) {
    Stage stage;
    stage.AddFlatCamera();
    QuadSource front(10, BLUE);
    front.draw.queue += QuadDraw::QUEUE_STEP;
    QuadSource back(50, RED);
    back.draw.clip = Bounds::Between({-40, -30, 0}, {30, 40, 0});
    // The green square goes over the back quad and under the front one. For that, the 2 added to
    // its queue must stay below QuadDraw::QUEUE_STEP.
    stage.Show(Square(40, GREEN), Stage::MaterialOf("Solid"), {0, 0, 10})
        .OwnMaterial()
        ->SetRenderQueue(back.draw.queue + 2);

    const Image picture = stage.Picture();
    EXPECT_TRUE(Shows(picture, 50, 50, BLUE));
    EXPECT_TRUE(Shows(picture, 65, 50, GREEN));
    // The clip from (-40, -30) to (30, 40) is pixels 10 to 80 across and 20 to 90 up, so these
    // samples sit right on either side of its edges.
    EXPECT_TRUE(Shows(picture, 10, 20, RED));
    EXPECT_TRUE(Shows(picture, 79, 89, RED));
    EXPECT_TRUE(Shows(picture, 9, 20, BLACK));
    EXPECT_TRUE(Shows(picture, 79, 90, BLACK));
}

TEST(Drawing, ARenderTextureKeepsAlphaAndIsDrawnOnlyWhenShownOrAsked) {
    Stage stage;
    Camera& screen = stage.AddFlatCamera();
    screen.SetLayerMask(1);
    screen.SetBackgroundColor(BLUE.ToColor());
    const Ref<RenderTexture> texture = RenderTexture::Create(40, 40);
    Camera& studio = stage.AddFlatCamera();
    studio.SetDepth(20);
    studio.SetLayerMask(2);
    studio.SetTarget(texture);
    // White without alpha: if it were mixed in like a solid background, the red read back would
    // come out paler than {255, 0, 0, 128}.
    studio.SetBackgroundColor({1, 1, 1, 0});
    stage.Show(Square(50, {255, 0, 0, 128}), Stage::MaterialOf("Transparent"), {0, 25, 0}).Owner().SetLayer(1);
    studio.Render();  // Harmless without a context.

    // Nothing shows the texture yet, so its camera is passed over and the frame has no draws until
    // Render asks for one.
    stage.Picture();
    EXPECT_EQ(Graphics::LastFrame().draws, 0);
    studio.Render();
    EXPECT_TRUE(Shows(texture->ReadPixels(), 20, 30, {255, 0, 0, 128}));
    texture->Clear();
    EXPECT_TRUE(Shows(texture->ReadPixels(), 20, 30, {0, 0, 0, 0}));

    // Showing the texture is enough to have the studio camera drawn, and in time for the screen,
    // although its depth is the higher one.
    QuadSource widget(50, WHITE);
    widget.draw.texture = texture.Get();
    const Image picture = stage.Picture();
    EXPECT_TRUE(Shows(picture, 50, 75, {128, 0, 127, 255}));
    EXPECT_TRUE(Shows(picture, 50, 25, BLUE));
}

TEST(Drawing, ARenderTextureKeepsTheWipeOfItsDepthForItsNextDrawing) {
    Stage stage;
    stage.AddFlatCamera().SetLayerMask(0);
    const Ref<RenderTexture> texture = RenderTexture::Create(40, 40);
    Camera& studio = stage.AddFlatCamera();
    studio.SetTarget(texture);
    studio.SetLayerMask(2);
    stage.Show(Square(100, RED), Stage::MaterialOf("Solid")).Owner().SetLayer(1);
    stage.Show(Square(100, GREEN), Stage::MaterialOf("Solid"), {0, 0, 20}).Owner().SetLayer(2);
    // Draws nothing, so nothing tests the depth that it wipes before the texture is done.
    Camera& wiper = stage.AddFlatCamera();
    wiper.SetTarget(texture);
    wiper.SetLayerMask(1u << 29);
    wiper.SetClears(ClearMode::Depth);
    stage.Picture();

    studio.Render();
    wiper.Render();
    studio.SetClears(ClearMode::Nothing);
    studio.SetLayerMask(4);
    studio.Render();
    // Green lies behind the red already in the texture, so it passes the depth test only if the
    // wiper's clear was really carried out.
    EXPECT_TRUE(Shows(texture->ReadPixels(), 20, 20, GREEN));
}

TEST(Drawing, TheWindowHasBlackBarsAndOnlyRealHardwareSmoothsEdges) {
    for (const bool hardware : {false, true}) {
        // The variable must be set before a context opens. A process for each run keeps one run's
        // environment and context from reaching the other.
        InFreshProcess([&] {
            setenv("force_gl_renderer", hardware ? "Some GPU" : "llvmpipe", 1);  // Mesa then gives this as its name.
            Stage stage(140, 100);
            stage.OpenContext();
            Display::SetSize(100, 100);
            stage.AddFlatCamera().SetBackgroundColor(BLUE.ToColor());
            stage.Show(Square(20.8f, RED), Stage::MaterialOf("Solid"));

            Graphics::DrawFrame(20, 0);
            Image window(140, 100);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadPixels(0, 0, 140, 100, GL_RGBA, GL_UNSIGNED_BYTE, window.Pixels().data());
            // A picture 100 wide in a window of 140 leaves 20 on either side, so it spans columns
            // 20 to 119.
            EXPECT_TRUE(Shows(window, 19, 50, BLACK));
            EXPECT_TRUE(Shows(window, 20, 50, BLUE));
            EXPECT_TRUE(Shows(window, 120, 50, BLACK));
            EXPECT_TRUE(Shows(window, 79, 50, RED));
            // Half of 20.8 is 10.4, so the red ends at 20 + 50 + 10.4 = 80.4. That covers part of
            // column 80 but not its centre at 80.5, so red appears there only when a pixel takes
            // several samples.
            EXPECT_EQ(window.At(80, 50).r > 0, hardware);
        });
    }
}

TEST(Drawing, AShaderThatDoesNotCompileIsReportedOnceAndDrawsNothing) {
    Stage stage;
    stage.AddFlatCamera();
    stage.Show(Square(50), Material::Create(Shader::Create("void main() { nonsense }")));
    // Counted after the shader is created, so the one new error comes from drawing; the second
    // picture must not add another.
    const int errors = Console::ErrorCount();
    stage.Picture();
    EXPECT_TRUE(Shows(stage.Picture(), 50, 50, BLACK));
    EXPECT_EQ(Console::ErrorCount(), errors + 1);

    for (const char* source : {"#pragma blend purple", "#pragma queue", "#pragma default _A x", "#pragma sparkle"}) {
        EXPECT_THROW(Shader::Create(source), FormatError) << source;
    }
}

TEST(Drawing, ShadersCompileAfterAFrameHasLetTheCompilerGo) {
    Stage stage;
    stage.AddFlatCamera();
    stage.Show(Square(40, RED), Stage::MaterialOf("Solid"), {-25, 0, 0});
    stage.OpenContext();
    Graphics::DrawFrame();
    stage.Show(Square(40, {0, 255, 0, 128}), Stage::MaterialOf("Transparent"), {25, 0, 0});
    const Image picture = stage.Picture();
    EXPECT_TRUE(Shows(picture, 25, 50, RED));
    EXPECT_TRUE(Shows(picture, 75, 50, {0, 128, 0, 255}));
}

TEST(Camera, ConvertsBetweenSpacesWhateverItsScale) {
    Stage stage(200, 100);
    Camera& camera = stage.Add<Camera>({10, 0, 0});
    camera.Node().SetLocalEuler({0, 90, 0});
    // The scale must stay out of the conversions: a matrix with zero scale has no inverse, which
    // the way from screen to world needs.
    camera.Node().SetLocalScale({0, 0, 0});
    camera.SetFieldOfView(90);
    const auto expectNear = [](Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 0.001f); };

    // Looking along +x, the camera has -z on its right. At a distance of 20 it sees 80 by 40.
    expectNear(camera.WorldToScreen({30, 10, -20}), {150, 75, 20});
    expectNear(camera.ScreenToWorld({150, 75, 20}), {30, 10, -20});
    // From the camera to that point is (20, 10, -20), which has length 30.
    expectNear(camera.ScreenRay({150, 75}).direction, Vec3(2, 1, -2) / 3.0f);

    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    camera.SetViewport({0.5f, 0, 0.5f, 1});
    // The size is half the height, and the viewport is 100 by 100 pixels, so the view is 10 by 10.
    // The point lies 5 to the left and 5 up: the viewport's upper left corner, at screen (100,
    // 100).
    expectNear(camera.WorldToViewport({30, 5, 5}), {0, 1, 20});
    expectNear(camera.WorldToScreen({30, 5, 5}), {100, 100, 20});
}

}  // namespace
}  // namespace engine
