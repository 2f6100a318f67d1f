/*
 * Fills and switches the label layouts for one reward, turning amounts and catalogue entries into
 * localized text. Enabling the component hides the seven state objects, and a set-up call then
 * shows the layout it needs. Plain rewards go through ShowNormal; award, top run, multiplied and
 * word-event rewards write their own labels and hide just some of the other states, so they lean
 * on that first hiding. Coins take two steps, SetupCoins and then UpdateCoins with the amount. The
 * static text functions keep nothing between calls and look up catalogues, collected tokens or the
 * running event each time.
 */
#include "ui/celebration/CelebrationPopupLabelTemplate.h"

#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/catalogues/Trophies.h"
#include "data/catalogues/Upgrades.h"
#include "data/colors/GlobalColors.h"
#include "data/countries/CountryManager.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "foundation/application/SafeArea.h"
#include "foundation/text/DisplayText.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "save/ownership/CharacterManager.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(CelebrationPopupLabelTemplate);

namespace {

// Gives a pointer to the catalogue's own entry rather than a copy, and null for a character that
// the catalogue does not list, so callers have to test it.
const Characters::Model* CharacterEntry(CharacterId character) {
    const auto& characters = Characters::characterData();
    const auto entry = characters.find(character);
    return entry == characters.end() ? nullptr : &entry->second;
}

std::string CharacterName(CharacterId character) {
    const Characters::Model* entry = CharacterEntry(character);
    // A character without an entry still gets a readable name here, that of its enum value, so the
    // progress sentences have something to put in their name slot.
    return entry ? Strings::Get(entry->name) : std::string(EnumName(character));
}

std::string Tag(Color32 color) {
    return ToUIHex(color.ToColor());
}

/// The category of the character-name event that runs, or none while none does or it spells names.
std::optional<ZTEventCategory> RunningWordCategory() {
    const Shared<IEventManager> active = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    // The cast gives null when the active event is of another kind, which ends in the same empty
    // result as no event at all. The pointer is a raw one into the manager that `active` holds, so
    // `active` has to stay in scope while it is used.
    const auto* nameEvent = active ? dynamic_cast<const CharacterNameEventManager*>(active.Get()) : nullptr;
    if (!nameEvent) {
        return std::nullopt;
    }
    const ZTEventCategory category = nameEvent->GetEventCategory();
    // These three categories have to stay in step with the cases of GetEventLabelPrefix. One added
    // here alone would pair the category form of the template with the general prefix.
    const bool spellsWords =
        category == ZTEventCategory::Cat1 || category == ZTEventCategory::Cat2 || category == ZTEventCategory::Cat3;
    return spellsWords ? std::optional(category) : std::nullopt;
}

}  // namespace

