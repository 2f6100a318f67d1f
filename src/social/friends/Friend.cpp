#include "social/friends/Friend.h"

#include "engine/render/Texture.h"

namespace zemlin {

Ref<Texture> Friend::image() const {
    if (facebookProfile && facebookProfile->image) {
        return facebookProfile->image;
    }
    if (gameCenterProfile && gameCenterProfile->image) {
        return gameCenterProfile->image;
    }
    return {};
}

}  // namespace zemlin
