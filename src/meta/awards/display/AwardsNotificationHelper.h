#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The badge on the awards button that counts the new awards: "!" for one, the number for more, nothing for none.
class AwardsNotificationHelper : public Component {
public:
    static void Describe(TypeBuilder<AwardsNotificationHelper>& type);

    void RefreshNotification();

    Ref<Sprite> notificationIcon;
    Ref<Label> notificationLabel;
    Ref<Sprite> exclamationMark;
    /// Once the count has been 0, the awards screen no longer refreshes the badge each frame.
    bool _hasGoneToZero = false;

private:
    void WhenEnabled() override { RefreshNotification(); }
    void EachFrame() override;
};

}  // namespace zemlin
