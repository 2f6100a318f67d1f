#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/cloudsave/CloudSaveProgressCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class FitSpriteToWidget;
class Layout;

/// One side of the conflict comparison: the copy on this device or the one in the cloud, its figures, a banner when
/// it is the recommended one, and the button that keeps it.
class CloudSaveConflictBlock : public Component {
public:
    static void Describe(TypeBuilder<CloudSaveConflictBlock>& type);

    struct ConflictBlockPayload {
        std::string buttonText;
        std::string topSpriteName;
        bool isImprovement = false;  ///< This copy is the recommended one.
        std::vector<CloudSaveProgressCell::CloudSaveProgressCellPayload> cellPayloads;
        Callback<> onButtonClicked;
    };

    /// The unit from the row's left edge to its icon.
    static constexpr int CELL_CONTENT_LEFT_OFFSET = 3;

    void Setup(ConflictBlockPayload payload);
    void ButtonClicked();

private:
    Ref<CloudSaveProgressCell> _cellPrefab;
    Ref<Sprite> _banner;
    Ref<FitSpriteToWidget> _topIconFitter;
    Ref<Sprite> _topIcon;
    Ref<Label> _bannerTopLabel;
    Ref<Label> _bannerBottomLabel;
    Ref<Label> _buttonLabel;
    Ref<Layout> _cellLayout;
    ConflictBlockPayload _payload;
};

}  // namespace zemlin
