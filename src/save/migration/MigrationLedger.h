#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Bytes.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The values that earlier attempts at a migration have already brought over, so that a retry never writes them a
/// second time over what the player has done since.
///
/// An entry is named after the value that it brought over, and is kept in the record that the value went into, so that
/// the two reach the disk in the same write or not at all. One that changed no record is kept in both. An entry counts
/// as done when either record holds it. Main thread only; the records are those of the active save game.
class MigrationLedger {
public:
    /// `oldPreferenceKey`: the stored preference where earlier versions of the game kept all entries in one list,
    /// written only once every record had been saved. Its entries count while the records hold none.
    explicit MigrationLedger(std::string oldPreferenceKey);

    /// By this attempt or an earlier one.
    bool IsFinished(std::string_view entry) const;

    /// Runs `bringOver` unless the entry is finished, and finishes it when that returns.
    template <class BringOver>
    void Once(std::string_view entry, BringOver&& bringOver) {
        if (!IsFinished(entry)) {
            const Snapshot before = Take();
            bringOver();
            Finish(entry, before);
        }
    }

    /// After a save that wrote every record: the records now hold what the old preference held, and the local record,
    /// which stays on this phone with the old files, takes over the cloud record's entries too. So a copy of the cloud
    /// record that comes from elsewhere, without them, is not brought over into. The local record then needs a save.
    void Saved();

private:
    struct Snapshot {
        Bytes local;
        Bytes cloud;
    };

    static Snapshot Take();
    static std::vector<std::string>& LocalEntries();
    static std::vector<std::string>& CloudEntries();
    void Finish(std::string_view entry, const Snapshot& before);

    std::string _oldPreferenceKey;
};

}  // namespace zemlin
