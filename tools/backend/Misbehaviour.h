#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace zemlin::backend {

/// Ways to serve badly on purpose, to show that a game plays on against a server that is slow, cuts its answers off or
/// answers garbage.
struct Misbehaviour {
    enum class Fault {
        None,
        Cut,         ///< States the whole length, sends half the body and closes the connection.
        Garbage,     ///< A body that is no JSON at all.
        WrongTypes,  ///< The real answer with every value changed to another type: texts to numbers and so on.
        Huge,        ///< The real answer with a field of `HUGE_BYTES` added.
        NotFound,    ///< The real answer's body under 404 Not Found, as if its route were gone.
        Endless,     ///< A chunked body that never ends, for as long as the client reads.
        GzipBomb,    ///< `GZIP_BOMB_BYTES` of zeros, gzip-encoded into less than a megabyte.
    };

    /// "cut", "garbage", "wrong-types", "huge", "not-found", "endless" or "gzip-bomb". Throws `ArgumentError` for
    /// anything else.
    static Fault ParseFault(const std::string& name);

    double delaySeconds = 0;  ///< Before each answer. From the game's time-out of 30 s on, every request fails.
    Fault fault = Fault::None;
    /// When not empty, only requests whose host and path, run together, hold one of these are served badly.
    std::vector<std::string> only;

    bool Spoils(const std::string& hostAndPath) const {
        return only.empty() || std::ranges::any_of(only, [&](const std::string& text) {
                   return hostAndPath.find(text) != std::string::npos;
               });
    }
};

/// About as much as a phone would take to hold without trouble, and far more than any real answer.
constexpr std::size_t HUGE_BYTES = 48u << 20;
/// Inflated. Twice what a client that bounds no answer more tightly than by a quarter of a gigabyte would take.
constexpr std::size_t GZIP_BOMB_BYTES = std::size_t{512} << 20;

/// A real answer's body as a fault other than `Cut` spoils it.
std::string Spoiled(const std::string& body, Misbehaviour::Fault fault);

}  // namespace zemlin::backend
