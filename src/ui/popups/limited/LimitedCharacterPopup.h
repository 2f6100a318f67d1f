#pragma once

#include <string>
#include <vector>

#include "data/catalogues/CharacterId.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace zemlin {

class CharacterSelectButton;
class TimerHelper;
class UICharacterThemeShifter;

/// The offer of one limited character: the character in 3D, its name and tag, the time left until it goes, its
/// outfits and the button that buys or selects what is shown. Which character it shows is the business of
/// `LimitedCharacterPopupManager`; every showing opens on the character's own look. What was bought while it
/// showed goes into the analytics of its closing.
class LimitedCharacterPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<LimitedCharacterPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void GainFocus() override;
    void LoseFocus() override;

    /// From the outfit selector, with the outfit's index: 0 for the character's own look.
    void OnThemeButtonClicked(int index);

    Ref<CharacterSelectButton> selectButton() const { return _characterSelectButton; }
    Ref<TimerHelper> timer() const { return _timer; }

    /// What the closing popup reports: a pair for the character, then one for each of its outfits in list order.
    static void AnalyticsPairs(CharacterId character, bool characterWasBought,
                               const std::vector<std::string>& boughtThemeNames, std::string& keys,
                               std::string& values);

private:
    void Subscribe(bool subscribe);
    void UpdateUIElements();
    void UpdateCountdown(CharacterId character, bool counting);
    void UpdateTitles(CharacterId character, int outfitIndex);
    void UpdateThemeShifter(CharacterId character, int outfitIndex);
    void UpdateCharacterSticker(CharacterId character, int outfitIndex);
    void UpdateSelectedCharacter();
    void OnCharacterUnlocked(CharacterId character, int outfitIndex);
    void ShowCharacter(int outfitIndex);
    void CloseIfNoLongerAvailable();
    void SendAnalytics();

    Ref<SceneObject> _characterAnchor;
    Ref<Label> _nameTitle;
    Ref<Label> _nameSubTitle;
    Ref<UICharacterThemeShifter> _characterThemeShifter;
    Ref<SceneObject> _timerPrefab;
    Ref<Widget> _timerParent;
    Ref<SceneObject> _characterSelectButtonPrefab;
    Ref<Widget> _characterSelectButtonParent;

    Ref<TimerHelper> _timer;
    Ref<CharacterSelectButton> _characterSelectButton;
    std::vector<std::string> _boughtThemeNames;  ///< Default-language titles of the outfits bought this showing.
    bool _characterWasBought = false;            ///< Anything unlocked this showing, an outfit alone included.
};

}  // namespace zemlin