// Lists the label, sprite, layout and state references under strings equal to their member names,
// odd spellings included, so renaming a member means changing both sides to keep them equal.
void CelebrationPopupLabelTemplate::Describe(TypeBuilder<CelebrationPopupLabelTemplate>& type) {
    type.Base<Component>()
        .Field("bigLabel", &CelebrationPopupLabelTemplate::bigLabel)
        .Field("subLabel", &CelebrationPopupLabelTemplate::subLabel)
        .Field("normalStateGO", &CelebrationPopupLabelTemplate::normalStateGO)
        .Field("megaJackpotStateGO", &CelebrationPopupLabelTemplate::megaJackpotStateGO)
        .Field("awardStateGO", &CelebrationPopupLabelTemplate::awardStateGO)
        .Field("topRunStateGO", &CelebrationPopupLabelTemplate::topRunStateGO)
        .Field("characterEventStateGO", &CelebrationPopupLabelTemplate::characterEventStateGO)
        .Field("doubleUpEventStateGO", &CelebrationPopupLabelTemplate::doubleUpEventStateGO)
        .Field("boardThemesObjct", &CelebrationPopupLabelTemplate::boardThemesObjct)
        .Field("jackpotBigLabel", &CelebrationPopupLabelTemplate::jackpotBigLabel)
        .Field("jackpotSubLabel", &CelebrationPopupLabelTemplate::jackpotSubLabel)
        .Field("awardTopDescriptionLabel", &CelebrationPopupLabelTemplate::awardTopDescriptionLabel)
        .Field("awardBigLabel", &CelebrationPopupLabelTemplate::awardBigLabel)
        .Field("awardBottomDescriptionLabel", &CelebrationPopupLabelTemplate::awardBottomDescriptionLabel)
        .Field("doubleUpTitleLabel", &CelebrationPopupLabelTemplate::doubleUpTitleLabel)
        .Field("doubleUpSubLabel", &CelebrationPopupLabelTemplate::doubleUpSubLabel)
        .Field("doubleUpItemLabel", &CelebrationPopupLabelTemplate::doubleUpItemLabel)
        .Field("doubleUpDescribtionLabel", &CelebrationPopupLabelTemplate::doubleUpDescribtionLabel)
        .Field("topRunTopDescriptionLabel", &CelebrationPopupLabelTemplate::topRunTopDescriptionLabel)
        .Field("topRunBigLabel", &CelebrationPopupLabelTemplate::topRunBigLabel)
        .Field("topRunScore", &CelebrationPopupLabelTemplate::topRunScore)
        .Field("topRunWeekNr", &CelebrationPopupLabelTemplate::topRunWeekNr)
        .Field("topRunCountry", &CelebrationPopupLabelTemplate::topRunCountry)
        .Field("topRunCountryFlag", &CelebrationPopupLabelTemplate::topRunCountryFlag)
        .Field("_topRunCountryLayout", &CelebrationPopupLabelTemplate::_topRunCountryLayout)
        .Field("topRunCheckMarkText", &CelebrationPopupLabelTemplate::topRunCheckMarkText)
        .Field("characterEventWordNumber", &CelebrationPopupLabelTemplate::characterEventWordNumber)
        .Field("characterEventWordNumberShadow", &CelebrationPopupLabelTemplate::characterEventWordNumberShadow)
        .Field("characterEventWord", &CelebrationPopupLabelTemplate::characterEventWord);
}

// The shared text forms.

std::string CelebrationPopupLabelTemplate::CoinsText(int amount) {
    // The number is turned into text first, with the culture that belongs to the strings, so its
    // digits are grouped to suit the language of the sentence around it.
    return Format(Strings::Get(StringID::CELEBRATION_POPUP_COINS_AMOUNT),
                  FormatNumber(amount, "#,###0", Strings::cultureInfo()));
}

std::string CelebrationPopupLabelTemplate::KeysText(int amount) {
    // The plural text starts at 2; an amount of 1, and also 0 or less, takes the singular one.
    const std::string_view key =
        amount > 1 ? StringID::CELEBRATION_POPUP_KEYS_AMOUNT : StringID::CELEBRATION_POPUP_KEY_AMOUNT;
    return Format(Strings::Get(key), amount);
}

std::string CelebrationPopupLabelTemplate::PowerupText(UpgradeType upgrade, int amount) {
    const auto& upgrades = Upgrades::upgrades();
    const auto entry = upgrades.find(upgrade);
    // A power-up that the catalogue does not know has no name to show, and an amount of nothing reads as nonsense.
    if (entry == upgrades.end()) {
        return "";
    }
    // An amount of 3 gives "3x " followed by the localized name.
    return ToText(amount) + "x " + Strings::Get(entry->second.GetName());
}

std::string CelebrationPopupLabelTemplate::TokenText(CharacterId character, int amount) {
    const Characters::Model* entry = CharacterEntry(character);
    // Unlike PowerupText, an unknown character does not empty the whole text: the amount and the
    // "x" remain, with nothing after them.
    return Format("{0}x {1}", amount, entry ? Strings::Get(entry->tokenName) : std::string());
}

