#pragma once

// Brings a popup to the house style: it finds the popup's dimmed background, body, outline and close button by
// their names, renames them, and gives them their sprites, colours, sizes and anchors; the close button and a tap on
// the background then close the popup. Templates are authored in that state already (content/kit/popups.lua
// builds them so), and the game never runs it: it is for a template made some other way.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class PopupScheme : public Component {
public:
    static void Describe(TypeBuilder<PopupScheme>& type);

    ENGINE_NESTED_ENUM(Size, Medium = 0, Large = 1);

    /// A popup's exceptions to the style.
    struct CustomSetup {
        static void Describe(TypeBuilder<CustomSetup>& type);

        std::optional<Color> backgroundColor;
        std::optional<int> maxHeight;
    };

    static constexpr int WIDTH_LARGE = 300;
    static constexpr int WIDTH_MEDIUM = 280;
    static constexpr int HEIGHT_MAX = 432;
    static constexpr float ANCHOR_LEFT = 0;
    static constexpr float ANCHOR_RIGHT = 1;
    static constexpr float ANCHOR_BOTTOM = 0;
    static constexpr float ANCHOR_TOP = 1;

    void ResetReferences();
    void SetupBg();
    void SetupBgFill();
    void SetupBgOutline();
    void SetupCloseButton();

    /// Depth first, each child before its own children.
    static Ref<Transform> TryFindChild(const Transform& trans, std::initializer_list<std::string_view> names);

    Size _size = Size::Medium;
    /// Left, right, bottom and top offsets of the outline against the body.
    Vec4 _outlineAnchor = {-2, 7, -7, 2};
    OrderedMap<std::string, CustomSetup> _customSetup = DefaultCustomSetup();

private:
    static OrderedMap<std::string, CustomSetup> DefaultCustomSetup();
    void SetAnchorsRegular(Widget& widget, Ref<Transform> target, float left, float right, float bottom, float top);
    static void RemoveAnchors(Widget& widget);
    static void DestroyStretchAndAnchorIfExists(SceneObject& object);
    bool IsSamePanel(const Widget& widget) const;
    const CustomSetup* CustomFor() const;

    Ref<Sprite> _bgFill;
    Ref<Sprite> _bgOutline;
    Ref<Sprite> _background;
    Ref<Sprite> _closeButton;
};

}  // namespace zemlin
