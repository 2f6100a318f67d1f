#include <algorithm>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Random.h"
#include "net/http/WebClient.h"

namespace zemlin {
namespace {

constinit FirstUse<RandomStream> generator;

}  // namespace

void WebClient::ApplyDefaultSimulationParameters(SendOptions& options) {
    if (options.simulatedRequestLatency <= 0) {
        options.simulatedRequestLatency = defaultSimulatedRequestLatency;
    }
    if (!options.simulatedRequestResults) {
        options.simulatedRequestResults = defaultSimulatedRequestResults;
    }
}

float WebClient::GetSimulatedRequestResponseChanceTotal(const SimulatedRequestResults& results) {
    float total = 0;
    if (results) {
        for (const SimulatedRequestResult& result : *results) {
            total += std::max(result.chance, 0.0f);
        }
    }
    return total;
}

std::optional<SimulatedRequestResult> WebClient::GetRandomSimulatedRequestResult(
    const SimulatedRequestResults& results) {
    const float total = GetSimulatedRequestResponseChanceTotal(results);
    if (total <= 0) {
        return std::nullopt;
    }
    double left = generator->Fraction() * total;
    for (const SimulatedRequestResult& result : *results) {
        if (result.chance < 0) {
            continue;
        }
        left -= result.chance;
        if (left <= 0) {
            return result;
        }
    }
    return std::nullopt;
}

WebClient::Simulation WebClient::DoSimulation(Shared<IRequest> request, float latency,
                                              const SimulatedRequestResults& results) {
    const std::optional<SimulatedRequestResult> pick = GetRandomSimulatedRequestResult(results);
    if (!pick) {
        return {.waitTime = latency};
    }
    Simulation simulation{.waitTime = pick->exception ? pick->latency : latency + pick->latency};
    if (pick->exception || pick->response) {
        simulation.apply = Unowned([request, pick] {
            request->SetException(pick->exception);
            request->SetResponse(pick->response);
            request->SetState(pick->state);
        });
    }
    return simulation;
}

}  // namespace zemlin
