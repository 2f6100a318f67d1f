/*
 * Builds one test reward from a set of pickers and hands it to the game's reward flow. Picking an
 * origin or a type decides which further pickers are visible, and the other handlers write their
 * choice into the same shared reward. ShowDebugCelebration then grants or queues that reward and
 * opens the celebration. The usual order is origin, then type, character or board, then theme,
 * because the later handlers read what the earlier ones stored. The reward is held outside the
 * popup, so it outlasts any one popup instance.
 */
#include "debug/testers/CelebrationTesterPopup.h"

#include "data/catalogues/Boards.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/Outfits.h"
#include "data/catalogues/Trophy.h"
#include "data/catalogues/UpgradeType.h"
#include "data/globals/Globals.h"
#include "debug/testers/PickerItems.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "meta/awards/AwardTierType.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "ui/Navigation.h"
#include "ui/layout/TableLayout.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/characters/CharacterScreen.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

ENGINE_REGISTER(CelebrationTesterPopup);

namespace {

using Origin = CelebrationRewardOrigin;
using RewardType = CelebrationRewardType;

// Heads both the outfit list and the list of single board themes. NewThemesSelected compares the
// picked text with it, so the entry and the check must share this one constant.
constexpr char NO_THEME[] = "None";
/// A top run's score and week, so that the medal has something to show.
constexpr int TEST_TOP_RUN_SCORE = 123543510;
constexpr int TEST_TOP_RUN_WEEK = 12;
/// The character event's box names the completed character.
constexpr char CHARACTER_EVENT_DESCRIPTION[] = "ZADI";

struct TestReward {
    Shared<CelebrationReward> reward = MakeShared<CelebrationReward>();
};

/// The test reward, made on first use: a new reward, origin and type unset.
constinit FirstUse<TestReward> _currentCelebrationReward;

// Gives the same object that currentCelebrationReward hands out, so an edit made through this
// reference is seen by whoever holds that pointer.
CelebrationReward& Reward() {
    return *_currentCelebrationReward->reward;
}

// Turns the picked text back into an enum value, which works because the pickers are filled with
// enum names. An empty pick or a text that does not parse gives nullopt, and the callers mostly
// take that as a reason to leave the reward alone.
template <DescribedEnum E>
std::optional<E> Picked(const Ref<SelectPopupButton>& picker) {
    const std::string value = PickedValue(picker.Get());
    return value.empty() ? std::nullopt : TryParseEnum<E>(value, true);
}

// The numeric counterpart of Picked: the amounts and ranks are plain numbers in the picker, and
// anything else gives nullopt.
std::optional<int> PickedNumber(const Ref<SelectPopupButton>& picker) {
    const std::string value = PickedValue(picker.Get());
    return value.empty() ? std::nullopt : TryParseNumber<int>(value);
}

void UnlockAndShowBoard(BoardId board) {
    BoardManager::UnlockBoard(board);
    UIModelController::SelectCurrentlyShownBoard(board);
}

// The theme is acquired before it is made active, so it already belongs to the player when it is
// switched on.
void AcquireTheme(BoardId board, ThemeIdentifier theme) {
    BoardManager::SetThemeAcquired(board, theme);
    BoardManager::SetThemeActive(board, theme, true);
}

// Gives the player the board, with one theme, several themes or none. The reward stores a single
// theme as its board power, so that power is first traced back to a theme of this board; bundled
// themes are stored as identifiers and need no search.
void GrantBoard(CelebrationReward& reward) {
    std::optional<ThemeIdentifier> theme;
    if (reward.boardPower != BoardAbility::None) {
        if (const auto* themes = HoverboardThemes::TryGetCustomThemesForBoard(reward.boardId)) {
            for (const HoverboardThemes::HoverboardTheme& each : *themes) {
                // If several themes share a power, the first one in the list is taken.
                if (each.power == reward.boardPower) {
                    theme = each.identifier;
                    break;
                }
            }
        }
    }
    // With neither a power nor bundled themes, the reward is the plain board, which is unlocked
    // and selected without asking whether it is owned.
    if (reward.boardPower == BoardAbility::None && reward.bundledThemes.empty()) {
        UnlockAndShowBoard(reward.boardId);
    } else if (theme || !reward.bundledThemes.empty()) {
        // A board that is already owned is neither unlocked nor selected again and just gains the
        // themes. For an owned board with two bundled themes, the unlock is skipped and
        // AcquireTheme runs twice.
        if (!BoardManager::IsBoardOwned(reward.boardId)) {
            UnlockAndShowBoard(reward.boardId);
        }
        // The single theme takes precedence: when a power was matched, the bundled themes are not
        // granted.
        if (theme) {
            AcquireTheme(reward.boardId, *theme);
        } else {
            for (const ThemeIdentifier bundled : reward.bundledThemes) {
                AcquireTheme(reward.boardId, bundled);
            }
        }
    }
    // Both steps run whichever branch was taken, so the board screen is told to refresh after a
    // grant of any kind.
    BoardManager::ResetDisplayedCustomSets(reward.boardId);
    BoardScreenManager::Instance().forceRefreshOnBoardScreen = true;
}

/// "None", then the titles of the character's outfits.
std::vector<std::string> OutfitChoices(CharacterId character) {
    std::vector<std::string> choices = {NO_THEME};
    // A character without outfits falls back to an empty list, which leaves "None" as the sole
    // choice.
    for (const Outfit& outfit : Outfits::TryGetOutfitsForCharacter(character).value_or(std::vector<Outfit>())) {
        choices.push_back(outfit.title);
    }
    return choices;
}

// Gives the one-based place of an outfit in its character's set, since 0 stands for the character
// without an outfit. If the set holds two outfits and the title is that of the second, position 1
// becomes index 2. An unknown title, a character without a set or a missing catalogue gives 0.
int OutfitIndexOf(CharacterId character, const std::string& title) {
    const Ref<Outfits> outfits = Outfits::instance();
    if (!outfits) {
        return 0;
    }
    for (const OutfitSet& set : outfits->outfitSets) {
        if (set.characterId() != character) {
            continue;
        }
        for (std::size_t position = 0; position < set.outfitList.size(); ++position) {
            if (set.outfitList[position].title == title) {
                return static_cast<int>(position) + 1;
            }
        }
        // The search ends with the first set that belongs to the character, even if the title was
        // not in it.
        return 0;
    }
    return 0;
}

}  // namespace

