#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

enum class CloudSaveComparisonElement : int;
class FitSpriteToWidget;
class Layout;

/// A small row of the conflict popups: one figure of one copy of the progress, with its icon, and a mark when it is
/// the better one.
class CloudSaveProgressCell : public Component {
public:
    static void Describe(TypeBuilder<CloudSaveProgressCell>& type);

    struct CloudSaveProgressCellPayload {
        std::string iconName;
        std::string text;
        bool isImprovement = false;
        bool showBackground = false;
        int backgroundWidth = 0;    ///< Units; 0 keeps the template's.
        int contentLeftOffset = 0;  ///< Units from the row's left edge to the icon.
        int backgroundHeight = 0;   ///< Units; 0 keeps the template's.
    };

    void SetupCell(const CloudSaveProgressCellPayload& payload);

    // Previews with a sample figure of each element.
    void SetAsMultiplier();
    void SetAsHighscore();
    void SetAsKeys();
    void SetAsUpgrades();
    void SetAsAwards();
    void SetAsCharacters();
    void SetAsBoards();
    void SetAsOutfits();
    void SetAsBoardThemes();
    void SetAsLastModifiedTime();

private:
    void SetAs(CloudSaveComparisonElement element, float sample);

    Ref<Sprite> _background;
    Ref<Sprite> _icon;
    Ref<Sprite> _improvementIcon;
    Ref<Label> _label;
    Ref<Layout> _contentLayout;
    Ref<FitSpriteToWidget> _iconFitter;
};

}  // namespace zemlin
