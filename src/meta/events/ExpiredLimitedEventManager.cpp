/*
 * Decides whether a comeback event has something to offer and writes its popup and ribbon texts.
 * Each answer reads the event's item afresh and uses the callbacks in _item, so one implementation
 * serves characters and boards. Built-in texts are written first and the settings' replacements
 * applied after them.
 */
#include "meta/events/ExpiredLimitedEventManager.h"

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

bool ExpiredLimitedEventManager::ShouldEventBeAvailable() const {
    const std::optional<int> item = ItemOfEvent();
    return item && !_item.isOwned(*item);
}

void ExpiredLimitedEventManager::GetPopupTitle(std::string& firstLine, std::string& secondLine) const {
    firstLine = Strings::Get(StringID::EVENTS_POPUP_WEDNESDAY_EVENT_TITLE_LINE_1);
    secondLine = Strings::Get(StringID::EVENTS_POPUP_WEDNESDAY_EVENT_TITLE_LINE_2);
    OverrideTitleTexts(firstLine, secondLine);
}

void ExpiredLimitedEventManager::GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const {
    if (const std::optional<int> item = ItemOfEvent()) {
        const std::string name = _item.name(*item);
        firstTitle = Format(Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_TITLE_COMEBACK), name);
        secondTitle = Format(Strings::Get(_item.descriptionSecond), name);
    } else {
        // Without an item both parts are emptied, so the caller's old text can't remain, but the
        // settings may still fill them below.
        firstTitle.clear();
        secondTitle.clear();
        QuexDebug::LogError(_item.missingError);
    }
    OverrideDescriptionTexts(firstTitle, secondTitle);
}

void ExpiredLimitedEventManager::GetRibbonDescription(std::string& firstLine, std::string& secondLine,
                                                      std::string& thirdLine) const {
    firstLine.clear();
    secondLine.clear();
    thirdLine.clear();
    // An inactive event returns before the override, so its ribbon stays empty whatever the
    // settings say.
    if (_eventID <= 0 || !ShouldEventBeAvailable()) {
        return;
    }
    firstLine = Strings::Get(StringID::EVENT_RIBBON_TEXT_WILD);
    secondLine = Strings::Get(StringID::EVENT_RIBBON_TEXT_WEDNESDAY);
    // The availability check passes only with an item found, hence the dereference without a test.
    thirdLine = Format(Strings::Get(StringID::EVENT_RIBBON_TEXT_COMEBACK), _item.name(*ItemOfEvent()));
    OverrideRibbonTexts(firstLine, secondLine, thirdLine);
}

}  // namespace zemlin