// The handler names registered here are the ones WhenStarted passes to SetUpPicker, so a name
// changed in one place must change in the other.
void CelebrationTesterPopup::Describe(TypeBuilder<CelebrationTesterPopup>& type) {
    type.Base<UIPopup>()
        .Field("_originPopupButton", &CelebrationTesterPopup::_originPopupButton)
        .Field("_typePopupButton", &CelebrationTesterPopup::_typePopupButton)
        .Field("_powerupPopupButton", &CelebrationTesterPopup::_powerupPopupButton)
        .Field("_charPopupButton", &CelebrationTesterPopup::_charPopupButton)
        .Field("_boardPopupButton", &CelebrationTesterPopup::_boardPopupButton)
        .Field("_trophyPopupButton", &CelebrationTesterPopup::_trophyPopupButton)
        .Field("_awardPopupButton", &CelebrationTesterPopup::_awardPopupButton)
        .Field("_amountPopupButton", &CelebrationTesterPopup::_amountPopupButton)
        .Field("_topRunRankPopupButton", &CelebrationTesterPopup::_topRunRankPopupButton)
        .Field("_themesPopupButton", &CelebrationTesterPopup::_themesPopupButton)
        .Field("_buttonLabel", &CelebrationTesterPopup::_buttonLabel)
        .Field("_typeButton", &CelebrationTesterPopup::_typeButton)
        .Field("_amountButton", &CelebrationTesterPopup::_amountButton)
        .Field("_charButton", &CelebrationTesterPopup::_charButton)
        .Field("_boardsButton", &CelebrationTesterPopup::_boardsButton)
        .Field("_powerupButtons", &CelebrationTesterPopup::_powerupButtons)
        .Field("_trrankButton", &CelebrationTesterPopup::_trrankButton)
        .Field("_awardButton", &CelebrationTesterPopup::_awardButton)
        .Field("_trophyButton", &CelebrationTesterPopup::_trophyButton)
        .Field("_themesButton", &CelebrationTesterPopup::_themesButton)
        .Field("_buttonTable", &CelebrationTesterPopup::_buttonTable)
        .Handler("OriginSelected", &CelebrationTesterPopup::OriginSelected)
        .Handler("TypeSelected", &CelebrationTesterPopup::TypeSelected)
        .Handler("PowerupSelected", &CelebrationTesterPopup::PowerupSelected)
        .Handler("CharSelected", &CelebrationTesterPopup::CharSelected)
        .Handler("BoardSelected", &CelebrationTesterPopup::BoardSelected)
        .Handler("OldTrophySelected", &CelebrationTesterPopup::OldTrophySelected)
        .Handler("AwardSelected", &CelebrationTesterPopup::AwardSelected)
        .Handler("NewAmountSelected", &CelebrationTesterPopup::NewAmountSelected)
        .Handler("NewRankSelected", &CelebrationTesterPopup::NewRankSelected)
        .Handler("NewThemesSelected", &CelebrationTesterPopup::NewThemesSelected)
        .Handler("ShowDebugCelebration", &CelebrationTesterPopup::ShowDebugCelebration)
        .Handler("ToggleDebugCelebration", &CelebrationTesterPopup::ToggleDebugCelebration);
}

