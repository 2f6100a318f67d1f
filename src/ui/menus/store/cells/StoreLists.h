#pragma once

#include <string_view>

#include "foundation/UsingEngine.h"
#include "ui/menus/store/cells/SegmentDivider.h"

namespace engine {
class Panel;
class SceneObject;
class Transform;
}  // namespace engine

namespace zemlin {

enum class BoardId : int;
enum class CharacterId : int;

/// What the lists of the store and the boosts share.
class StoreLists {
public:
    static constexpr int SPACER_WIDTH = 100;  ///< Units; a spacer only takes room down the list.
    /// Units. The lists are drawn for a screen of 9:16, 320 wide.
    static constexpr int DESIGN_HEIGHT = 569;

    /// An empty row of that height, last under the parent.
    static void AddSpacer(SceneObject& parent, int height);
    /// A copy of the title template, last under the parent, showing that title.
    static void AddSegmentDivider(SceneObject& parent, const Ref<SceneObject>& divider,
                                  const SegmentDivider::SegmentDividerPayload& payload);
    /// Makes a list as tall as the screen leaves it between the parts above and below it, and keeps it clear of the
    /// screen's cut-outs. Its rows hang from the top of the clip.
    static void FitToScreen(Panel& panel, Transform& rows);
    /// Whether the game has a template for a popup of that name: one without is dropped unseen.
    static bool HasPopup(std::string_view name);
    /// The character and board screens, centred on that character or board, as a deal's button leads there.
    static void ShowOnCharacterScreen(CharacterId character);
    static void ShowOnBoardScreen(BoardId board);
};

}  // namespace zemlin
