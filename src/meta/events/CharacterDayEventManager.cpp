/*
 * Decides whether a character event is active and fills its popup and ribbon texts. The character
 * is read from the event value again at each call, so every method that needs it must cope with a
 * missing one. Texts are first built from the local strings, and the popup's may then be replaced
 * from the online settings.
 */
#include "meta/events/CharacterDayEventManager.h"

#include "data/options/AgeRestriction.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "meta/events/ZTEventsManagerController.h"
#include "save/ownership/CharacterManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

// Without a valid character or with an id below 1 the event is inactive. The restricted case below
// blocks just one character, and only while it is not owned.
bool CharacterDayEventManager::IsEventActive() const {
    const std::optional<CharacterId> character = GetEventValue<CharacterId>();
    if (!character || _eventID < 1) {
        return false;
    }
    // The character that comes with signing in to the social network is no prize for a player who may not sign in.
    return !(*character == CharacterId::facebookRewardCharacter01 && AgeRestriction::isRestricted() &&
             !CharacterManager::IsCharacterOwned(*character));
}

void CharacterDayEventManager::GetPopupTitle(std::string& firstLine, std::string& secondLine) const {
    // A missing character clears both lines, so that no text of the caller's stays in them, and
    // logs an error.
    const std::optional<CharacterId> character = GetEventValue<CharacterId>();
    if (character) {
        firstLine = Text::ToUpper(CharacterName(*character));
        secondLine = Strings::Get(StringID::EVENTS_POPUP_THURSDAY_EVENT_TITLE_LINE_2);
    } else {
        firstLine.clear();
        secondLine.clear();
        QuexDebug::LogError("The CharacterDay Event does not contain a valid character type!");
    }
    // Not the same as OverrideTitleTexts, which skips the online titles whenever the tester is on.
    // Here they are skipped only if a character was found too, so without one the settings can
    // still supply a title.
    if (UsesEventTester() && character) {
        return;
    }
    firstLine = Strings::GetLocalizedOnlineSettings(ZTEventsManagerController::ONLINE_SETTING_TITLE_FIRST, firstLine);
    secondLine =
        Strings::GetLocalizedOnlineSettings(ZTEventsManagerController::ONLINE_SETTING_TITLE_SECOND, secondLine);
}

void CharacterDayEventManager::GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const {
    if (const std::optional<CharacterId> character = GetEventValue<CharacterId>()) {
        firstTitle = Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_TITLE_CHARACTER_DAY);
        // The character's name is put into the localized pattern. CharacterName gives an empty
        // string for a character missing from the catalogue.
        secondTitle = Format(Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_SECOND_TITLE_CHARACTER_DAY),
                             CharacterName(*character));
    } else {
        firstTitle.clear();
        secondTitle.clear();
        QuexDebug::LogError(
            "CharacterDayEventManager - GetPopupDescription: The Character type in the Character Day Event does not "
            "exist.");
    }
    OverrideDescriptionTexts(firstTitle, secondTitle);
}

void CharacterDayEventManager::GetRibbonDescription(std::string& firstLine, std::string& secondLine,
                                                    std::string& thirdLine) const {
    // The ribbon does not depend on the character, so the event value is not read. The third line
    // is cleared because the caller's string may hold old text.
    firstLine = Strings::Get(StringID::MULTIPLIER_RIBBON_SCORE);
    secondLine = Strings::Get(StringID::MULTIPLIER_RIBBON_MULTIPLIER);
    thirdLine.clear();
}

}  // namespace zemlin
