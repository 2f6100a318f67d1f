/*
 * Stores values in one process-wide map under tickets counted upwards, and gives each value back
 * once. Every operation takes the same mutex for its whole run, so a ticket is either fully in the
 * store or gone. The context string kept with a value plays no part in a lookup by ticket and
 * serves only to withdraw a group at once.
 */
#include "foundation/threads/Depository.h"

#include <mutex>

#include "engine/runtime/FirstUse.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

namespace {

struct Deposit {
    std::string context;
    std::any deposit;
};

struct Store {
    std::mutex mutex;
    // Starts at 1, which leaves 0 free to mean that nothing was stored.
    int nextTicket = 1;
    std::map<int, Deposit> deposits;
};

constinit FirstUse<Store> store;

}  // namespace

int Depository::CheckIn(std::any deposit, std::string context) {
    if (!deposit.has_value()) {
        return 0;
    }
    const std::lock_guard lock(store->mutex);
    store->deposits[store->nextTicket] = {std::move(context), std::move(deposit)};
    return store->nextTicket++;
}

std::any Depository::CheckOut(int ticket) {
    const std::lock_guard lock(store->mutex);
    // Finding and removing are one step, so a second call with the same ticket gets an empty
    // result.
    const auto entry = store->deposits.extract(ticket);
    return entry ? std::move(entry.mapped().deposit) : std::any();
}

std::map<int, std::any> Depository::RemoveByContext(const std::string& context) {
    const std::lock_guard lock(store->mutex);
    std::map<int, std::any> removed;
    for (auto& [ticket, entry] : store->deposits) {
        if (entry.context == context) {
            removed[ticket] = std::move(entry.deposit);
        }
    }
    // Erased in a second pass, because erasing inside the loop above would invalidate its
    // iterator.
    std::erase_if(store->deposits, [&](const auto& entry) { return removed.contains(entry.first); });
    return removed;
}

void Depository::RemoveAll() {
    std::map<int, Deposit> removed;  // Destroyed after the lock is released.
    const std::lock_guard lock(store->mutex);
    removed.swap(store->deposits);
}

}  // namespace zemlin
