#include "save/facades/InventorySave.h"

namespace zemlin {

int InventorySave::GetTier(UpgradeType /*type*/) {
    // TODO(save): read the tier from the record
    return 0;
}

}  // namespace zemlin
