#include "save/ownership/BoardManager.h"

namespace zemlin {

int BoardManager::CountBoardThemesUnlocked() {
    // TODO(save): count the owned theme records
    return 0;
}

}  // namespace zemlin
