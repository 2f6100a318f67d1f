#include "save/migration/MigrationLedger.h"

#include "engine/platform/Preferences.h"
#include "engine/runtime/text/Text.h"

namespace zemlin {

MigrationLedger::MigrationLedger(std::string preferenceKey) : _preferenceKey(std::move(preferenceKey)) {
    for (std::string& entry : Text::Split(Preferences::Text(_preferenceKey), SEPARATOR, EmptyPieces::Drop)) {
        _finished.insert(std::move(entry));
    }
}

void MigrationLedger::Keep() const {
    Preferences::SetText(_preferenceKey, Text::Join(_finished, std::string_view(&SEPARATOR, 1)));
    Preferences::Flush();
}

}  // namespace zemlin
