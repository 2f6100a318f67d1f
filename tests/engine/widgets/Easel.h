#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "support/TestScene.h"

namespace engine {

/// A root with a panel and a camera, on a screen where a unit is a pixel.
class Easel : public TestScene {
public:
    Easel();

    template <class T = Widget>
    Ref<T> Put(Vec2 at, glm::ivec2 size, Ref<Component> parent = nullptr) {
        SceneObject& object = (parent ? parent->Owner() : panel->Owner()).AddChild("Widget");
        object.Node().SetLocalPosition(Vec3(at, 0));
        const Ref<T> widget = object.Add<T>();
        widget->SetSize(size.x, size.y);
        return widget;
    }

    /// The atlas has "plain", all white, and "framed", whose white middle has a red border of 4 units.
    Ref<Sprite> PutSprite(Vec2 at, glm::ivec2 size, Color color = Color::WHITE, Ref<Component> parent = nullptr);
    Ref<Label> PutLabel(std::string_view text, glm::ivec2 size, TextOverflow overflow, Ref<Component> parent = nullptr);
    Ref<Panel> PutClip(Vec2 size, Ref<Component> parent = nullptr);

    Ref<WidgetRoot> root;
    Ref<Panel> panel;
    Ref<SpriteAtlas> atlas;
    Ref<Font> font;
};

/// A widget's rectangle in a node's space.
Rect RectOf(const Ref<Widget>& widget, const Transform& space);

void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace engine
