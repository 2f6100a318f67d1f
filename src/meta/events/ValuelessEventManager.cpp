/*
 * Answers popup requests from a fixed set of text keys, and answers ribbon and value requests with
 * a logged error and an empty result. The popup getters fill in the default strings first and then
 * pass them through the override step.
 */
#include "meta/events/ValuelessEventManager.h"

#include "data/texts/Strings.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

void ValuelessEventManager::GetRibbonDescription(std::string& firstLine, std::string& secondLine,
                                                 std::string& thirdLine) const {
    // Emptied before the error is logged, so that a caller reusing its strings does not show an
    // earlier event's ribbon.
    firstLine.clear();
    secondLine.clear();
    thirdLine.clear();
    QuexDebug::LogError(std::string(_texts.ribbonLogName) + " does not contain information for a ribbon description");
}

void ValuelessEventManager::GetPopupTitle(std::string& firstLine, std::string& secondLine) const {
    firstLine = Strings::Get(_texts.titleFirst);
    secondLine = Strings::Get(_texts.titleSecond);
    // Must come after both defaults are assigned, since they would otherwise overwrite whatever it
    // put there.
    OverrideTitleTexts(firstLine, secondLine);
}

void ValuelessEventManager::GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const {
    firstTitle = Strings::Get(_texts.descriptionFirst);
    secondTitle = Strings::Get(_texts.descriptionSecond);
    OverrideDescriptionTexts(firstTitle, secondTitle);
}

std::optional<int> ValuelessEventManager::ReadEnumEventValue(const EnumTable& type) const {
    LogNoValue(type.Name());
    // An empty optional keeps "no value" apart from an enum value of 0.
    return std::nullopt;
}

std::optional<IEventManager::ValueList> ValuelessEventManager::ReadListEventValue() const {
    LogNoValue(LIST_TYPE_NAME);
    return std::nullopt;
}

void ValuelessEventManager::LogNoValue(std::string_view typeName) const {
    QuexDebug::LogError(std::string(_texts.valueLogName) +
                        " does not contain a value of the specified type: " + std::string(typeName));
}

}  // namespace zemlin
