/*
 * Plays the part of the video network's native bridge, and reports back by posting named callbacks
 * to a single receiver. A placement has to be requested before it can be shown: the request puts
 * it into a set, and showing takes it out again. Points and the connection flag are kept apart
 * from that, so requesting and showing work without looking at either.
 */
#include <set>
#include <string>

#include "ads/networks/tapjoy/TapjoyAndroid.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "foundation/UsingEngine.h"
#include "standin/device/AdNetworkPlayer.h"
#include "standin/device/NativeClasses.h"

// The full-screen video network's own Java bridge on the phone. It connects at once; every placement has content
// whenever it is asked, and a shown video plays to its end. The offer wall and the currency are
// there too, though the game has no use for them. Answers come as messages on a later frame.

namespace zemlin {

namespace {

void Answer(const char* callback, std::string text = {}) {
    NativeBridge::Post(TapjoyAndroid::CALLBACK_RECEIVER_NAME, callback, std::move(text));
}

// One object holds the whole state, in memory only: a new one starts unconnected, with no points
// and nothing ready.
class TapjoyPlugin {
public:
    void Initialize(const std::string& /*appID*/, const std::string& /*appKey*/) {
        _connected = true;
        Answer("_callback_onConnect", "success");
    }

    void SetGdprConsent(bool /*consent*/) {}

    void GetFullScreenAd(const std::string& placement) {
        // A set holds a placement once, so two requests for it in a row still allow one showing.
        _ready.insert(placement);
        Answer("_callback_onGetFullScreenAdSuccess", placement);
    }

    void ShowFullScreenAd(const std::string& placement) {
        // `erase` tests and uses up the request in one step: it answers 0 if the placement wasn't
        // there. Showing the same placement again needs another `GetFullScreenAd` first, or it
        // ends in the error message.
        if (_ready.erase(placement) == 0) {
            Answer("_callback_onVideoError", "No content for " + placement);
            return;
        }
        // The first list holds the messages of the start and the second those of the end, each in
        // the order of the video's life. The view messages carry the placement; the video messages
        // carry no text.
        AdNetworkPlayer::Play(TapjoyAndroid::CALLBACK_RECEIVER_NAME,
                              {{"_callback_onViewWillAppear", placement},
                               {"_callback_onViewDidAppear", placement},
                               {"_callback_onVideoStart"}},
                              {{"_callback_onVideoComplete"},
                               {"_callback_onViewWillDisappear", placement},
                               {"_callback_onViewDidDisappear", placement}},
                              AdNetworkPlayer::VIDEO_SECONDS);
    }

    void RequestOfferWall(const std::string& /*eventName*/) { Answer("_callback_onGetOfferWallResponse", "success"); }
    void ShowOfferWall() {}
    // False until `Initialize` has run.
    bool IsOfferWallAvailable() const { return _connected; }
    void GetPoints() { Answer("_callback_onGetPoints", std::to_string(_points)); }

    // Spending the exact balance is allowed. With the initial 0 points, spending 1 is refused and
    // leaves the balance alone, while spending 0 succeeds and answers "0".
    void SpendPoints(int amount) {
        if (amount > _points) {
            Answer("_callback_onSpendPointsError");
            return;
        }
        _points -= amount;
        Answer("_callback_onSpendPoints", std::to_string(_points));
    }

    // These two are public because they are bound as fields, which the game sets directly rather
    // than through a method.
    bool enableDebugLogs = false;
    bool disableAndroidIDAsAnalyticsID = false;

private:
    bool _connected = false;
    int _points = 0;
    std::set<std::string> _ready;
};

}  // namespace

void DeclareTapjoyPlugin() {
    using Plugin = TapjoyPlugin;
    // The strings are what the game's side calls by, so renaming a C++ method is harmless but
    // changing a string is not.
    NativeClass<Plugin>(TapjoyAndroid::NATIVE_CLASS)
        .Constructor<>()
        .Field("enableDebugLogs", &Plugin::enableDebugLogs)
        .Field("disableAndroidIDAsAnalyticsID", &Plugin::disableAndroidIDAsAnalyticsID)
        .Method("Initialize", &Plugin::Initialize)
        .Method(TapjoyAndroid::SET_GDPR_CONSENT_METHOD_NAME, &Plugin::SetGdprConsent)
        .Method("GetFullScreenAd", &Plugin::GetFullScreenAd)
        .Method("ShowFullScreenAd", &Plugin::ShowFullScreenAd)
        .Method("RequestOfferWall", &Plugin::RequestOfferWall)
        .Method("ShowOfferWall", &Plugin::ShowOfferWall)
        .Method("IsOfferWallAvailable", &Plugin::IsOfferWallAvailable)
        .Method("GetPoints", &Plugin::GetPoints)
        .Method("SpendPoints", &Plugin::SpendPoints);
}

}  // namespace zemlin
