#include "ui/helpers/FriendsFooter.h"

#include <utility>
#include <vector>

#include "data/options/AgeRestriction.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

namespace zemlin {

ENGINE_REGISTER(FriendsFooter);

namespace {

constexpr float BUTTON_GAP = 2;  ///< As the footers' row spaces its buttons.

/// Lines up the row's buttons that show, by their own widths (a sticker may stick out of one), round its middle.
void CloseUp(Transform& row) {
    std::vector<std::pair<Transform*, float>> shown;
    float total = -BUTTON_GAP;
    for (Transform* button : row.Children()) {
        const Ref<Widget> widget = button->Owner().Get<Widget>();
        if (widget && button->Owner().ActiveSelf()) {
            shown.emplace_back(button, static_cast<float>(widget->Width()));
            total += shown.back().second + BUTTON_GAP;
        }
    }
    float left = -total / 2;
    for (const auto& [button, width] : shown) {
        const Vec3 at = button->LocalPosition();
        button->SetLocalPosition({left + width / 2, at.y, at.z});
        left += width + BUTTON_GAP;
    }
}

}  // namespace

void FriendsFooter::Describe(TypeBuilder<FriendsFooter>& type) {
    type.Base<Component>()
        .Field("_menuLabel", &FriendsFooter::_menuLabel)
        .Field("_collectLabel", &FriendsFooter::_collectLabel)
        .Field("_highScoreLabel", &FriendsFooter::_highScoreLabel)
        .Field("_tournamentLabel", &FriendsFooter::_tournamentLabel)
        .Field("_collectButton", &FriendsFooter::_collectButton);
}

void FriendsFooter::WhenEnabled() {
    const std::pair<const Ref<Label>&, const char*> titles[] = {
        {_menuLabel, "FOOTER_MENU_BUTTON_TITLE"},
        {_collectLabel, "COLLECT_TITLE"},
        {_highScoreLabel, "HIGH_SCORES_TITLE"},
        {_tournamentLabel, "TOPRUN_TITLE"},
    };
    for (const auto& [label, key] : titles) {
        if (label) {
            label->SetText(Strings::Get(key));
        }
    }
    if (_collectButton) {
        _collectButton->SetActive(!AgeRestriction::isRestricted());
        // The buttons that show close up, leaving no hole where the collect button was.
        if (const Ref<Transform> row = _collectButton->Node().Parent()) {
            CloseUp(*row);
        }
    }
}

}  // namespace zemlin
