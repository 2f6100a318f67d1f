#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Described.h"
#include "ui/popups/characters/CharacterPopup.h"

namespace engine {
class Label;
}

namespace zemlin {

class Layout;
class TutorialMultilineLabelsHelper;

/// The first-time explanations: a character, a callout and three pairs of big and small lines, with OK and close.
/// Each kind below gives its character, texts and answers.
class TutorialPopup : public CharacterPopup {
public:
    static void Describe(TypeBuilder<TutorialPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;

    virtual void OkClicked();
    virtual void CloseClicked();

protected:
    /// Where the three-line panel goes; none for its own place.
    virtual std::optional<Vec3> PanelPosition() const { return std::nullopt; }
    void SetLines(const char* const (&keys)[6]);
    /// Closes this popup and those in front of it.
    void CloseThis();
    void SendOk() const;
    void SendCancel() const;
    /// The analytics name of its OK and close.
    virtual std::string FlurryPopupName() const;

    Ref<SceneObject> _centerAnchor;
    Ref<SceneObject> _tutorialMultiLinesPrefab;
    Ref<TutorialMultilineLabelsHelper> _tutorialLinesHelper;
};

/// "TutorialMissionPopup": what missions are for; OK opens the missions page.
class TutorialMissionPopup : public TutorialPopup {
public:
    static void Describe(TypeBuilder<TutorialMissionPopup>& type);

    void Show() override;
    void Hide() override { HideCharacter(); }
    void OkClicked() override;

private:
    Ref<Label> _calloutLabel;
    Ref<Label> _buttonText;
};

/// "TutorialFacebookPopup": playing with friends; OK logs in, and both answers lead to the leaderboard.
class TutorialFacebookPopup : public TutorialPopup {
public:
    static void Describe(TypeBuilder<TutorialFacebookPopup>& type);

    void Show() override;
    void Hide() override { HideCharacter(); }
    void OkClicked() override;
    void CloseClicked() override;

protected:
    std::optional<Vec3> PanelPosition() const override { return Vec3{0, -54, 0}; }

private:
    Ref<Label> _buttonLabel;
    Ref<Label> _disclaimerLabel;
    Ref<Label> _calloutLabel;
};

/// "TutorialHoverboardsPopup": what a board does; closing it gives three boards and opens the consumables.
class TutorialHoverboardPopup : public TutorialPopup {
public:
    static void Describe(TypeBuilder<TutorialHoverboardPopup>& type);

    static constexpr int NUMBER_OF_FREE_HOVERBOARDS = 3;

    void Show() override;
    void Hide() override;
    void OkClicked() override;
    void CloseClicked() override;

    const std::string& hoverboardScreenType() const { return _hoverboardScreenType; }

protected:
    std::string FlurryPopupName() const override { return "POPUP Screen " + _hoverboardScreenType; }

private:
    Ref<Label> _calloutLabel;
    Ref<Label> _subtitleLabel;
    Ref<Layout> _labelLayout;
    Ref<Label> _buttonLabel;
    std::string _hoverboardScreenType;
};

/// "TutorialEndGameMissionsPopup": missions go on after the first set; OK opens the missions page.
class TutorialEndGameMissionPopup : public TutorialPopup {
public:
    static void Describe(TypeBuilder<TutorialEndGameMissionPopup>& type);

    void Show() override;
    void LoseFocus() override { HideCharacter(); }
    void GainFocus() override { ShowCharacter(); }
    void OkClicked() override;

private:
    Ref<Label> _calloutLabel;
    Ref<Label> _calloutSubtitle;
    Ref<Layout> _labelLayout;
    Ref<Label> _buttonText;
};

/// "TutorialCollectFromFriendsPopup": what friends' help brings.
class TutorialCollectFromFriendsPopup : public TutorialPopup {
public:
    static void Describe(TypeBuilder<TutorialCollectFromFriendsPopup>& type);

    void Show() override;
    void Hide() override { HideCharacter(); }

private:
    Ref<Label> _topTitle;
    Ref<Label> _buttonText;
};

}  // namespace zemlin
