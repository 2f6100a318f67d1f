#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/menus/breadcrumbs/Breadcrumb.h"

namespace engine {
class BoxCollider;
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;

/// What one row of the settings shows and does. Every part is optional.
struct SettingsButtonPayload {
    std::function<void(Label&)> setTitle;
    std::function<void(Label&)> setDescription;
    std::string descriptionID;  ///< A fixed description's text key.
    std::function<void()> onClick;
    /// With the row's off-state marker.
    std::function<void(SceneObject&)> setOfflineIndicator;
    std::string iconName;
    Vec3 iconOffset{};  ///< Added to the icon's place in the template.
    std::vector<Breadcrumb::BreadcrumbEvent> breadcrumbEvents;
    std::function<bool()> shouldDisable = [] { return false; };
    std::function<void(Sprite&)> setIcon;
};

/// A row of the settings: an icon, a title and a description, a marker for an option that is off, a sticker for news,
/// and an overlay that greys it out while it can't be used. A touch runs the payload's action and shows the result.
class SettingsButton : public Component {
public:
    static void Describe(TypeBuilder<SettingsButton>& type);

    void InitButton(SettingsButtonPayload payload);
    void OnClick();
    /// Sets the icon again, as a state that it follows has changed.
    void Refresh();

    bool buttonDisabled() const;
    void SetButtonDisabled(bool disabled);

    Ref<Label> title() const { return _title; }
    Ref<Label> description() const { return _description; }
    Ref<Sprite> icon() const { return _icon; }
    Ref<Sprite> offIndicator() const { return _offIndicatorIcon; }

private:
    void WhenEnabled() override;
    void SetUp();
    void CentreTitleWhenUndescribed();

    Ref<Sprite> _icon;
    Ref<Sprite> _offIndicatorIcon;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Layout> _layout;
    Ref<Breadcrumb> _breadcrumb;
    Ref<Sprite> _disableOverlay;
    Ref<BoxCollider> _buttonCollider;
    SettingsButtonPayload _payload;
    bool _hasPayload = false;
    std::optional<int> _titleTopOffset;  ///< Where the template put the title, under its description's line.
};

}  // namespace zemlin
