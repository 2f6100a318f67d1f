#pragma once

#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/ManagerData.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoWebClient.h"
#include "save/facades/TopRunSave.h"
#include "save/store/SaveManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/Services.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {

/// A Wednesday, in the middle of a tournament week that runs from Monday 15 June.
inline const DateTime WEDNESDAY(2026, 6, 17, 12, 0, 0, DateKind::Utc);
inline const DateTime NEXT_MONDAY(2026, 6, 22, 0, 0, 0, DateKind::Utc);

/// The game's tournament client against the backend stand-in, which every call of `Answer` may replace.
struct TournamentGame : Object {
    explicit TournamentGame(DateTime now = WEDNESDAY) {
        WallClock::SetZone("UTC");
        WallClock::Set(now);
        DeviceStandIn::Install();
        SaveManager::Init();
        TarvoWebClient::InitAutomatically("test_app");
        BackendStandIn::Install();
        Web::Serve(WebAddress::TryParse(ServiceAddresses::TOURNAMENTS.Get())->host, {this, &TournamentGame::Answer});
        TopRunRoot::Init();
        manager = TopRunRoot::manager();
        manager->SetCountry("DK");
    }

    WebReply Answer(const WebRequest& request) {
        const std::string operation = WebAddress::TryParse(request.url)->path;
        ++calls[operation.substr(operation.rfind('/') + 1)];
        if (override) {
            if (std::optional<WebReply> reply = override(request)) {
                return *reply;
            }
        }
        return AnswerTournamentService(request);
    }

    /// Until no refresh, fetch or submission runs.
    [[nodiscard]] bool Settle() {
        return scene.RunUntil([&] { return !manager->isRefreshing(); });
    }

    /// Enters the week's tournament and sends a score, until the backend has taken it and nothing runs any more.
    [[nodiscard]] bool EnterWithScore(int score) {
        manager->FetchNextTournament();
        if (!Settle()) {
            return false;
        }
        manager->SubmitScore(score, DateTime());
        return scene.RunUntil([&] { return Record().submittedScore == score; }) && Settle();
    }

    static TournamentData& Record() { return *TopRunSave::managerData()->currentTournament; }

    TestScene scene;
    Shared<IManager> manager;
    std::map<std::string, int> calls;  ///< By the operation's last path segment.
    std::function<std::optional<WebReply>(const WebRequest&)> override;
};

}  // namespace zemlin
