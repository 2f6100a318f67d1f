/*
 * Keeps completion handlers of any type in one shared map, under integer tickets, until a native
 * answer brings a ticket back. Storing, taking and removing each hold the store's mutex, so a
 * handler is handed out at most once even if two threads present the same ticket.
 */
#include "net/device/PluginUtil.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Format.h"

namespace zemlin {

namespace {

struct Handler {
    ObjectHandle context;
    std::any handler;
};

struct HandlerStore {
    std::mutex mutex;
    std::map<int, Handler> byTicket;
};

// Starts at 1 because 0 is `NO_TICKET`. It is atomic since `GetNextTicket` can also be called
// without the store's lock.
constinit std::atomic<int> nextTicket = 1;
constinit FirstUse<HandlerStore> sharedHandlerStore;

}  // namespace

int PluginUtil::GetNextTicket() {
    return nextTicket++;
}

int PluginUtil::Store(std::any handler, const Object* context) {
    const std::lock_guard lock(sharedHandlerStore->mutex);
    const int ticket = GetNextTicket();
    sharedHandlerStore->byTicket[ticket] = {context ? context->Handle() : ObjectHandle(), std::move(handler)};
    return ticket;
}

std::any PluginUtil::Take(int ticket) {
    const std::lock_guard lock(sharedHandlerStore->mutex);
    // Finds and removes the entry in one step. An unknown or already used ticket gives an empty
    // `std::any`, which `CheckOutHandler` turns into a null handler.
    auto entry = sharedHandlerStore->byTicket.extract(ticket);
    return entry ? std::move(entry.mapped().handler) : std::any();
}

std::vector<int> PluginUtil::RemoveHandlers(const Object* context) {
    const std::lock_guard lock(sharedHandlerStore->mutex);
    std::vector<int> tickets;
    for (const auto& [ticket, stored] : sharedHandlerStore->byTicket) {
        if (context && stored.context == context->Handle()) {
            tickets.push_back(ticket);
        }
    }
    // Erasing waits until the walk above is over, because erasing the current entry would
    // invalidate the loop's iterator.
    for (const int ticket : tickets) {
        sharedHandlerStore->byTicket.erase(ticket);
    }
    return tickets;
}

void PluginUtil::RemoveAllHandlers() {
    const std::lock_guard lock(sharedHandlerStore->mutex);
    sharedHandlerStore->byTicket.clear();
}

std::string PluginUtil::UnusedName(const std::string& typeName) {
    std::string name = typeName;
    for (int number = 1; Scene::Find(name); ++number) {
        name = Format("{0}{1:00}", typeName, number);
    }
    return name;
}

}  // namespace zemlin
