/*
 * Draws widgets off screen and checks the pixels, the number of draws, the rebuilds and the
 * allocations. Most tests arrange sprites and labels with the Easel, then call Look, Shoot or
 * Count, each of which steps a frame first so that changes made just before are in the picture.
 * The tests at the end use an Easel of their own, to control the context or to count rebuilds from
 * a settled state.
 */
#include <gtest/gtest.h>

#include "Easel.h"
#include "engine/reflect/NumberBinding.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/GlyphCache.h"
#include "support/Allocations.h"

namespace engine {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

// The Easel is a base and the context a member, so the atlas and the font are made before there is
// a context and outlive it.
class WidgetDrawing : public testing::Test, public Easel {
protected:
    Image Shoot() {
        Step();
        return Graphics::Screenshot();
    }

    /// The colours at some points, by initial: white, red, green, blue, or "." for black.
    std::string Look(std::initializer_list<Vec2> points) {
        // Points are taken from the middle of the screen with y upwards, and all of them are read
        // from one picture.
        const Image image = Shoot();
        std::string initials;
        for (const Vec2& point : points) {
            const Color32 pixel = image.At(point.x + image.Width() / 2, point.y + image.Height() / 2);
            // Each channel above 127 adds its bit, 4 for red, 2 for green and 1 for blue, to pick
            // a letter. Pure green gives 2, hence "g", and a mixture such as yellow gives 6, hence
            // "?".
            initials += ".bg?r??w"[(pixel.r > 127) * 4 + (pixel.g > 127) * 2 + (pixel.b > 127)];
        }
        return initials;
    }