Shared<CelebrationReward> CelebrationTesterPopup::currentCelebrationReward() {
    return _currentCelebrationReward->reward;
}

// Ties each picker to its handler and, where the choices are fixed, fills it. The names must be
// ones that the handler can parse: BoardSelected reads a board name back as a BoardId, for
// example.
void CelebrationTesterPopup::WhenStarted() {
    SetUpPicker(_originPopupButton.Get(), *this, "OriginSelected", NamesOf<CelebrationRewardOrigin>());
    SetUpPicker(_typePopupButton.Get(), *this, "TypeSelected", NamesOf<CelebrationRewardType>());
    SetUpPicker(_powerupPopupButton.Get(), *this, "PowerupSelected", NamesOf<UpgradeType>());
    SetUpPicker(_charPopupButton.Get(), *this, "CharSelected", NamesOf<CharacterId>());
    SetUpPicker(_boardPopupButton.Get(), *this, "BoardSelected", Boards::GetAllBoardNames());
    SetUpPicker(_trophyPopupButton.Get(), *this, "OldTrophySelected", NamesOf<Trophy>());
    SetUpPicker(_awardPopupButton.Get(), *this, "AwardSelected", NamesOf<AwardTierType>());
    // The amounts and ranks are the template's own options; the themes follow the character or board.
    SetUpPicker(_amountPopupButton.Get(), *this, "NewAmountSelected", {});
    SetUpPicker(_topRunRankPopupButton.Get(), *this, "NewRankSelected", {});
    SetUpPicker(_themesPopupButton.Get(), *this, "NewThemesSelected", {});
}

void CelebrationTesterPopup::ClosePopup() {
    Navigation::ClosePopup();
}

// Called after pickers were shown or hidden, so that the table closes the gaps or makes room.
// Without a table there is nothing to do.
void CelebrationTesterPopup::Relayout() {
    if (_buttonTable) {
        _buttonTable->Align();
    }
}

