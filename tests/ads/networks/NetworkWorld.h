#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "../../data/settings/SettingsServer.h"
#include "ads/networks/AdNetworks.h"
#include "ads/system/AbstractAdProvider.h"
#include "ads/system/AdSettingsProvider.h"
#include "ads/system/AdSystemLog.h"
#include "data/options/AgeRestriction.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/Folders.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/runtime/time/WallClock.h"
#include "save/store/SaveManager.h"
#include "support/ScratchFolder.h"

namespace zemlin {

using Lines = std::vector<std::string>;

/// Writes down what the providers report on their shared channel, one line an event: its name, the ad type, the tier,
/// the slot and, for a show, the location.
class AdEventRecord : public AdEventListenerAdapter {
public:
    void StartedCachingAd(AdType type, const std::string&, const std::string& tier,
                          const AdCacheSlotInfo& slot) override {
        Add("StartedCachingAd", type, tier, slot);
    }
    void CachedAd(AdType type, const std::string&, const std::string& tier, const AdCacheSlotInfo& slot,
                  bool wasAlreadyCached) override {
        Add(wasAlreadyCached ? "CachedAd again" : "CachedAd", type, tier, slot);
    }
    void FailedToCacheAd(AdType type, const std::string&, const std::string& tier,
                         const AdCacheSlotInfo& slot) override {
        Add("FailedToCacheAd", type, tier, slot);
    }
    void ShowedAd(AdType type, const std::string&, const std::string& tier, const AdCacheSlotInfo& slot,
                  const AdLocationInfo& location) override {
        Add("ShowedAd", type, tier, slot, &location);
    }
    void DismissedAd(AdType type, const std::string&, const std::string& tier, const AdCacheSlotInfo& slot,
                     const AdLocationInfo& location) override {
        Add("DismissedAd", type, tier, slot, &location);
    }
    void FailedToShowAd(AdType type, const std::string&, const std::string& tier, const AdCacheSlotInfo& slot,
                        const AdLocationInfo& location) override {
        Add("FailedToShowAd", type, tier, slot, &location);
    }
    void ClickedAd(AdType type, const std::string&, const std::string& tier, const AdCacheSlotInfo& slot,
                   const AdLocationInfo& location) override {
        Add("ClickedAd", type, tier, slot, &location);
    }
    void FinishedWatchingVideo(const std::string&, const std::string& tier, const AdCacheSlotInfo& slot,
                               const AdLocationInfo& location) override {
        Add("FinishedWatchingVideo", AdType::Video, tier, slot, &location);
    }
    void FailedToInitAdProvider(const std::string& providerID) override {
        lines.push_back("FailedToInit " + providerID);
    }

    /// What came since the last call.
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;

private:
    void Add(const char* name, AdType type, const std::string& tier, const AdCacheSlotInfo& slot,
             const AdLocationInfo* location = nullptr) {
        std::string line = std::string(name) + " " + EnumName(type) + " " + (tier.empty() ? "-" : tier) + " " + slot.id;
        lines.push_back(location ? line + " " + location->id : line);
    }
};

/// A fresh phone in a scratch folder whose settings server serves `settings`, with the real network providers over
/// the phone's plug-ins, an adult player who has allowed personal ads, and a record of every provider event.
class NetworkWorld {
public:
    explicit NetworkWorld(const std::string& settings) {
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 6, 1));
        AgeRestriction::RegisterConsent(true);
        server->Publish(settings);
        AdSystemLog::isRunningTests = true;
        AdNetworks::RegisterProviderClasses();
        AbstractAdProvider::MapAdProviders(adSettings);
        AbstractAdProvider::AddEventListener(record);
    }

    /// Started, with a frame for the network's first answers.
    Shared<AbstractAdProvider> Start(const std::string& id) {
        Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider(id);
        Step();
        return provider;
    }

    /// Asks the provider for an ad of the tier for the slot.
    void Cache(AbstractAdProvider& provider, AdType type, const AdCacheSlotInfo& slot, const std::string& tier,
               const std::string& cacheID) {
        provider.SetCurrentTier(slot, tier);
        provider.CacheAd(type, slot, cacheID);
    }

    /// Lets the plug-in's answers arrive.
    void Step(int frames = 2) { server->scene.Step(frames); }

    /// Lets an ad that is on screen play to its end.
    void Watch() { server->scene.Run(std::chrono::seconds(6)); }

    /// The plug-in takes these calls and answers nothing by itself.
    static void Mute(std::string_view nativeClass, std::initializer_list<const char*> methods) {
        for (const char* method : methods) {
            NativeBridge::SetScript(nativeClass, method, Unowned([](const ValueList&) { return Value(); }));
        }
    }

    /// As the plug-in would send it, delivered at once.
    static void Send(const std::string& receiver, const std::string& callback, const std::string& text = {}) {
        NativeBridge::Post(receiver, callback, text);
        NativeBridge::DeliverMessages();
    }

private:
    struct Phone {
        Phone() {
            Folders::SetData(folder.Path());
            DeviceStandIn::Install();
            Configuration::Set("ads.simulatedProvider", "false");
            SaveManager::Init();
        }
        const ScratchFolder folder;
    };

    const Phone _phone;

public:
    Shared<SettingsServer> server = MakeShared<SettingsServer>();
    AdSettingsProvider adSettings;
    Shared<AdEventRecord> record = MakeShared<AdEventRecord>();
};

}  // namespace zemlin