// Works out what is missing from the price, the tokens already collected and those still coming.
// `tokensComing` must not be part of the collected count yet, or it would be subtracted twice;
// call this before the reward is booked. An owned character is measured against its next outfit,
// any other against its own price.
std::optional<std::string> CelebrationPopupLabelTemplate::TokenProgressText(CharacterId character, int tokensComing) {
    const Characters::Model* entry = CharacterEntry(character);
    const int collected = CharacterManager::GetCollectedTokens(character);
    const std::string name = CharacterName(character);
    if (CharacterManager::IsCharacterOwned(character)) {
        const int position = Outfits::GetNextTokenUnlockableOutfitIndex(character);
        // The index is raised by one to get the number that GetOutfitForCharacter takes, so index
        // 0 asks for outfit 1. A negative index means that there is no next outfit and must not
        // reach that call, where -1 would turn into 0.
        const std::optional<Outfit> outfit =
            position < 0 ? std::nullopt : Outfits::GetOutfitForCharacter(character, position + 1);
        if (!outfit) {
            return std::nullopt;
        }
        // With a price of 50, 42 collected and 5 coming, 3 remain and the "collect more" text is
        // used. With 10 coming the result is -2, and anything below 1 counts as unlocked, so a
        // surplus is not shown as a negative number.
        const int remaining = outfit->price - collected - tokensComing;
        const std::string title = Strings::Get(outfit->title);
        if (remaining < 1) {
            return Format(Strings::Get(StringID::TOKEN_UNLOCKED_OUTFIT), name, title);
        }
        return Format(Strings::Get(StringID::TOKEN_COLLECT_MORE_TO_UNLOCK), remaining, name, title);
    }
    // The same sum as for an outfit, with the character's own price as the goal.
    const int remaining = (entry ? entry->Price : 0) - collected - tokensComing;
    if (remaining < 1) {
        return Format(Strings::Get(StringID::CELEBRATION_POPUP_YOU_UNLOCKED_TROPHY), name);
    }
    return Format(Strings::Get(StringID::CELEBRATION_POPUP_COLLECT_MORE_TOKENS), remaining, name);
}

// Splits by Unicode character and not by byte, since a letter outside ASCII takes several bytes in
// UTF-8 and a blank between them would break it. "CAT" becomes "C A T"; an empty word stays empty.
std::string CelebrationPopupLabelTemplate::SpacedWord(const std::string& word) {
    std::string spaced;
    std::string_view rest = word;
    while (!rest.empty()) {
        // The blank goes in front of every letter but the first, so none is left at either end to
        // push a centred word off its middle.
        if (!spaced.empty()) {
            spaced += ' ';
        }
        // TakeFirst also shortens `rest`, which is what brings the loop to its end.
        Unicode::Append(spaced, Unicode::TakeFirst(rest));
    }
    return spaced;
}

// The template.

void CelebrationPopupLabelTemplate::WhenEnabled() {
    // A set-up made before the component is enabled would be hidden again here, so enabling comes
    // first.
    HideAllStates();
}

void CelebrationPopupLabelTemplate::HideAllStates() {
    for (const Ref<SceneObject>& state : {normalStateGO, megaJackpotStateGO, awardStateGO, topRunStateGO,
                                          characterEventStateGO, doubleUpEventStateGO, boardThemesObjct}) {
        SetShown(state, false);
    }
}

float CelebrationPopupLabelTemplate::Alpha() const {
    // Without a big label the alpha reads as 0 and writing it does nothing, so a fade that waits
    // for this value to rise would not see it change.
    return bigLabel ? bigLabel->Alpha() : 0;
}

void CelebrationPopupLabelTemplate::SetAlpha(float alpha) {
    if (bigLabel) {
        bigLabel->SetAlpha(Clamp01(alpha));
    }
}

// Call it once per instance: the title's offsets are read from the label and written back shifted,
// so a second call on a restricted screen would move the title again.
void CelebrationPopupLabelTemplate::Init(int backgroundDepth) {
    if (const Ref<Panel> panel = Owner().Get<Panel>()) {
        panel->SetDepth(backgroundDepth + 1);
    }
    if (SafeArea::IsRestricted() && doubleUpTitleLabel) {
        // Top and bottom move by the same amount, which shifts the title without changing its
        // height. With safe-area offsets of 30 and 20, edges at -100 and -160 go to -150 and -210.
        const int shift = SafeArea::OFFSET_TOP() + SafeArea::OFFSET_BOTTOM();
        for (const Edge edge : {Edge::Top, Edge::Bottom}) {
            doubleUpTitleLabel->SetAnchorOffset(edge, doubleUpTitleLabel->AnchorAt(edge).offset - shift);
        }
    }
}

