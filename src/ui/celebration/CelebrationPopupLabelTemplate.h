#pragma once

// The text of one reward in the celebration: a few prepared layouts ("states"), of which each set-up shows the one it
// needs and fills its labels in the player's language. The popup makes one for every reveal, and one more for the
// word over a character event's super box. The fade-in is left to the popup, through `Alpha`.

#include <optional>
#include <string>

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/Trophy.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/awards/AwardTierType.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;
struct CelebrationReward;

class CelebrationPopupLabelTemplate : public Component {
public:
    static void Describe(TypeBuilder<CelebrationPopupLabelTemplate>& type);

    // The shared text forms.
    static std::string CoinsText(int amount);
    static std::string KeysText(int amount);
    static std::string PowerupText(UpgradeType upgrade, int amount);
    static std::string TokenText(CharacterId character, int amount);
    /// What the sub label says of a character's tokens once `tokensComing` more are in: the outfit or the character
    /// that they unlock, or how many are still missing. None for an owned character with no outfit left to unlock.
    static std::optional<std::string> TokenProgressText(CharacterId character, int tokensComing);
    /// The word of a character event spelled out, one blank between letters.
    static std::string SpacedWord(const std::string& word);
    /// The localized start of the word label: the running character-name event's category chooses it.
    static std::string GetEventLabelPrefix();
    /// The text that the word label fills with the prefix and the word's number, as the prefix chooses it.
    static std::string GetEventLabelTemplate();

    /// The big label's alpha; writing clamps it to 0..1.
    float Alpha() const;
    void SetAlpha(float alpha);

    /// Draws over a panel at that depth.
    void Init(int backgroundDepth);

    void SetupCoins();
    void UpdateCoins(int amount, bool isMegaJackpot, bool doubled);
    void SetupKeys(int amount, bool doubled);
    void SetupPowerup(UpgradeType upgrade, int amount, bool doubled);
    void SetupToken(CharacterId character, int amount, bool doubled);
    void SetupTrophy(Trophy trophy);
    void SetupMedal();
    void SetupCharacter(const std::string& name);
    void SetupSpecialBoard(const std::string& boardName);
    void SetupEventSpecialBoard(const std::string& boardName);
    void SetupAward(const std::string& awardTitle, int rewardAmount, AwardTierType tier);
    void SetupTopRun(int score, int rank, int weekNumber);
    /// The double-up state. A doubled token's line is `tokenProgress`, read while the extra was still to come; without
    /// one the line keeps its text.
    void SetupMultiply(const CelebrationReward& reward, const std::optional<std::string>& tokenProgress = std::nullopt);
    void SetupCharacterWordEvent(int wordNumber, const std::string& word);

    /// Limits the label's lines (0 for none) and keeps the box it had.
    static void SetMaxLineCountNicely(Label& label, int maxLineCount);

    Ref<Label> bigLabel;
    Ref<Label> subLabel;
    Ref<SceneObject> normalStateGO;
    Ref<SceneObject> megaJackpotStateGO;
    Ref<SceneObject> awardStateGO;
    Ref<SceneObject> topRunStateGO;
    Ref<SceneObject> characterEventStateGO;
    Ref<SceneObject> doubleUpEventStateGO;
    Ref<SceneObject> boardThemesObjct;
    Ref<Label> jackpotBigLabel;
    Ref<Label> jackpotSubLabel;
    Ref<Label> awardTopDescriptionLabel;
    Ref<Label> awardBigLabel;
    Ref<Label> awardBottomDescriptionLabel;
    Ref<Label> doubleUpTitleLabel;
    Ref<Label> doubleUpSubLabel;
    Ref<Label> doubleUpItemLabel;
    Ref<Label> doubleUpDescribtionLabel;
    Ref<Label> topRunTopDescriptionLabel;
    Ref<Label> topRunBigLabel;
    Ref<Label> topRunScore;
    Ref<Label> topRunWeekNr;
    Ref<Label> topRunCountry;
    Ref<Sprite> topRunCountryFlag;
    Ref<Layout> _topRunCountryLayout;
    Ref<Label> topRunCheckMarkText;
    Ref<Label> characterEventWordNumber;
    Ref<Label> characterEventWordNumberShadow;
    Ref<Label> characterEventWord;

private:
    void WhenEnabled() override;

    void HideAllStates();
    void ShowNormal(float alpha, const std::string& big, int bigLines, const std::string& sub, int subLines);

    static constexpr int MEDAL_FONT_SIZE = 40;      ///< A rank of 1 to 4.
    static constexpr int CHECKMARK_FONT_SIZE = 30;  ///< Any other rank.
    static constexpr int DOUBLE_UP_TITLE_FONT_SIZE = 30;
};

}  // namespace zemlin
