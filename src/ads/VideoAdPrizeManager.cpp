#include "ads/VideoAdPrizeManager.h"

#include "save/facades/UserSave.h"

namespace zemlin {

DateTime VideoAdPrizeManager::GetLastTimeAVideoForKeysWasSeen() const {
    return UserSave::lastTimeAVideoForKeysWasSeen();
}

}  // namespace zemlin
