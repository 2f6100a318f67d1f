#pragma once

// The narrow cell of the free-stuff screen: one consumable for a video, three of them side by side in a row.

#include "ui/menus/freestuff/FreeStuffCell.h"

namespace zemlin {

class FreeStuffContainerSmall : public FreeStuffCell {
public:
    static void Describe(TypeBuilder<FreeStuffContainerSmall>& type);

    void Setup(const SmallFreeStuffContainerPayload& payload);

private:
    const char* NoVideoKey() const override { return "FREE_STUFF_NO_VIDEO_SMALL_CELL"; }
    void JoinTvIcons() override;
};

}  // namespace zemlin