void CelebrationTesterPopup::OriginSelected() {
    const auto origin = Picked<Origin>(_originPopupButton);
    if (!origin) {
        return;
    }
    CelebrationReward& reward = Reward();
    reward.CelebrationRewardOrigin = *origin;
    // Hides every dependent picker first, so the cases below need to name only the ones they want
    // and nothing from the previous origin stays visible. The origin picker is not in the list and
    // remains usable.
    SetShown({&_powerupButtons, &_typeButton, &_amountButton, &_boardsButton, &_charButton, &_trrankButton,
              &_awardButton, &_themesButton, &_trophyButton},
             false);
    // An origin that allows several kinds of reward shows the type picker and leaves the type to
    // TypeSelected. An origin that implies one kind sets the type here, because its type picker
    // stays hidden.
    switch (*origin) {
        case Origin::MysteryBox:
        case Origin::SuperMysteryBox:
        case Origin::WeeklyChallengeNormal:
        case Origin::WeeklyChallengeMysteryBox:
        case Origin::WeeklyChallengeSuperMysteryBox:
        case Origin::WeeklyChallengeHiddenPrize:
        case Origin::MysteryBoxMini:
        case Origin::CharacterEventSuperMysteryBox:
        case Origin::UnlockItem:
            SetShown({&_typeButton}, true);
            break;
        // The outfit picker is not shown yet: its choices depend on the character, so CharSelected
        // fills and shows it.
        case Origin::CharacterUnlock:
            reward.rewardType = RewardType::character;
            SetShown({&_charButton}, true);
            break;
        // The theme picker waits for BoardSelected, which knows whether the chosen board has
        // themes at all.
        case Origin::BoardUnlock:
            reward.rewardType = RewardType::specialBoard;
            SetShown({&_boardsButton}, true);
            break;
        case Origin::NewHighScore:
            reward.rewardType = RewardType::highscore;
            break;
        case Origin::Award:
            SetShown({&_awardButton}, true);
            break;
        case Origin::TopRun:
            reward.rewardType = RewardType::medal;
            SetShown({&_trrankButton}, true);
            break;
        case Origin::BoardBundleUnlock:
            reward.rewardType = RewardType::boardBundle;
            SetShown({&_boardsButton, &_themesButton}, true);
            break;
        // The board is fixed for this origin, so no further picker is needed.
        case Origin::BundleUnlock:
            reward.rewardType = RewardType::welcomePackBoard;
            reward.boardId = BoardId::starterPackBoard01;
            break;
        case Origin::TokenMysteryBox:
            reward.rewardType = RewardType::token;
            SetShown({&_amountButton, &_charButton}, true);
            break;
        default:
            break;
    }
    Relayout();
}

void CelebrationTesterPopup::TypeSelected() {
    const auto type = Picked<RewardType>(_typePopupButton);
    if (!type) {
        return;
    }
    Reward().rewardType = *type;
    // Hides just the pickers that some type can ask for, so the type picker itself stays on
    // screen. Going from powerup to coins, for example, hides the powerup picker and brings the
    // amount picker back.
    SetShown({&_amountButton, &_charButton, &_boardsButton, &_trophyButton, &_powerupButtons}, false);
    switch (*type) {
        case RewardType::coins:
        case RewardType::keys:
            SetShown({&_amountButton}, true);
            break;
        case RewardType::powerup:
            SetShown({&_amountButton, &_powerupButtons}, true);
            break;
        case RewardType::token:
            SetShown({&_charButton, &_amountButton}, true);
            break;
        case RewardType::trophy:
            SetShown({&_trophyButton}, true);
            break;
        case RewardType::specialBoard:
        case RewardType::boardBundle:
        case RewardType::welcomePackBoard:
            SetShown({&_boardsButton}, true);
            break;
        case RewardType::character:
            SetShown({&_charButton}, true);
            break;
        default:
            break;
    }
    Relayout();
}

// Unlike the other handlers, this one writes a value even when the pick cannot be read: the
// upgrade then becomes _notset and does not keep the earlier one.
void CelebrationTesterPopup::PowerupSelected() {
    Reward().upgradeType = Picked<UpgradeType>(_powerupPopupButton).value_or(UpgradeType::_notset);
}

