/*
 * Keeps the ledger's entries inside the two save records and finds out where a value went by
 * comparing the serialized records before and after. The object itself holds just the old
 * preference's key, so a new ledger sees the same entries.
 */
#include "save/migration/MigrationLedger.h"

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "engine/runtime/text/Text.h"
#include "save/store/SaveGame.h"
#include "save/store/SaveManager.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

namespace {

constexpr char OLD_SEPARATOR = ',';

bool Holds(const std::vector<std::string>& entries, std::string_view entry) {
    return std::ranges::find(entries, entry) != entries.end();
}

void Add(std::vector<std::string>& entries, std::string_view entry) {
    // Keeps entries unique, so repeated calls of Saved() do not make the list grow.
    if (!Holds(entries, entry)) {
        entries.emplace_back(entry);
    }
}

}  // namespace

MigrationLedger::MigrationLedger(std::string oldPreferenceKey) : _oldPreferenceKey(std::move(oldPreferenceKey)) {
    // Once either record has an entry, the records are in charge and the old preference is
    // ignored.
    if (!LocalEntries().empty() || !CloudEntries().empty()) {
        return;
    }
    for (const std::string& entry :
         Text::Split(Preferences::Text(_oldPreferenceKey), OLD_SEPARATOR, EmptyPieces::Drop)) {
        Add(LocalEntries(), entry);
        Add(CloudEntries(), entry);
    }
}

bool MigrationLedger::IsFinished(std::string_view entry) const {
    return Holds(LocalEntries(), entry) || Holds(CloudEntries(), entry);
}

void MigrationLedger::Saved() {
    // Copying comes before the deletion below, so the entries stay in memory throughout.
    for (const std::string& entry : std::vector(CloudEntries())) {
        Add(LocalEntries(), entry);
    }
    if (Preferences::Has(_oldPreferenceKey)) {
        Preferences::Delete(_oldPreferenceKey);
        Preferences::Flush();
    }
}

MigrationLedger::Snapshot MigrationLedger::Take() {
    const TarvoSerializer serializer;
    SaveGame& records = SaveManager::ActiveSaveGame();
    return {ToBson(serializer, records.local()), ToBson(serializer, records.cloud())};
}

std::vector<std::string>& MigrationLedger::LocalEntries() {
    return SaveManager::ActiveSaveGame().local().migratedPlayerInfoEntries;
}

std::vector<std::string>& MigrationLedger::CloudEntries() {
    return SaveManager::ActiveSaveGame().cloud().migratedPlayerInfoEntries;
}

void MigrationLedger::Finish(std::string_view entry, const Snapshot& before) {
    // Taken before the entry is added, so the ledger's own growth does not count as a change.
    const Snapshot after = Take();
    const bool local = after.local != before.local;
    const bool cloud = after.cloud != before.cloud;
    // A change in one record marks that record alone; changes in both, or in neither, mark both.
    if (local || !cloud) {
        Add(LocalEntries(), entry);
    }
    if (cloud || !local) {
        Add(CloudEntries(), entry);
    }
}

}  // namespace zemlin
