#include "ui/helpers/FriendsFooter.h"

#include "data/options/AgeRestriction.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(FriendsFooter);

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
    }
}

}  // namespace zemlin
