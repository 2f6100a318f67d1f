#pragma once

#include <string>
#include <vector>

#include "data/colors/GlobalColors.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"
#include "ui/menus/breadcrumbs/Breadcrumb.h"

namespace engine {
class Collider;
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

/// A footer button that a screen builds in code, one for each of its pages: icon, title, colours and a counter of
/// what is new behind it. A selected button stands for the page shown and takes no taps.
class FooterButton : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<FooterButton>& type);

    struct FooterPayload {
        Callback<> clicked;
        std::string iconName;
        ButtonColorScheme colorScheme;
        int width = 0;  ///< Units.
        std::string title;
        /// None hides the counter.
        std::vector<Breadcrumb::BreadcrumbEvent> breadcrumbEvents;
        Vec3 iconOffset{0, 0, 0};  ///< From the icon's place in the template.
    };

    void Init(FooterPayload payload);
    void SetSelectedState(bool selected);

    void OnClick() override;
    void OnPress(bool pressed) override;

private:
    /// The colour that a scheme leaves unset counts as transparent black.
    static Color Colour(const std::optional<Color32>& color);

    Ref<Widget> _baseWidget;
    Ref<Collider> _collider;
    Ref<Sprite> _fill;
    Ref<Sprite> _overlay;
    Ref<Sprite> _icon;
    Ref<Label> _title;
    Ref<Breadcrumb> _breadcrumb;
    FooterPayload _payload;
};

}  // namespace zemlin
