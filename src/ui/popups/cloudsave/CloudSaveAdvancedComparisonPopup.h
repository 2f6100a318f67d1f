#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;

/// One line of the table of every compared figure: its name and the two copies' values, the better one marked.
class CloudSaveAdvancedComparisonRow : public Component {
public:
    static void Describe(TypeBuilder<CloudSaveAdvancedComparisonRow>& type);

    struct CloudSaveComparisonRowPayload {
        std::string name;
        std::string localValue;
        std::string onlineValue;
        bool showBackground = false;
        bool isLocalImprovement = false;
        bool isOnlineImprovement = false;
    };

    void SetupRow(const CloudSaveComparisonRowPayload& payload);

private:
    Ref<Label> _name;
    Ref<Label> _localValue;
    Ref<Label> _onlineValue;
    Ref<Sprite> _background;
};

/// "CloudSaveAdvancedComparisonPopup": the table of every figure of both copies in a conflict, from the device each
/// was saved on down to the board powers, with a banner over the recommended side.
class CloudSaveAdvancedComparisonPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CloudSaveAdvancedComparisonPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;

private:
    void AddRow(const CloudSaveAdvancedComparisonRow::CloudSaveComparisonRowPayload& payload);

    Ref<Label> _localHeadline;
    Ref<Label> _onlineHeadline;
    Ref<Sprite> _headerBackground;
    Ref<Sprite> _contentBackground;
    Ref<Sprite> _localBannerBackground;
    Ref<Sprite> _onlineBannerBackground;
    Ref<CloudSaveAdvancedComparisonRow> _comparisonRowPrefab;
    Ref<Layout> _rowLayout;
};

}  // namespace zemlin
