/*
 * Keeps a constant table of ad-network accounts and points one shared object at the entry that
 * fits the platform, the test switch and the age restriction. Initialize makes a choice and
 * subscribes to restriction changes, which run the same choice again and end by raising
 * constantsChanged. The accessors read through the pointer at each call, so a string fetched
 * earlier keeps its old value while the next read comes from the new set. The Flurry key is chosen
 * separately, on each request.
 */
#include "ads/AdConstants.h"

#include <stdexcept>

#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {
namespace {

// Marks an account that a set lacks. Read in the header tests for the empty name and then gives an
// empty string without asking the configuration.
constexpr ConfigValue NONE{};

// The values are the deployment's, and each may be replaced through the configuration. Their forms: AdColony three
// lower-case letters and 18 hexadecimal digits (22 in the iOS test set); Tapjoy a GUID and 60 characters of letters,
// digits, '-' and '_'; Chartboost 24 and 40 hexadecimal digits; InMobi 32; Vungle 24; Supersonic 8; MobVista 6 decimal
// digits (5 in the test sets) and 32 hexadecimal digits. Tapjoy has no account for restricted players.
constexpr const AdCacheSlotInfo* VIDEOS_1 = &AdCacheSlots::POOL1_VIDEOS;
// Only addresses are kept here. The address of a static record is a constant expression even
// though the record holds a std::string, and that is what lets the tables below be constexpr.
constexpr const AdCacheSlotInfo* VIDEOS_2 = &AdCacheSlots::POOL2_VIDEOS;
constexpr const AdCacheSlotInfo* INTERSTITIALS = &AdCacheSlots::POOL1_INTERSTITIALS;

// The test accounts' placements. Several networks name a placement as the game likes, and there the slot's id serves.
constexpr SlotCacheID SLOT_NAMED_VIDEOS[] = {{VIDEOS_1, "pool1_videos"}, {VIDEOS_2, "pool2_videos"}};
// The literals repeat the slot ids by hand, so a renamed slot id needs the same change here for
// the two to stay equal. The interstitial row follows the id home_interstitials, not the record's
// name.
constexpr SlotCacheID SLOT_NAMED_ADS[] = {
    {VIDEOS_1, "pool1_videos"}, {VIDEOS_2, "pool2_videos"}, {INTERSTITIALS, "home_interstitials"}};

// CacheIDs holds spans over these arrays, not copies, so the arrays have to keep static storage. A
// slot without a row, as the interstitials here, has no placement with that network.
constexpr SlotCacheID ANDROID_TEST_ADCOLONY[] = {{VIDEOS_1, "vz4d1e80b7c2a5936f01"},
                                                 {VIDEOS_2, "vz97c03fa8e51b2d46c8"}};
constexpr SlotCacheID ANDROID_TEST_INMOBI[] = {
    {VIDEOS_1, "1473189440267"}, {VIDEOS_2, "1473189440268"}, {INTERSTITIALS, "1471550843414"}};
constexpr SlotCacheID ANDROID_TEST_VUNGLE[] = {{VIDEOS_1, "POOL1_VIDEOS-2917204"}, {VIDEOS_2, "POOL2_VIDEOS-2917205"}};
constexpr SlotCacheID ANDROID_TEST_FACEBOOK[] = {{VIDEOS_1, "482937150264813_482937616931433"},
                                                 {VIDEOS_2, "482937150264813_482937663598095"},
                                                 {INTERSTITIALS, "482937150264813_482937693598092"}};
constexpr SlotCacheID ANDROID_TEST_MOBVISTA[] = {{VIDEOS_1, "21318"}, {VIDEOS_2, "21319"}, {INTERSTITIALS, "21320"}};

constexpr SlotCacheID IOS_TEST_ADCOLONY[] = {{VIDEOS_1, "vz61f2c9d84e0a7b35d2"}, {VIDEOS_2, "vzb8e56a1370d94fc2e6"}};
constexpr SlotCacheID IOS_TEST_INMOBI[] = {
    {VIDEOS_1, "1474825391086"}, {VIDEOS_2, "1474825391087"}, {INTERSTITIALS, "1474825391088"}};
constexpr SlotCacheID IOS_TEST_VUNGLE[] = {{VIDEOS_1, "POOL1_VIDEOS-5160378"}, {VIDEOS_2, "POOL2_VIDEOS-5160379"}};
constexpr SlotCacheID IOS_TEST_FACEBOOK[] = {{VIDEOS_1, "719304826150372_719305152816977"},
                                             {VIDEOS_2, "719304826150372_719305176150308"},
                                             {INTERSTITIALS, "719304826150372_719305202816972"}};
constexpr SlotCacheID IOS_TEST_MOBVISTA[] = {{VIDEOS_1, "18790"}, {VIDEOS_2, "18791"}, {INTERSTITIALS, "18792"}};

// The order has to follow the fields of CacheIDs: AdColony, Tapjoy, Chartboost, InMobi, Vungle,
// Supersonic, Facebook, MobVista, SuperAwesome. All nine have the same type, so two swapped tables
// would still compile. The closing {} is an empty span.
constexpr IAdConstants::CacheIDs ANDROID_TEST_CACHE_IDS{ANDROID_TEST_ADCOLONY, SLOT_NAMED_VIDEOS,     SLOT_NAMED_ADS,
                                                        ANDROID_TEST_INMOBI,   ANDROID_TEST_VUNGLE,   SLOT_NAMED_ADS,
                                                        ANDROID_TEST_FACEBOOK, ANDROID_TEST_MOBVISTA, {}};
// Just the third place, Chartboost, is filled. This matches AdConstantsKindle_TEST below, where
// Chartboost's id and signature are the only values present.
constexpr IAdConstants::CacheIDs KINDLE_TEST_CACHE_IDS{{}, {}, SLOT_NAMED_ADS, {}, {}, {}, {}, {}, {}};
constexpr IAdConstants::CacheIDs IOS_TEST_CACHE_IDS{IOS_TEST_ADCOLONY, SLOT_NAMED_VIDEOS, SLOT_NAMED_ADS,
                                                    IOS_TEST_INMOBI,   IOS_TEST_VUNGLE,   SLOT_NAMED_ADS,
                                                    IOS_TEST_FACEBOOK, IOS_TEST_MOBVISTA, {}};

// An entry holds its name, the restriction flag, ten values in the order of IAdConstants::Values
// and, in the test sets, the placements; without these its spans are empty. The values are
// positional and of one type, so a missing network needs NONE in its place: AdConstantsKindle has
// two for Tapjoy, which keeps chartboostAppId fourth. Each set has configuration names of its own,
// so the InMobi account that the six live sets share appears under six names. SetNamed finds
// entries by the exact set name, so renaming one means changing the literals in
// SetPlatformDependentConstants too.
constexpr IAdConstants SETS[] = {
    {"AdConstantsAndroid",
     false,
     {{"ads.android.adColonyAppId", "yxxee3f863fb1a328c07e"},
      {"ads.android.tapJoyAppId", "81ce374c-90d3-9d82-8563-6d69e6d03677"},
      {"ads.android.tapJoyAppKey", "dX35TBEPXbaAiM91XBvdQvRr43rSg7QKPmT7pE3Pcwr2N7hD3jNhSwE3dv6U"},
      {"ads.android.chartboostAppId", "afbaa100e9b27b2cabfc4c79"},
      {"ads.android.chartboostAppSignature", "5a9be08d1958f7b839c7a6ad4c463afe092a5de8"},
      {"ads.android.inmobiAccountId", "9a34bef8382feb071b82057ab80bda5f"},
      {"ads.android.vungleAppId", "77ff3fb455323d7241455daa"},
      {"ads.android.supersonicAppId", "85740929"},
      {"ads.android.mobVistaAppId", "631426"},
      {"ads.android.mobVistaAppSdkKey", "2ffead2c86aa7a6affe2c074da1d77db"}}},
    {"AdConstantsAndroidRestricted",
     true,
     {{"ads.androidRestricted.adColonyAppId", "ezf5a4169ac1af1a67fe7"},
      NONE,
      NONE,
      {"ads.androidRestricted.chartboostAppId", "922b10315b9c810639255e99"},
      {"ads.androidRestricted.chartboostAppSignature", "d765c80f1d039c53e6ee890203f252866135f5d7"},
      {"ads.androidRestricted.inmobiAccountId", "9a34bef8382feb071b82057ab80bda5f"},
      {"ads.androidRestricted.vungleAppId", "20dd1cfde051202c9014198a"},
      {"ads.androidRestricted.supersonicAppId", "dcbe4498"},
      {"ads.androidRestricted.mobVistaAppId", "989060"},
      {"ads.androidRestricted.mobVistaAppSdkKey", "1cacbcad7b20d4bb893bdbd53bd7046c"}}},
    {"AdConstantsAndroid_TEST",
     false,
     {{"ads.androidTest.adColonyAppId", "chwd200713d267104014d"},
      {"ads.androidTest.tapJoyAppId", "320d1c38-b48c-8d4a-ffe6-70ac30e6d26a"},
      {"ads.androidTest.tapJoyAppKey", "pW4bnsBm4LA5CK8LPUnEitoxNBmBnAdXcCR_2QRYpg3lL0OoM4E-sa5YAu78"},
      {"ads.androidTest.chartboostAppId", "e5aa50d42db754218bb6104d"},
      {"ads.androidTest.chartboostAppSignature", "5478c380e09506949db38207ee9b11ada8d532a4"},
      {"ads.androidTest.inmobiAccountId", "ddf060a1b4eed1deb41fceddc338312f"},
      {"ads.androidTest.vungleAppId", "3e7b4dd7c748b52c36adfe24"},
      {"ads.androidTest.supersonicAppId", "5115c817"},
      {"ads.androidTest.mobVistaAppId", "12038"},
      {"ads.androidTest.mobVistaAppSdkKey", "c9e668f00cb630092d17627060cbf3a7"}},
     ANDROID_TEST_CACHE_IDS},
    {"AdConstantsKindle",
     false,
     {{"ads.kindle.adColonyAppId", "ohjb1a220d8ae82d03dd3"},
      NONE,
      NONE,
      {"ads.kindle.chartboostAppId", "712565a14b9a98966f4bdac9"},
      {"ads.kindle.chartboostAppSignature", "75752641823960a15a4abea077448b8ca1c49930"},
      {"ads.kindle.inmobiAccountId", "9a34bef8382feb071b82057ab80bda5f"},
      {"ads.kindle.vungleAppId", "0991cd6cb801ab10bcdaa097"},
      NONE,
      NONE,
      NONE}},
    {"AdConstantsKindleRestricted",
     true,
     {{"ads.kindleRestricted.adColonyAppId", "epn8e69d5c2c62b17a4b5"},
      NONE,
      NONE,
      {"ads.kindleRestricted.chartboostAppId", "1def1afdec246d81bffee643"},
      {"ads.kindleRestricted.chartboostAppSignature", "33be105c0f54c503535f63c6f76bcd57b4a4ab0a"},
      {"ads.kindleRestricted.inmobiAccountId", "9a34bef8382feb071b82057ab80bda5f"},
      {"ads.kindleRestricted.vungleAppId", "9530023404a31fe0a440eff1"},
      NONE,
      NONE,
      NONE}},
    {"AdConstantsKindle_TEST",
     false,
     {NONE,
      NONE,
      NONE,
      {"ads.kindleTest.chartboostAppId", "ebfb94fd6e56a5eda41cab39"},
      {"ads.kindleTest.chartboostAppSignature", "0f88d754c8d11d8d973985c2c91f095c1819fb14"},
      NONE,
      NONE,
      NONE,
      NONE,
      NONE},
     KINDLE_TEST_CACHE_IDS},
    {"AdConstantsIOS",
     false,
     {{"ads.ios.adColonyAppId", "ojw33f67490888e52e957"},
      {"ads.ios.tapJoyAppId", "1c008a9d-0369-3695-bafc-b500ebf89807"},
      {"ads.ios.tapJoyAppKey", "9OuGyhSbNoN3JfrF9fOCvmAl7Ng_NZ9jfRqGM6T951jltxkGWHcJsbk5_-2B"},
      {"ads.ios.chartboostAppId", "48a97586599286ffd49f3e0f"},
      {"ads.ios.chartboostAppSignature", "68bc8e93f50b57efd828588f3b5a5f1d35832cff"},
      {"ads.ios.inmobiAccountId", "9a34bef8382feb071b82057ab80bda5f"},
      {"ads.ios.vungleAppId", "6fe30e956c66d82cd5e94485"},
      {"ads.ios.supersonicAppId", "ff11a126"},
      {"ads.ios.mobVistaAppId", "348433"},
      {"ads.ios.mobVistaAppSdkKey", "71a21d7544045a4106405fe42aa7ae6f"}}},
    {"AdConstantsIOSRestricted",
     true,
     {{"ads.iosRestricted.adColonyAppId", "cwbd6b012d5e4ba276ac6"},
      NONE,
      NONE,
      {"ads.iosRestricted.chartboostAppId", "7ee7f905d44947085abf27b3"},
      {"ads.iosRestricted.chartboostAppSignature", "463bcfe94e9762dd18fc46a2caebd2b1e8c44b90"},
      {"ads.iosRestricted.inmobiAccountId", "9a34bef8382feb071b82057ab80bda5f"},
      {"ads.iosRestricted.vungleAppId", "fdc223eb6a4783337b8fab41"},
      {"ads.iosRestricted.supersonicAppId", "30625154"},
      {"ads.iosRestricted.mobVistaAppId", "654597"},
      {"ads.iosRestricted.mobVistaAppSdkKey", "15d4063fd365229a0269debddce71371"}}},
    {"AdConstantsIOS_TEST",
     false,
     {{"ads.iosTest.adColonyAppId", "gcg387837e2856e815c8158da"},
      {"ads.iosTest.tapJoyAppId", "50270f38-9c86-bc64-2b4e-4616bab82ba2"},
      {"ads.iosTest.tapJoyAppKey", "3h2TcF0CoG5rRic4-uWdJx8euSGdobQYKqbnIMQ6W2iYfQ8WjlIDvEc9iFVI"},
      {"ads.iosTest.chartboostAppId", "a9d29a30de98228ef4107470"},
      {"ads.iosTest.chartboostAppSignature", "359e0aacafd7cab5023021cef1c28858a05edcb1"},
      {"ads.iosTest.inmobiAccountId", "e68866f488f4012b00544a0be69b820a"},
      {"ads.iosTest.vungleAppId", "9b8934b796502d6ce64ac994"},
      {"ads.iosTest.supersonicAppId", "1298f519"},
      {"ads.iosTest.mobVistaAppId", "18768"},
      {"ads.iosTest.mobVistaAppSdkKey", "91ccd367976703763050bc2703d80e58"}},
     IOS_TEST_CACHE_IDS},
    {"AdConstantsEditor", false, {NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
    {"AdConstantsEditorRestricted", true, {NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
};

// These stand outside SETS because the choice between them does not look at the age restriction.
// There are three live keys but two test keys: a Kindle in a test build uses the Android one.
constexpr ConfigValue FLURRY_ANDROID{"analytics.flurryApiKey", "ZT7M2EP8P5WT4C1N2YTD"};
constexpr ConfigValue FLURRY_KINDLE{"analytics.flurryApiKeyKindle", "KQ8C8PP8RE8F2UX9IPK9"};
constexpr ConfigValue FLURRY_IOS{"analytics.flurryApiKeyIos", "V3MO9ZI1YB6ZPX9HF4VK"};
constexpr ConfigValue FLURRY_ANDROID_TEST{"analytics.flurryApiKeyAndroidTest", "T9Q4EQ6ST9AW9OF7YYC7"};
constexpr ConfigValue FLURRY_IOS_TEST{"analytics.flurryApiKeyIosTest", "R6SR7CS3HX7LH1AK1FP4"};

// Constant initialisation means that the holder itself does not depend on the order in which
// static objects of other source files are set up.
constinit FirstUse<AdConstants> adConstants;

}  // namespace

// Compares whole names, case included, and returns a reference into the static table, so its
// address may be kept for the life of the program. An unknown name throws std::out_of_range. A
// name misspelt in SetPlatformDependentConstants would therefore show only on the platform and for
// the audience that it belongs to.
const IAdConstants& AdConstants::SetNamed(std::string_view name) {
    for (const IAdConstants& set : SETS) {
        if (set.name == name) {
            return set;
        }
    }
    throw std::out_of_range("There is no ad constants set " + std::string(name));
}

AdConstants& AdConstants::instance() {
    return *adConstants;
}

// Starting with a real set means that _constants is never null, even if an accessor is called
// before a choice was made. The editor's set consists of NONE, so such a read gives an empty
// string.
AdConstants::AdConstants() : _constants(&SetNamed("AdConstantsEditor")) {}

void AdConstants::Initialize() {
    // The set is chosen before the subscription, so the accounts already fit the present
    // restriction when the handler is added. Later changes take the same path.
    SetPlatformDependentConstants();
    AgeRestriction::restrictionChanged().Add(this, &AdConstants::SetPlatformDependentConstants);
}

// Works from the present state alone and keeps nothing of the former choice, so it may be called
// any number of times. The test switch outranks the restriction: a restricted player in an Android
// test build gets AdConstantsAndroid_TEST, whose isRestricted is false. The flag thus describes
// the set in force, not the player.
void AdConstants::SetPlatformDependentConstants() {
    const bool restricted = AgeRestriction::isRestricted();
    const bool test = Globals::DEBUG_USE_TEST_AD_CONSTANTS;
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
            // A Kindle counts as Android for PlatformManager, so the device has to be asked within
            // this case. Outside it, a Kindle would get the plain Android accounts.
            if (DeviceUtility::isKindleDevice()) {
                _constants = &SetNamed(test         ? "AdConstantsKindle_TEST"
                                       : restricted ? "AdConstantsKindleRestricted"
                                                    : "AdConstantsKindle");
            } else {
                _constants = &SetNamed(test         ? "AdConstantsAndroid_TEST"
                                       : restricted ? "AdConstantsAndroidRestricted"
                                                    : "AdConstantsAndroid");
            }
            break;
        case PlatformKind::iOS:
            _constants = &SetNamed(test         ? "AdConstantsIOS_TEST"
                                   : restricted ? "AdConstantsIOSRestricted"
                                                : "AdConstantsIOS");
            break;
        default:
            // The test switch plays no part here, as the editor has no test set. Both editor sets
            // are empty, so each platform other than the two above runs without accounts.
            _constants = &SetNamed(restricted ? "AdConstantsEditorRestricted" : "AdConstantsEditor");
            break;
    }
    // Raised last, so that a listener which reads constants() at once finds the new set and not
    // the one being left.
    constantsChanged.Raise();
}

// Needs no instance and does not use the chosen set, so a change of restriction leaves the key as
// it is.
std::string AdConstants::FlurryApiKey() {
    const bool test = Globals::DEBUG_USE_TEST_AD_CONSTANTS;
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
            // The test switch is asked before the device. With it on, a Kindle gets
            // FLURRY_ANDROID_TEST; with it off, the device decides between FLURRY_KINDLE and
            // FLURRY_ANDROID.
            return (test                              ? FLURRY_ANDROID_TEST
                    : DeviceUtility::isKindleDevice() ? FLURRY_KINDLE
                                                      : FLURRY_ANDROID)
                .Get();
        case PlatformKind::iOS:
            return (test ? FLURRY_IOS_TEST : FLURRY_IOS).Get();
        default:
            return {};
    }
}

}  // namespace zemlin
