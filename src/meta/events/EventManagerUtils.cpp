/*
 * Builds a name-to-value dictionary for an enumeration when it is first asked for, and answers
 * later calls from the cache.
 */
#include "meta/events/EventManagerUtils.h"

#include <map>

#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

constinit FirstUse<std::map<const EnumTable*, EventManagerUtils::ValueDict>> _cachedValues;

}  // namespace

const EventManagerUtils::ValueDict& EventManagerUtils::GetCachedEventValueDict(const EnumTable& type) {
    // Keyed by the table's address; map nodes stay put, so returned references survive later
    // insertions.
    auto [entry, added] = _cachedValues->try_emplace(&type);
    if (added) {
        for (const EnumTable::Entry& member : type.Entries()) {
            entry->second.emplace(std::string(member.name), member.value);
        }
    }
    return entry->second;
}

}  // namespace zemlin
