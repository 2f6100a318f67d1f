#include "social/SocialManager.h"

#include "data/globals/Globals.h"
#include "engine/scene/Scene.h"

namespace zemlin {

Ref<SocialManager> SocialManager::instance() {
    // TODO(social): place it in the hierarchy and start it
    static constinit Ref<SocialManager> manager;
    if (!manager) {
        manager = Scene::Create("SocialManager").Add<SocialManager>();
    }
    return manager;
}

bool SocialManager::facebookIsLoggedIn() const {
    // TODO(social): ask the session
    return Globals::DEBUG_USE_DEBUG_LOGIN_STATE;
}

bool SocialManager::FacebookLogin(Callback<bool> /*onComplete*/) {
    // TODO(social): open the session
    return false;
}

bool SocialManager::gamecenterIsLoggedIn() const {
    // TODO(social): ask the game service
    return false;
}

}  // namespace zemlin
