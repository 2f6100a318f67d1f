/*
 * Builds the stage that the widget tests draw on, with a small atlas made in memory and a font
 * read from the system's files. The Put methods hang each new widget under the given parent's
 * object, or under the main panel when there is none.
 */
#include "Easel.h"

#include <ostream>

#include "engine/platform/Files.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/text/Font.h"

namespace engine {

namespace {

Ref<SpriteAtlas> MakeAtlas() {
    // The left half is white and the right half red, with a white square of 8 set 4 in from each
    // side of the red. "plain" is cut 2 in from the edges of the white half.
    Image sheet(32, 16, {255, 255, 255, 255});
    sheet.Paste(Image(16, 16, {255, 0, 0, 255}), 16, 0);
    sheet.Paste(Image(8, 8, {255, 255, 255, 255}), 20, 4);

    const Ref<SpriteAtlas> atlas = Asset::Create<SpriteAtlas>();
    atlas->texture = Texture::Create(std::move(sheet), {.smooth = false});
    atlas->sprites = {{"plain", 2, 2, 12, 12}, {"framed", 16, 0, 16, 16, {4, 4, 4, 4}}};
    return atlas;
}

}  // namespace

Easel::Easel()
    : atlas(MakeAtlas()),
      font(Asset::Create<Font>(Files::Read("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"))) {
    Display::SetSize(WidgetRoot::STANDARD_WIDTH, WidgetRoot::STANDARD_HEIGHT);
    root = Add<WidgetRoot>();
    panel = root->Owner().AddChild("Panel").Add<Panel>();

    const Ref<Camera> camera = root->Owner().AddChild("Camera").Add<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    camera->SetNearPlane(-10);
    camera->SetFarPlane(10);
    camera->SetBackgroundColor(Color::BLACK);
}

Ref<Sprite> Easel::PutSprite(Vec2 at, glm::ivec2 size, Color color, Ref<Component> parent) {
    const Ref<Sprite> sprite = Put<Sprite>(at, size, parent);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("plain");
    // The picture is white, so the tint appears on the screen as it is.
    sprite->SetColor(color);
    return sprite;
}

Ref<Label> Easel::PutLabel(std::string_view text, glm::ivec2 size, TextOverflow overflow, Ref<Component> parent) {
    const Ref<Label> label = Put<Label>({}, size, parent);
    label->SetFont(font);
    label->SetFontSize(20);
    label->SetOverflow(overflow);
    label->SetText(text);
    return label;
}

Ref<Panel> Easel::PutClip(Vec2 size, Ref<Component> parent) {
    // A clip affects only what is put under it, so pass it as the parent of the widgets it should
    // cut.
    const Ref<Panel> clip = (parent ? parent->Owner() : panel->Owner()).AddChild("Clip").Add<Panel>();
    clip->SetClips(true);
    clip->SetClipRegion({}, size);
    return clip;
}

Rect RectOf(const Ref<Widget>& widget, const Transform& space) {
    return widget->LocalRect().Transformed(Widgets::SpaceChange(widget->Node(), space));
}

// GoogleTest finds this by argument lookup when it prints a Rect in a failed check, so it has to
// stay in the namespace of Rect.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " by " << rect.height << " at " << rect.x << ", " << rect.y;
}

}  // namespace engine