// Size and side offsets are read before anything is changed, because the line limit and the resize
// may alter them. Afterwards the size is set again, and then the offsets, which come last so that
// the resize cannot undo them.
void CelebrationPopupLabelTemplate::SetMaxLineCountNicely(Label& label, int maxLineCount) {
    const glm::ivec2 size = label.Size();
    const int left = label.AnchorAt(Edge::Left).offset;
    const int right = label.AnchorAt(Edge::Right).offset;
    label.SetMaxLines(maxLineCount);
    label.SetSize(size.x, size.y);
    // An offset is put back just for a side that is anchored to a target; for a free side there is
    // no anchor distance to keep.
    if (label.AnchorAt(Edge::Left).target) {
        label.SetAnchorOffset(Edge::Left, left);
    }
    if (label.AnchorAt(Edge::Right).target) {
        label.SetAnchorOffset(Edge::Right, right);
    }
}

// The common path of the plain rewards. A line count of 0 lifts the limit, and a negative
// `subLines` leaves the sub label's limit as it is. Other states are not hidden here, so calling
// this after SetupMultiply or SetupAward would put the normal layout on screen beside theirs.
void CelebrationPopupLabelTemplate::ShowNormal(float alpha, const std::string& big, int bigLines,
                                               const std::string& sub, int subLines) {
    SetShown(normalStateGO, true);
    SetAlpha(alpha);
    if (bigLabel) {
        // The limit is set before the text, so the new text is laid out under the new limit and
        // not the previous one.
        SetMaxLineCountNicely(*bigLabel, bigLines);
        bigLabel->SetText(big);
    }
    if (subLabel) {
        if (subLines >= 0) {
            SetMaxLineCountNicely(*subLabel, subLines);
        }
        subLabel->SetText(sub);
    }
}

void CelebrationPopupLabelTemplate::SetupCoins() {
    // Shows the normal layout with empty labels and alpha 0; the amount arrives through
    // UpdateCoins, which leaves the alpha alone.
    ShowNormal(0, "", 1, "", -1);
}

// Rewrites the amount and can be called repeatedly, as for a running count. `doubled` is tested
// first and so wins over `isMegaJackpot`.
void CelebrationPopupLabelTemplate::UpdateCoins(int amount, bool isMegaJackpot, bool doubled) {
    if (doubled) {
        SetShown(megaJackpotStateGO, false);
        // This label belongs to the double-up layout, which is not shown here: SetupMultiply has
        // to have done that before.
        SetText(doubleUpItemLabel, CoinsText(amount));
        SetText(subLabel, "");
    } else if (isMegaJackpot) {
        SetShown(normalStateGO, false);
        SetShown(megaJackpotStateGO, true);
        SetText(jackpotBigLabel, Strings::Get(StringID::CELEBRATION_LABEL_TEMPLATE_MEGA_JACKPOT));
        SetText(jackpotSubLabel, CoinsText(amount));
    } else {
        SetShown(normalStateGO, true);
        SetText(bigLabel, CoinsText(amount));
        SetText(subLabel, "");
    }
}

void CelebrationPopupLabelTemplate::SetupKeys(int amount, bool doubled) {
    // A doubled reward starts with the big label fully visible, any other at alpha 0 for the
    // fade-in. The power-up and token set-ups follow the same rule.
    ShowNormal(doubled ? 1 : 0, KeysText(amount), 1, "", -1);
}

void CelebrationPopupLabelTemplate::SetupPowerup(UpgradeType upgrade, int amount, bool doubled) {
    const auto& upgrades = Upgrades::upgrades();
    const auto entry = upgrades.find(upgrade);
    // The description is looked up apart from the name, so a power-up that is not in the catalogue
    // leaves both labels empty.
    const std::string description =
        entry == upgrades.end() ? std::string() : Strings::Get(entry->second.mysteryBoxDescription);
    ShowNormal(doubled ? 1 : 0, PowerupText(upgrade, amount), 1, description, 1);
}

