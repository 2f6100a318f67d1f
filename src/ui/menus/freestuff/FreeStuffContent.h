#pragma once

#include "ui/menus/freestuff/FreeStuffContainerBig.h"

namespace zemlin {

/// The offers that the free-stuff screen can list, made on first use. They are shared: a video cell puts its own
/// click action into the payload it was set up with.
class FreeStuffContent {
public:
    static BigFreeStuffContainerPayload& facebookLogin();
    static BigFreeStuffContainerPayload& facebookGift();
    static BigFreeStuffContainerPayload& coinoffer();
    static BigFreeStuffContainerPayload& coinsForVideo();
    static SmallFreeStuffContainerPayload& scoreBooster();
    static SmallFreeStuffContainerPayload& headstart();
    static SmallFreeStuffContainerPayload& hoverboard();
};

}  // namespace zemlin
