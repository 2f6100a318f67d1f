/*
 * Titles and colours a block's header row: the list adapter calls Setup whenever it binds a header
 * entry, so a reused row gets both values afresh, and a missing label or background is skipped.
 */
#include "ui/social/leaderboard/LeaderboardHeaderHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zemlin {

ENGINE_REGISTER(LeaderboardHeaderHelper);

void LeaderboardHeaderHelper::Describe(TypeBuilder<LeaderboardHeaderHelper>& type) {
    type.Base<Component>()
        .Field("_label", &LeaderboardHeaderHelper::_label)
        .Field("_background", &LeaderboardHeaderHelper::_background);
}

void LeaderboardHeaderHelper::Setup(const std::string& text, Color backgroundColor) {
    if (_label) {
        _label->SetText(text);
    }
    if (_background) {
        _background->SetColor(backgroundColor);
    }
}

}  // namespace zemlin
