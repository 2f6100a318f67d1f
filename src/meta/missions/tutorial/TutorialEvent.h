#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Character;
class Game;
class Hoverboard;

/// A trigger volume on the tutorial track that teaches one thing when the runner leaves it: an arrow that shows which
/// way to swipe, the hint on the hoverboard button, or a short message. It may also let the player ride a board from
/// then on, and the last one ends the tutorial. Armed from its first frame until its object is disabled; it fires each
/// time the runner leaves.
class TutorialEvent : public Component {
public:
    static void Describe(TypeBuilder<TutorialEvent>& type);

    ENGINE_NESTED_ENUM(TutorialAction, ShowArrow = 0, ShowHoverboardClickAnimation = 1, ShowText = 2);
    ENGINE_NESTED_ENUM(TutorialText, None = 0, FreshMoves = 1, YouRock = 2);

    /// The leaving collider's object must have this name.
    static constexpr const char* RUNNER_OBJECT_NAME = "Character";
    /// The child of the main camera that points the way.
    static constexpr const char* ARROW_NAME = "arrow";

    void ExecuteTutorialAction();
    /// Empty for `None`.
    std::string GetStringForTutorial() const;
    Routine ShowArrow();
    /// Found once under the main camera; none while there is no arrow.
    Ref<Transform> mesh();
    /// Whether `tutorialText` means anything for this event.
    bool IsTutorialActionEqualToShowText() const { return _tutorialAction == TutorialAction::ShowText; }

    Ref<Game> game;
    TutorialText tutorialText = TutorialText::None;
    float direction = 0;  ///< Degrees, the arrow's roll about the camera's forward axis.
    float time = 1;       ///< Seconds of one sweep of the arrow. Much shorter and the player can't read it.
    bool endTutorial = false;
    bool allowHoverboard = false;
    Ref<Hoverboard> hoverboard;
    Ref<Character> character;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDisabled() override;
    void WhenTriggerExited(Collider& other) override;

    void RunEvent();
    void EndTutorial();

    TutorialAction _tutorialAction = TutorialAction::ShowArrow;
    bool _initialized = false;
    Ref<Transform> _mesh;
};

}  // namespace zemlin
