/*
 * Hands one factory function for each network to AbstractAdProvider; no provider is made here.
 */
#include "ads/networks/AdNetworks.h"

#include "ads/networks/adcolony/AdColonyAdProvider.h"
#include "ads/networks/facebook/FacebookAdProvider.h"
#include "ads/networks/inmobi/InMobiAdProvider.h"
#include "ads/networks/mobvista/MobVistaAdProvider.h"
#include "ads/networks/tapjoy/TapJoyAdProvider.h"
#include "ads/system/AbstractAdProvider.h"

namespace zemlin {

namespace {

// Gives each provider class a function of the same signature, so that they fit in one array of
// function pointers.
template <class Provider>
Shared<AbstractAdProvider> Make() {
    return MakeShared<Provider>();
}

/// In the order in which the ad system makes and starts them.
// clang-format off
constexpr Shared<AbstractAdProvider> (*PROVIDER_CLASSES[])() = {
    &Make<AdColonyAdProvider>,
    &Make<TapJoyAdProvider>,
    &Make<MobVistaAdProvider>,
    &Make<FacebookAdProvider>,
    &Make<InMobiAdProvider>,
};
// clang-format on

constinit bool registered = false;

}  // namespace

void AdNetworks::RegisterProviderClasses() {
    if (registered) {
        return;
    }
    // Set before the loop, so that a call made during registration returns at once instead of
    // adding the classes twice.
    registered = true;
    for (const auto makeProvider : PROVIDER_CLASSES) {
        AbstractAdProvider::RegisterProviderClass(makeProvider);
    }
}

}  // namespace zemlin