void CelebrationPopupLabelTemplate::SetupToken(CharacterId character, int amount, bool doubled) {
    // The sub label is handed its own current text, because ShowNormal always writes one. That
    // text therefore stays when TokenProgressText has nothing to say, and is replaced below when
    // it has.
    ShowNormal(doubled ? 1 : 0, TokenText(character, amount), 1, subLabel ? subLabel->Text() : "", 1);
    if (const std::optional<std::string> progress = TokenProgressText(character, amount)) {
        SetText(subLabel, *progress);
    }
}

void CelebrationPopupLabelTemplate::SetupTrophy(Trophy trophy) {
    const auto& trophies = Trophies::TROPHY_DATA();
    const auto entry = trophies.find(trophy);
    const std::string name = entry == trophies.end() ? std::string() : Strings::Get(entry->second.name);
    // The name is held to one line, while the text below it may wrap freely.
    ShowNormal(0, name, 1, Strings::Get(StringID::CELEBRATION_POPUP_TROPHY_SUBLABEL_TEXT), 0);
}

void CelebrationPopupLabelTemplate::SetupMedal() {
    ShowNormal(0, Strings::Get(StringID::CELEBRATION_POPUP_MEDAL_BIG_LABEL), 1, "", -1);
}

void CelebrationPopupLabelTemplate::SetupCharacter(const std::string& name) {
    // The big label has no line limit here, since the sentence grows with the name put into it.
    // The two board set-ups do the same.
    ShowNormal(0, Format(Strings::Get(StringID::CELEBRATION_POPUP_UNLOCK), name), 0, "", -1);
}

void CelebrationPopupLabelTemplate::SetupSpecialBoard(const std::string& boardName) {
    ShowNormal(0, Format(Strings::Get(StringID::CELEBRATION_POPUP_UNLOCK), boardName), 0, "", -1);
}

void CelebrationPopupLabelTemplate::SetupEventSpecialBoard(const std::string& boardName) {
    ShowNormal(0, Format(Strings::Get(StringID::CELEBRATION_POPUP_EVENT_BOARD_TRYOUT), boardName), 0, "", -1);
}

void CelebrationPopupLabelTemplate::SetupAward(const std::string& awardTitle, int rewardAmount, AwardTierType tier) {
    // Resets the big label's alpha even though its layout is hidden below, because that value is
    // the one the popup fades.
    SetAlpha(0);
    std::string tierText;
    switch (tier) {
        case AwardTierType::Bronze:
            tierText = Strings::Get(StringID::AWARD_CELEBRATION_BRONZE);
            break;
        case AwardTierType::Silver:
            tierText = Strings::Get(StringID::AWARD_CELEBRATION_SILVER);
            break;
        case AwardTierType::Gold:
            tierText = Strings::Get(StringID::AWARD_CELEBRATION_GOLD);
            break;
        case AwardTierType::Diamond:
            tierText = Strings::Get(StringID::AWARD_CELEBRATION_DIAMOND);
            break;
        // A tier outside the four leaves the text empty, which also clears what the label showed
        // before.
        default:
            break;
    }
    SetShown(normalStateGO, false);
    SetShown(topRunStateGO, false);
    SetShown(doubleUpEventStateGO, false);
    SetShown(awardStateGO, true);
    SetText(awardTopDescriptionLabel, awardTitle);
    SetText(awardBigLabel, tierText);
    SetText(awardBottomDescriptionLabel, Format(Strings::Get(StringID::CELEBRATION_POPUP_AWARD_KEYS), rewardAmount));
}

