#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

namespace zemlin {

/// Keeps things under integer tickets, which can travel through a native call and come back in its reply. Usable from
/// any thread.
class Depository {
public:
    /// The context says whose it is. An empty deposit is not stored, and gets ticket 0.
    static int CheckIn(std::any deposit, std::string context);
    /// A delegate, a `Ref` or a `Shared` that tests false is empty too.
    template <class T>
        requires std::is_class_v<T> && std::is_constructible_v<bool, T>
    static int CheckIn(T deposit, std::string context) {
        return deposit ? CheckIn(std::any(std::move(deposit)), std::move(context)) : 0;
    }

    /// Empty for a ticket that is not in the store.
    static std::any CheckOut(int ticket);

    /// None also if it is something else; it is removed all the same.
    template <class T>
    static std::optional<T> CheckOut(int ticket) {
        std::any deposit = CheckOut(ticket);
        T* typed = std::any_cast<T>(&deposit);
        return typed ? std::optional(std::move(*typed)) : std::nullopt;
    }

    /// Answers what was removed, by ticket.
    static std::map<int, std::any> RemoveByContext(const std::string& context);
    static void RemoveAll();
};

}  // namespace zemlin
