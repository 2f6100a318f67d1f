#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The values that earlier attempts at a migration have already brought over, kept in the stored preferences so that a
/// retry never writes them a second time over what the player has done since.
///
/// An entry is named after the value that it brought over. Keep it only after the records that it describes are saved.
class MigrationLedger {
public:
    explicit MigrationLedger(std::string preferenceKey);

    /// By this attempt or an earlier one.
    bool IsFinished(std::string_view entry) const { return _finished.contains(std::string(entry)); }
    void Finish(std::string_view entry) { _finished.insert(std::string(entry)); }

    /// Runs `bringOver` unless the entry is finished, and finishes it when that returns.
    template <class BringOver>
    void Once(std::string_view entry, BringOver&& bringOver) {
        if (!IsFinished(entry)) {
            bringOver();
            Finish(entry);
        }
    }

    void Keep() const;

private:
    static constexpr char SEPARATOR = ',';

    std::string _preferenceKey;
    OrderedSet<std::string> _finished;
};

}  // namespace zemlin