void CelebrationTesterPopup::CharSelected() {
    const auto character = Picked<CharacterId>(_charPopupButton);
    if (!character) {
        return;
    }
    CelebrationReward& reward = Reward();
    reward.characterId = *character;
    // An outfit index means something only for the character it was picked for, so a new character
    // starts again at 0. Index 2 chosen for the last character would otherwise point at an
    // unrelated outfit.
    reward.characterOutfitIndex = 0;
    if (reward.CelebrationRewardOrigin == Origin::CharacterUnlock) {
        SetShown({&_themesButton}, true);
        if (_themesPopupButton) {
            // Outfits and board themes share this picker, so the selection mode is set along with
            // the items. An outfit is a single choice, while a board bundle allows several.
            _themesPopupButton->multiSelect = false;
            _themesPopupButton->SetItems(OutfitChoices(*character), 0);
        }
    } else {
        SetShown({&_themesButton}, false);
    }
    Relayout();
}

void CelebrationTesterPopup::BoardSelected() {
    const auto board = Picked<BoardId>(_boardPopupButton);
    if (!board) {
        return;
    }
    CelebrationReward& reward = Reward();
    reward.boardId = *board;
    const auto* themes = HoverboardThemes::TryGetCustomThemesForBoard(*board);
    // A board without custom themes cannot keep a power picked for the previous board, so the
    // power is cleared and the theme picker hidden.
    if (!themes) {
        reward.boardPower = BoardAbility::None;
        SetShown({&_themesButton}, false);
        Relayout();
        return;
    }
    std::vector<std::string> names;
    for (const HoverboardThemes::HoverboardTheme& theme : *themes) {
        names.push_back(EnumName(theme.identifier));
    }
    const Origin origin = reward.CelebrationRewardOrigin;
    if (origin == Origin::BoardBundleUnlock) {
        SetShown({&_themesButton}, true);
        if (_themesPopupButton) {
            // A bundle may hold several themes, so the picker takes more than one and gets no
            // "None" entry.
            _themesPopupButton->multiSelect = true;
            _themesPopupButton->SetItems(names, 0);
        }
    } else if (origin == Origin::BoardUnlock) {
        // "None" goes in at the front, so the preselected item 0 stands for the plain board.
        names.insert(names.begin(), NO_THEME);
        SetShown({&_themesButton}, true);
        if (_themesPopupButton) {
            _themesPopupButton->multiSelect = false;
            _themesPopupButton->SetItems(names, 0);
        }
    } else {
        return;  // Other rewards carry no theme, and the pickers stay as they were.
    }
    Relayout();
}

void CelebrationTesterPopup::OldTrophySelected() {
    if (const auto trophy = Picked<Trophy>(_trophyPopupButton)) {
        Reward().trophyType = *trophy;
    }
}

void CelebrationTesterPopup::AwardSelected() {
    if (const auto tier = Picked<AwardTierType>(_awardPopupButton)) {
        Reward().awardTierType = *tier;
    }
}

void CelebrationTesterPopup::NewAmountSelected() {
    if (const auto amount = PickedNumber(_amountPopupButton)) {
        Reward().amount = *amount;
    }
}

void CelebrationTesterPopup::NewRankSelected() {
    if (const auto rank = PickedNumber(_topRunRankPopupButton)) {
        CelebrationReward& reward = Reward();
        reward.rank = *rank;
        reward.score = TEST_TOP_RUN_SCORE;
        reward.weekNumber = TEST_TOP_RUN_WEEK;
    }
}

