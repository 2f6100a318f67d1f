#include "ui/popups/LimitedBoardPopupManager.h"

#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

constinit FirstUse<LimitedBoardPopupManager> _instance;

}  // namespace

LimitedBoardPopupManager& LimitedBoardPopupManager::instance() {
    return *_instance;
}

}  // namespace zemlin