// Ranks 1 to 4 show a medal title with the country and its flag; any other rank shows the check
// mark with its extra line and no country. The medal form is prepared first and then taken back
// for the other ranks.
void CelebrationPopupLabelTemplate::SetupTopRun(int score, int rank, int weekNumber) {
    SetAlpha(0);
    SetShown(normalStateGO, false);
    SetShown(doubleUpEventStateGO, false);
    SetShown(topRunStateGO, true);
    SetText(topRunTopDescriptionLabel, Strings::Get(StringID::TOPRUN_CELEBRATION_TITLE));
    SetText(topRunScore, ToText(score));
    SetText(topRunWeekNr, Format(Strings::Get(StringID::TOPRUN_WEEK_TITLE), weekNumber));

    const Country country = CountryManager::instance().GetCurrentTournamentCountry();
    if (topRunCountryFlag) {
        topRunCountryFlag->SetSpriteName(country.flag);
        // Switched on explicitly, since an earlier call with a check-mark rank may have switched
        // it off on this same instance.
        topRunCountryFlag->Owner().SetActive(true);
    }
    if (topRunCountry) {
        topRunCountry->SetText(Text::ToUpper(Strings::Get(country.displayNameID)));
        topRunCountry->Owner().SetActive(true);
    }
    if (_topRunCountryLayout) {
        // Runs after the flag and the country name are set and active, so that the alignment is
        // worked out from what is shown now.
        _topRunCountryLayout->Align();
    }
    if (topRunCheckMarkText) {
        topRunCheckMarkText->Owner().SetActive(false);
    }

    static constexpr std::string_view MEDAL_TITLES[] = {StringID::TOPRUN_RANK_1_TITLE, StringID::TOPRUN_RANK_2_TITLE,
                                                        StringID::TOPRUN_RANK_3_TITLE, StringID::TOPRUN_RANK_4_TITLE};
    // The bounds guard the array access: rank 3 reads index 2, while 0 or 5 would fall outside the
    // four titles and goes on to the check mark.
    if (rank >= 1 && rank <= 4) {
        SetText(topRunBigLabel, Strings::Get(MEDAL_TITLES[rank - 1]));
        if (topRunBigLabel) {
            topRunBigLabel->SetFontSize(MEDAL_FONT_SIZE);
        }
        return;
    }
    if (topRunCheckMarkText) {
        topRunCheckMarkText->Owner().SetActive(true);
        topRunCheckMarkText->SetText(Strings::Get(StringID::TOPRUN_RANK_CHECKMARK_SUBTEXT));
    }
    SetText(topRunBigLabel, Strings::Get(StringID::TOPRUN_RANK_CHECKMARK));
    if (topRunCountryFlag) {
        topRunCountryFlag->Owner().SetActive(false);
    }
    if (topRunCountry) {
        topRunCountry->Owner().SetActive(false);
    }
    if (topRunBigLabel) {
        // Both branches set the size, so a label used for one form does not keep its font size in
        // the other.
        topRunBigLabel->SetFontSize(CHECKMARK_FONT_SIZE);
    }
}

void CelebrationPopupLabelTemplate::SetupMultiply(const CelebrationReward& reward,
                                                  const std::optional<std::string>& tokenProgress) {
    // The factor comes from the reward itself and not from the caller, so the title and the
    // amounts below rest on the same number.
    const int multiplier = static_cast<int>(MysteryBox::GetMultiplierForReward(reward));
    SetAlpha(0);
    SetShown(normalStateGO, false);
    SetShown(megaJackpotStateGO, false);
    SetShown(topRunStateGO, false);
    SetShown(doubleUpEventStateGO, true);
    // Hidden first and shown again just for power-ups and tokens, so coins and keys do not display
    // a description left from an earlier reward.
    if (doubleUpDescribtionLabel) {
        doubleUpDescribtionLabel->Owner().SetActive(false);
    }
    if (doubleUpTitleLabel) {
        doubleUpTitleLabel->SetFontSize(DOUBLE_UP_TITLE_FONT_SIZE);
    }
    // The title speaks of doubling, so any factor other than 2 blanks it while the subtitle stays.
    SetText(doubleUpTitleLabel, multiplier == 2 ? Strings::Get(StringID::DOUBLE_UP_CELEBRATION_SCREEN_TITLE) : "");
    SetText(doubleUpSubLabel, Strings::Get(StringID::DOUBLE_UP_CELEBRATION_SCREEN_SUBTITLE));

    // With a factor of 2, an amount of 3 is shown as 6 for power-ups, tokens and keys.
    const int multiplied = multiplier * reward.amount;
    switch (reward.rewardType) {
        case CelebrationRewardType::coins:
            // Coins start from the plain amount; UpdateCoins with `doubled` writes later values
            // into this same label.
            SetText(doubleUpItemLabel, CoinsText(reward.amount));
            break;
        case CelebrationRewardType::powerup: {
            SetText(doubleUpItemLabel, PowerupText(reward.upgradeType, multiplied));
            const auto& upgrades = Upgrades::upgrades();
            if (const auto entry = upgrades.find(reward.upgradeType); entry != upgrades.end()) {
                SetText(doubleUpDescribtionLabel, Strings::Get(entry->second.mysteryBoxDescription));
            }
            if (doubleUpDescribtionLabel) {
                doubleUpDescribtionLabel->Owner().SetActive(true);
            }
            break;
        }
        case CelebrationRewardType::token:
            if (doubleUpDescribtionLabel) {
                doubleUpDescribtionLabel->Owner().SetActive(true);
            }
            SetText(doubleUpItemLabel, TokenText(reward.characterId, multiplied));
            // The sentence is passed in and not worked out here, because the collected count may
            // have changed since it was read.
            if (tokenProgress) {
                SetText(doubleUpDescribtionLabel, *tokenProgress);
            }
            break;
        case CelebrationRewardType::keys:
            SetText(doubleUpItemLabel, KeysText(multiplied));
            break;
        default:
            break;
    }
}