// One picker serves three origins, so the stored origin decides how its value is read: as an
// outfit title, as one theme or as a set of themes. For other origins the choice is ignored.
void CelebrationTesterPopup::NewThemesSelected() {
    CelebrationReward& reward = Reward();
    const std::string value = PickedValue(_themesPopupButton.Get());
    switch (reward.CelebrationRewardOrigin) {
        case Origin::CharacterUnlock:
            if (!value.empty() && value != NO_THEME) {
                reward.characterOutfitIndex = OutfitIndexOf(reward.characterId, value);
            }
            break;
        case Origin::BoardUnlock:
            if (value == NO_THEME) {
                reward.boardPower = BoardAbility::None;
            } else if (const auto theme = TryParseEnum<ThemeIdentifier>(value, true)) {
                const auto* themes = HoverboardThemes::TryGetCustomThemesForBoard(reward.boardId);
                const int index = HoverboardThemes::GetIndexForTheme(reward.boardId, *theme);
                // The index from GetIndexForTheme is treated as one-based, hence the check before
                // 1 is taken off. With three themes, index 3 reads element 2, while 0 and 4 are
                // refused and never reach the list.
                if (themes && index >= 1 && index <= static_cast<int>(themes->size())) {
                    reward.boardPower = (*themes)[static_cast<std::size_t>(index - 1)].power;
                }
            }
            break;
        case Origin::BoardBundleUnlock:
            // The list is rebuilt from the picker's current selection, so a theme that was
            // deselected drops out and none is added twice by a later change. Labels that are not
            // theme names are skipped.
            reward.bundledThemes.clear();
            if (_themesPopupButton) {
                for (const auto& [key, label] : _themesPopupButton->multipleValues()) {
                    if (const auto theme = TryParseEnum<ThemeIdentifier>(label, true)) {
                        reward.bundledThemes.push_back(*theme);
                    }
                }
            }
            break;
        default:
            break;
    }
}

// The reward type picks the path. Boards are granted here and then also queued, a character or
// outfit is granted and the method returns early, and the other types are just queued.
void CelebrationTesterPopup::RewardDebugCelebrationReward() {
    CelebrationReward& reward = Reward();
    switch (reward.rewardType) {
        case RewardType::specialBoard:
        case RewardType::boardBundle:
            GrantBoard(reward);
            break;
        case RewardType::character:
            // Index 0 means the character itself; any other index is the one-based outfit that
            // OutfitIndexOf found.
            if (reward.characterOutfitIndex != 0) {
                CharacterManager::UnlockOutfit(reward.characterId, reward.characterOutfitIndex);
            } else {
                CharacterManager::UnlockCharacter(reward.characterId, false);
            }
            CharacterScreen::forceRefreshOnCharacterScreen = true;
            // The unlock itself brings up its celebration, so the reward is not queued as well.
            return;
        default:
            // Here the origin matters and not the type: an event box also has to carry the
            // completed mark and the description, and they must be set before the copy below is
            // made.
            if (reward.CelebrationRewardOrigin == Origin::CharacterEventSuperMysteryBox) {
                reward.characterEventCompleted = 1;
                reward.description = CHARACTER_EVENT_DESCRIPTION;
            }
            break;
    }
    // The queue keeps each reward in the save and changes it as it pays out, while the tester goes on editing its own:
    // so each queuing hands over a record of its own.
    RewardManager::AddRewardToUnlock(MakeShared<CelebrationReward>(reward));
}

// The reward is dealt with first, so that it is already granted or queued when the celebration
// popup is pushed.
void CelebrationTesterPopup::ShowDebugCelebration() {
    RewardDebugCelebrationReward();
    Navigation::PushCelebrationPopup();
}

void CelebrationTesterPopup::ToggleDebugCelebration() {
    Globals::DEBUG_USE_CELEBRATION_TESTER = !Globals::DEBUG_USE_CELEBRATION_TESTER;
    // The label names what the next tap will do, not the present state: once the flag is on, it
    // reads "Disable".
    if (_buttonLabel) {
        _buttonLabel->SetText(Globals::DEBUG_USE_CELEBRATION_TESTER ? "Disable" : "Enable");
    }
}

}  // namespace zemlin
