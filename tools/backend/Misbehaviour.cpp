#include "Misbehaviour.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/app/CommandLine.h"

namespace zemlin::backend {
namespace {

using Fault = Misbehaviour::Fault;

// clang-format off
constexpr std::pair<std::string_view, Fault> FAULTS[] = {
    {"cut", Fault::Cut},
    {"garbage", Fault::Garbage},
    {"wrong-types", Fault::WrongTypes},
    {"huge", Fault::Huge},
    {"not-found", Fault::NotFound},
    {"endless", Fault::Endless},
    {"gzip-bomb", Fault::GzipBomb},
};
// clang-format on

/// The same every time: the start of a web page, then bytes that are not even text.
std::string Garbage() {
    std::string garbage = "<html><body>Bad Gateway</body></html>\n";
    unsigned state = 1;
    for (int index = 0; index < 512; ++index) {
        state = state * 1103515245u + 12345u;
        garbage += static_cast<char>(state >> 24);
    }
    return garbage;
}

/// Every value of another type, keeping the names, so that a reader meets a wrong type wherever it looks.
nlohmann::json WithWrongTypes(const nlohmann::json& value) {
    if (value.is_object()) {
        nlohmann::json changed = nlohmann::json::object();
        for (const auto& [name, member] : value.items()) {
            changed[name] = WithWrongTypes(member);
        }
        return changed;
    }
    if (value.is_array()) {
        return nlohmann::json::object({{"0", value.empty() ? nlohmann::json() : WithWrongTypes(value.front())}});
    }
    if (value.is_string()) {
        return 7;
    }
    if (value.is_number()) {
        return "seven";
    }
    if (value.is_boolean()) {
        return nlohmann::json::array({value});
    }
    return nlohmann::json::object();
}

}  // namespace

Fault Misbehaviour::ParseFault(const std::string& name) {
    for (const auto& [known, fault] : FAULTS) {
        if (name == known) {
            return fault;
        }
    }
    throw engine::ArgumentError(
        fmt::format("'{}' is none of cut, garbage, wrong-types, huge, not-found, endless and gzip-bomb.", name));
}

std::string Spoiled(const std::string& body, Fault fault) {
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    switch (fault) {
        case Fault::None:
        case Fault::Cut:
        case Fault::NotFound:
        case Fault::Endless:
        case Fault::GzipBomb:
            return body;
        case Fault::Garbage:
            return Garbage();
        case Fault::WrongTypes:
            return parsed.is_discarded() ? Garbage() : WithWrongTypes(parsed).dump();
        case Fault::Huge:
            if (parsed.is_object()) {
                nlohmann::json padded = parsed;
                padded["padding"] = std::string(HUGE_BYTES, 'x');
                return padded.dump();
            }
            return body + std::string(HUGE_BYTES, ' ');
    }
    return body;
}

}  // namespace zemlin::backend