std::string CelebrationPopupLabelTemplate::GetEventLabelPrefix() {
    // No running word category is mapped to None, which has no case of its own and so ends in the
    // general text.
    switch (RunningWordCategory().value_or(ZTEventCategory::None)) {
        case ZTEventCategory::Cat1:
            return Strings::Get(StringID::CELEBRATION_LABEL_TEMPLATE_CHARACTEREVENT_PART1_CATEGORY1);
        case ZTEventCategory::Cat2:
            return Strings::Get(StringID::CELEBRATION_LABEL_TEMPLATE_CHARACTEREVENT_PART1_CATEGORY2);
        case ZTEventCategory::Cat3:
            return Strings::Get(StringID::CELEBRATION_LABEL_TEMPLATE_CHARACTEREVENT_PART1_CATEGORY3);
        default:
            return Strings::Get(StringID::CELEBRATION_LABEL_TEMPLATE_CHARACTEREVENT_PART1);
    }
}

std::string CelebrationPopupLabelTemplate::GetEventLabelTemplate() {
    // A category's word is a noun of its own gender in some languages, and the state word after it agrees with it.
    return Strings::Get(RunningWordCategory() ? StringID::CELEBRATION_LABEL_TEMPLATE_CHARACTEREVENT_COMPLETED_CATEGORY
                                              : StringID::CELEBRATION_LABEL_TEMPLATE_CHARACTEREVENT_COMPLETED);
}

// The template takes five values in a fixed order: colour, prefix, colour, word number, colour. A
// translation has to keep those positions, as both labels pass their values by them.
void CelebrationPopupLabelTemplate::SetupCharacterWordEvent(int wordNumber, const std::string& word) {
    SetAlpha(0);
    SetShown(normalStateGO, false);
    SetShown(doubleUpEventStateGO, false);
    SetShown(characterEventStateGO, true);

    const std::string blue = Tag(GlobalColors::CHARACTERWORDEVENT_CELEBRATION_BLUE);
    const std::string white = Tag(GlobalColors::CHARACTERWORDEVENT_CELEBRATION_WHITE);
    const std::string blueShadow = Tag(GlobalColors::CHARACTERWORDEVENT_CELEBRATION_BLUESHADOW);
    const std::string whiteShadow = Tag(GlobalColors::CHARACTERWORDEVENT_CELEBRATION_WHITESHADOW);

    // Prefix and template are read once and used for both labels, so the shadow carries the same
    // wording as the text it lies under, even if the running event changes.
    const std::string prefix = GetEventLabelPrefix();
    const std::string completed = GetEventLabelTemplate();
    SetText(characterEventWordNumber, Format(completed, blue, prefix, white, wordNumber, blue));
    SetText(characterEventWordNumberShadow,
            Format(completed, whiteShadow, prefix, blueShadow, wordNumber, whiteShadow));
    SetText(characterEventWord, SpacedWord(word));
}

}  // namespace zemlin