    /// How many pixels of the screen pass a test.
    int Count(bool (*test)(Color32)) {
        // The test is a plain function pointer, so a lambda passed here cannot capture anything.
        const Image image = Shoot();
        return static_cast<int>(std::ranges::count_if(image.Pixels(), test));
    }

private:
    HeadlessContext _context;
};

TEST_F(WidgetDrawing, GoesByPanelDepthThenWidgetDepthThenTheTree) {
    const auto red = PutSprite({}, {20, 20}, RED);
    const auto green = Put<TextureWidget>({}, {20, 20});
    green->SetTexture(Texture::Create(Image(1, 1, {0, 255, 0, 255})));
    const auto blue = PutSprite({}, {20, 20}, BLUE);
    EXPECT_EQ(Look({{}}), "b");
    // Green has a texture of its own and lies between the two, so blue cannot join red's draw
    // although they share an atlas.
    EXPECT_EQ(blue->RenderQueue(), *red->RenderQueue() + 10);

    // An index of -1 puts green last among its siblings, and so on top.
    green->Node().SetSiblingIndex(-1);
    EXPECT_EQ(Look({{}}), "g");
    red->SetDepth(1);
    EXPECT_EQ(Look({{}}), "r");

    const auto other = PutClip({50, 50});
    // Widget depth counts only within a panel. Even at -9 the white sprite covers the others,
    // because its panel is as deep as theirs and comes later.
    PutSprite({}, {20, 20}, Color::WHITE, other)->SetDepth(-9);
    EXPECT_EQ(Look({{}}), "w");
    other->SetDepth(-1);
    EXPECT_EQ(Look({{}}), "r");

    red->SetEnabled(false);
    green->Owner().SetActive(false);
    EXPECT_EQ(Look({{}}), "b");
    blue->SetSpriteName("");
    EXPECT_EQ(Look({{}}), "w");
    EXPECT_EQ(blue->RenderQueue(), std::nullopt);
}

TEST_F(WidgetDrawing, TakesEachPictureFromItsOwnPage) {
    // The atlas's own texture comes before the later pages, so this one is page 1. Page 2 lies
    // past the end and -1 before the start, and a sprite from either draws nothing.
    atlas->laterPages.push_back(Texture::Create(Image(8, 8, {0, 255, 0, 255}), {.smooth = false}));
    atlas->sprites.push_back({.name = "leaf", .width = 8, .height = 8, .page = 1});
    atlas->sprites.push_back({.name = "lost", .width = 8, .height = 8, .page = 2});
    atlas->sprites.push_back({.name = "wild", .width = 8, .height = 8, .page = -1});
    const auto sprite = PutSprite({}, {20, 20}, Color::WHITE);
    sprite->SetSpriteName("leaf");
    EXPECT_EQ(Look({{}}), "g");
    for (const char* missing : {"lost", "wild"}) {
        sprite->SetSpriteName(missing);
        EXPECT_EQ(Look({{}}), ".") << missing;
    }
    sprite->SetSpriteName("plain");
    EXPECT_EQ(Look({{}}), "w");
}

TEST_F(WidgetDrawing, FollowsTheTreeAsItChangesBetweenFrames) {
    const auto group = Put({}, {1, 1});
    const auto red = PutSprite({}, {20, 20}, RED, group);
    const auto blue = PutSprite({}, {20, 20}, BLUE);
    const auto plain = Put({-100, 0}, {20, 20});
    EXPECT_EQ(Look({{}, {-100, 0}}), "b.");

    const auto aside = PutClip({20, 20});
    aside->Node().SetLocalPosition({100, 0, 0});
    // Blue keeps its local position of zero under the new parent, so it jumps to x = 100 and
    // uncovers red.
    blue->Node().SetParent(aside->Node(), Keep::LocalPlacement);
    EXPECT_EQ(Look({{}, {100, 0}}), "rb");

    group->Owner().SetActive(false);
    // Green is added while its group is inactive. It must stay hidden now, and appear once the
    // group is active again.
    const auto green = PutSprite({}, {20, 20}, GREEN, Put({}, {1, 1}, group));
    EXPECT_EQ(Look({{}, {100, 0}}), ".b");
    group->Owner().SetActive(true);
    EXPECT_EQ(Look({{}}), "g");
    DestroyNow(green);
    EXPECT_EQ(Look({{}}), "r");

    // The reference is taken first, because the component is about to go while its object stays
    // and gets a sprite in its place.
    SceneObject& object = plain->Owner();
    DestroyNow(plain);
    const auto added = object.Add<Sprite>();
    added->SetAtlas(atlas);
    added->SetSpriteName("plain");
    added->SetSize(20, 20);
    EXPECT_EQ(Look({{-100, 0}}), "w");
    group->Owner().Add<Panel>()->SetDepth(-1);  // Takes the red one over, below the others.
    // The move takes red out of the group's new panel and back into the first one. Had it stayed
    // at panel depth -1, the white sprite would cover it.
    red->Node().SetParent(object.Node(), Keep::LocalPlacement);
    EXPECT_EQ(Look({{-100, 0}}), "r");
}

TEST_F(WidgetDrawing, MultipliesAlphaDownTheTreeAndThroughPanels) {
    const auto group = Put({}, {1, 1});
    const auto inner = PutClip({50, 50}, group);
    PutSprite({}, {20, 20}, Color::WHITE.WithAlpha(0.8f), inner);
    // A frame is drawn before the alphas change, so the change has to reach widgets that were
    // already drawn.
    Step();
    group->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // 0.8 x 0.5 x 0.5 is 0.2, and 0.2 of 255 over black is 51.
    EXPECT_NEAR(Shoot().At(160, 240).r, 51, 1);

    group->SetAlpha(0);
    Step();
    // Fully faded widgets must cost no draw at all, rather than be drawn unseen.
    EXPECT_EQ(Graphics::MeasureFrame().draws, 0);
    group->SetAlpha(0.5f);
    EXPECT_NEAR(Shoot().At(160, 240).r, 51, 1);
}

TEST_F(WidgetDrawing, ClipsToEveryPanelAbove) {
    const auto outer = PutClip({100, 20});
    const auto inner = PutClip({20, 100}, outer);
    PutSprite({}, {300, 300}, RED, inner);
    // The two clips share a square of 20, from -10 up to but not including 10. So -10 is inside
    // while 10 and -11 are outside.
    EXPECT_EQ(Look({{9, 9}, {10, 0}, {0, 10}, {-10, -10}, {-11, 0}}), "r..r.");
    // The inner clip now covers 35 to 55, and the outer one cuts it off at 50.
    inner->SetClipOffset({45, 0});
    EXPECT_EQ(Look({{0, 0}, {35, 0}, {49, 0}, {50, 0}}), ".rr.");
}

TEST_F(WidgetDrawing, KeepsASlicedBorderAndAppliesPaddingAndGradient) {
    const auto sprite = PutSprite({}, {100, 100});
    sprite->SetSpriteName("framed");
    // The border stays 4 units wide however large the sprite gets: from the middle, white reaches
    // 45 and red runs from 46 to 49. On the lower side the change comes between -46 and -47.
    EXPECT_EQ(Look({{45, 0}, {46, 0}, {49, 49}, {50, 0}, {0, -46}, {0, -47}}), "wrr.wr");

    // Sprite 0 is "plain", 12 units wide. Another 12 of padding on the left leaves the left half
    // of the widget empty, and makes the natural size 24 by 12.
    atlas->sprites[0].padding = {12, 0, 0, 0};
    sprite->SetSpriteName("plain");
    sprite->SetGradient(GREEN, BLUE);
    EXPECT_EQ(Look({{-1, 40}, {0, 40}, {0, -40}}), ".gb");
    sprite->UseNaturalSize();
    EXPECT_EQ(sprite->Size(), glm::ivec2(24, 12));
}

TEST_F(WidgetDrawing, FillsFromEitherEnd) {
    const auto sprite = PutSprite({}, {100, 100});
    // The four points are the corners, top right first. A radial fill starts at the top and runs
    // anticlockwise, or clockwise when inverted. Clockwise, the bottom left corner lies at 225 of
    // 360 degrees, or 0.625 of the turn, so 0.66 reaches it and 0.6 does not.
    const struct {
        FillMode mode;
        float amount;
        bool inverted;
        const char* clockwiseFromTopRight;
    } cases[] = {
        {FillMode::Horizontal, 0.5f, false, "..ww"}, {FillMode::Horizontal, 0.5f, true, "ww.."},
        {FillMode::Vertical, 0.5f, false, ".ww."},   {FillMode::Radial, 0.25f, false, "...w"},
        {FillMode::Radial, 0.66f, true, "www."},     {FillMode::Radial, 0.6f, true, "ww.."},
        {FillMode::Radial, 0, true, "...."},
    };
    for (const auto& [mode, amount, inverted, expected] : cases) {
        sprite->SetFill(mode);
        sprite->SetFillAmount(amount);
        sprite->SetFillInverted(inverted);
        EXPECT_EQ(Look({{45, 45}, {45, -45}, {-45, -45}, {-45, 45}}), expected) << EnumName(mode) << amount;
    }
}

TEST_F(WidgetDrawing, ColoursTextByItsMarkupItsTintAndItsEffect) {
    // Only fully covered pixels match exactly, so the soft edges of the letters stay out of the
    // counts.
    const auto isRed = [](Color32 pixel) { return pixel == Color32{255, 0, 0, 255}; };
    const auto isGreen = [](Color32 pixel) { return pixel == Color32{0, 255, 0, 255}; };
    // Markup is multiplied by the tint: yellow times red leaves red.
    const auto label = PutLabel("[FFFF00]H", {}, TextOverflow::Resize);
    label->SetFontSize(60);
    label->SetColor(RED);
    const int letter = Count(isRed);
    EXPECT_GT(letter, 300);

    // [c] keeps the red tint off, which would otherwise turn green to black. [-] takes back the
    // blue, so the letter is green again.
    label->SetText("[c][00FF00][0000FF][-]H");
    EXPECT_EQ(Count(isGreen), letter);

    label->SetEffect(TextEffect::Outline);
    label->SetEffectColor(RED);
    label->SetEffectDistance({4, 4});
    // The same count as before shows that the outline lies under the letter and covers none of it.
    EXPECT_EQ(Count(isGreen), letter);
    EXPECT_GT(Count(isRed), letter / 2);
}

// Faded, an outlined label looks like the opaque one seen through glass: its letters are their own colour over the
// ground, with nothing of the outline under them. Worked by hand, 70% of white over blue is (178.5, 178.5, 255) and 70%
// of black over blue is (0, 0, 76.5); the outline seen through the letters would make their blue 201.
TEST_F(WidgetDrawing, FadesAnOutlinedLabelAsOneLayer) {
    PutSprite({}, {2000, 2000}, BLUE);
    const auto label = PutLabel("H O", {}, TextOverflow::Resize);
    label->SetFontSize(60);
    label->SetEffect(TextEffect::Outline);
    label->SetEffectColor(Color::BLACK);
    label->SetEffectDistance({4, 6});
    const Image opaque = Shoot();

    label->SetAlpha(0.7f);
    const Image faded = Shoot();
    const auto near = [](Color32 pixel, Color32 expected) {
        return std::abs(pixel.r - expected.r) <= 1 && std::abs(pixel.g - expected.g) <= 1 &&
               std::abs(pixel.b - expected.b) <= 1;
    };
    const struct {
        const char* part;
        Color32 opaque;
        Color32 faded;
    } parts[] = {{"letters", {255, 255, 255, 255}, {178, 178, 255, 255}}, {"outline", {0, 0, 0, 255}, {0, 0, 77, 255}}};
    for (const auto& [part, solid, seen] : parts) {
        int inside = 0;
        int wrong = 0;
        for (std::size_t index = 0; index < opaque.Pixels().size(); ++index) {
            // The opaque picture tells which pixels belong wholly to a letter or to the outline.
            // Blended edges match neither and are passed over.
            if (opaque.Pixels()[index] == solid) {
                ++inside;
                wrong += !near(faded.Pixels()[index], seen);
            }
        }
        // Without enough pixels to compare, the check for wrong ones would pass by default.
        EXPECT_GT(inside, 300) << part;
        EXPECT_EQ(wrong, 0) << part;
    }

    label->SetAlpha(1);
    EXPECT_TRUE(std::ranges::equal(Shoot().Pixels(), opaque.Pixels()));
}

TEST_F(WidgetDrawing, DrawsTextAtTheScreensResolution) {
    PutLabel("HHH", {}, TextOverflow::Resize)->Node().SetLocalPosition({0.3f, 0.4f, 0});
    // This frame draws the label for the smaller screen first. After the change its glyphs must be
    // made anew: stretched ones would have wide grey edges, and soft pixels would outnumber a
    // third of the solid ones.
    Step();
    Display::SetSize(1280, 1920);
    const int solid = Count([](Color32 pixel) { return pixel.r > 240; });
    const int soft = Count([](Color32 pixel) { return pixel.r > 15 && pixel.r <= 240; });
    EXPECT_GT(solid, 3 * soft);
}

TEST_F(WidgetDrawing, KeepsTextIntactWhenTheGlyphCacheStartsOver) {
    PutLabel("Steady", {}, TextOverflow::Resize);
    const Image before = Shoot();
    const int generation = GlyphCache::Shared().Generation();

    const auto huge = PutLabel("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {}, TextOverflow::Resize);
    // Far above the screen, the label adds nothing to the picture but still asks the cache for its
    // glyphs. Each new font size needs new ones, until the cache has started over twice.
    huge->Node().SetLocalPosition({0, 2000, 0});
    for (int size = 300; GlyphCache::Shared().Generation() < generation + 2; ++size) {
        huge->SetFontSize(size);
        ASSERT_TRUE(std::ranges::equal(Shoot().Pixels(), before.Pixels())) << size;
    }
}

TEST(Label, LooksTheSameInANewContext) {
    Easel easel;
    easel.PutLabel("Steady", {}, TextOverflow::Resize);
    std::optional<HeadlessContext> context(std::in_place);
    easel.Step();
    const Image before = Graphics::Screenshot();
    // Guards against two black pictures, which would be equal as well.
    ASSERT_TRUE(std::ranges::any_of(before.Pixels(), [](Color32 pixel) { return pixel.r > 127; }));

    // Destroys the old context before it makes the new one, so whatever the label needs from the
    // context has to be made again.
    context.emplace();
    easel.Step();
    EXPECT_TRUE(std::ranges::equal(Graphics::Screenshot().Pixels(), before.Pixels()));
}

TEST(Panel, ShowsWhatAClipWritesToAWidget) {
    Easel easel;
    const Ref<Widget> sprite = easel.PutSprite({}, {50, 50});
    const Ref<Widget> label = easel.PutLabel("Go", {100, 50}, TextOverflow::Clamp);
    // The cases run in this order on the same two widgets, so the gradient is already on when its
    // colour changes.
    const struct {
        Ref<Widget> widget;
        const char* field;
        float value;
    } cases[] = {{sprite, "width", 20},   {sprite, "gradient", 1}, {sprite, "gradientTop.r", 0},
                 {label, "fontSize", 31}, {label, "spacing.x", 3}, {label, "effectDistance.y", 4}};
    easel.Step(2);
    for (const auto& [widget, field, value] : cases) {
        const int rebuilds = easel.panel->RebuildCount();
        // Writes the field by its name, as a clip does, instead of calling the widget's setter.
        // The panel has to notice the change all the same.
        NumberBinding::Find(Type::Of(*widget), field)->Set(TypedPointer::ToObject(*widget), value);
        easel.Step();
        EXPECT_GT(easel.panel->RebuildCount(), rebuilds) << field;
    }
}

TEST(Panel, BatchesAListInTwoDrawsAndRebuildsOnlyWhenSomethingChanges) {
    Easel easel;
    const auto list = easel.PutClip({200, 400});
    Ref<Label> score;
    for (int row = 0; row < 100; ++row) {
        const auto backing = easel.PutSprite({0, row * -40}, {200, 36}, BLUE, list);
        score = easel.PutLabel("0123456789 00", {1, 1}, TextOverflow::Shrink, backing);
        score->AnchorTo(backing->Node());
    }
    easel.Step(2);
    // Sprites and labels alternate in the tree, 200 widgets in all, yet they share two textures
    // and go out in two draws.
    EXPECT_EQ(Graphics::MeasureFrame().draws, 2);

    const int rebuilds = list->RebuildCount();
    EXPECT_EQ(AllocationsDuring([&] {
                  // Seven frames of scrolling, from 0 to 43.8. The list moves, its clip offset
                  // moves back, and the same text is set again, none of which may cause a rebuild.
                  for (float scrolled = 0; scrolled < 50; scrolled += 7.3f) {
                      list->Node().SetLocalPosition({0, scrolled, 0});
                      list->SetClipOffset({0, -scrolled});
                      score->SetText("0123456789 00");
                      easel.Step();
                  }
              }),
              0);
    EXPECT_EQ(list->RebuildCount(), rebuilds);

    EXPECT_EQ(AllocationsDuring([&] {
                  score->SetText("12345");
                  easel.Step(3);
              }),
              0);
    // Three frames follow the new text, but only one rebuild.
    EXPECT_EQ(list->RebuildCount(), rebuilds + 1);
}

}  // namespace
}  // namespace engine
