#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// A counter on a footer or settings button: how many of the things it listens to are new since the player last
/// looked, or a special mark for a cloud-save problem. It only reads game state; the page that shows the new content
/// calls `Consume`.
class Breadcrumb : public Component {
public:
    static void Describe(TypeBuilder<Breadcrumb>& type);

    /// Saved and sent by number.
    enum class BreadcrumbEvent : int {
        WordHunt = 0,
        WeeklyHunt = 1,
        MissionSet = 2,
        CloudSaveError = 3,
        CloudSaveConflict = 4,
        CloudSaveOk = 5,
    };

    /// Listens to exactly these; with none the marker's object is switched off.
    void EnableListeners(std::span<const BreadcrumbEvent> events);
    /// Marks one kind of new content as seen. The save file learns of it at the store's next save.
    static void Consume(BreadcrumbEvent event);

    /// A bubble with "!" for one new thing, with the count for more, and nothing for none.
    void SetupNormalBreadcrumb(int count);
    void SetupSpecialBreadcrumb(std::string_view spriteName);
    /// Stops following the game and shows the conflict mark, for screens that show it by design.
    void FakeSetupConflictBreadcrumb();

private:
    void WhenStarted() override;
    void EachFrame() override;

    void CheckIfListening();
    void CheckListeners();

    bool _newMissionSet = false;
    bool _newWeeklyHunt = false;
    bool _newWordHunt = false;
    bool _cloudSaveError = false;
    bool _cloudSaveConflict = false;
    bool _cloudSaveOk = false;
    Ref<Sprite> _normalBackground;
    Ref<Sprite> _exclamationMark;
    Ref<Label> _number;
};

}  // namespace zemlin
