#pragma once

#include "ui/popups/UIPopup.h"

namespace engine {
class ImageWidget;
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class CloudSaveProgressCell;
class Layout;

/// "CloudSavePromotionPopup": the conflict, told from the cloud's side when its copy is the better one. It greets the
/// player by name, shows the cloud copy's age and its two strongest figures, and loads it with one button. Closing it
/// leaves the conflict open.
class CloudSavePromotionPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CloudSavePromotionPopup>& type);

    /// Seconds of game time before the slide-in that tells the cloud copy was loaded.
    static constexpr float SLIDEIN_DELAY = 0.5f;
    static constexpr int CELL_CONTENT_LEFT_OFFSET = 70;  ///< Units.
    static constexpr int CELL_HEIGHT = 36;               ///< Units.

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void ButtonClicked();
    void MoreInformationClicked();

private:
    void BuildCells();
    static void LoadCloudProgress();

    Ref<CloudSaveProgressCell> _cellPrefab;
    Ref<Layout> _cellLayout;
    Ref<Label> _headline;
    Ref<Label> _subline;
    Ref<Label> _bannerTopLabel;
    Ref<Label> _bannerBottomLabel;
    Ref<Label> _subtext;
    Ref<Label> _buttonLabel;
    Ref<Sprite> _banner;
    Ref<ImageWidget> _skyline;
};

}  // namespace zemlin
