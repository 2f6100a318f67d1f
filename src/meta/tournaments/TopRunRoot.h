#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IManager;

/// Holds the one tournament client, through which the rest of the game reaches the weekly tournament.
class TopRunRoot {
public:
    /// Makes the client once the save and the backend client are ready. Later calls keep the first one.
    static void Init();
    /// None until `Init`. Users check for none.
    static Shared<IManager> manager();
    static void SetManager(Shared<IManager> value);
    /// Replaces the client's saved records with empty ones.
    static void ClearSavedData();
};

}  // namespace zemlin
