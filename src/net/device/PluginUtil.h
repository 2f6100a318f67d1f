#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct PluginException : engine::Error {
    explicit PluginException(const std::string& message = {}) : engine::Error(message) {}
};

/// Native plug-ins answer with nothing but text. So a bridge checks its completion handler in here, sends the ticket
/// along with its call, and checks the handler out when the ticket comes back. Any thread may use the tickets.
class PluginUtil {
public:
    /// Stands for no handler.
    static constexpr int NO_TICKET = 0;

    static int GetNextTicket();

    /// The context, which may be null, says whose handler it is.
    template <class Signature>
    static int CheckInHandler(const Delegate<Signature>& handler, const Object* context) {
        return handler ? Store(handler, context) : NO_TICKET;
    }

    /// Null unless a `Function`, the type of delegate that was checked in, waits under that ticket.
    template <class Function>
    static Function CheckOutHandler(int ticket) {
        const std::any stored = Take(ticket);
        const auto* handler = std::any_cast<Function>(&stored);
        return handler ? *handler : Function();
    }

    /// Answers their tickets. A null context has no handlers.
    static std::vector<int> RemoveHandlers(const Object* context);
    static void RemoveAllHandlers();

    /// A component on a new scene object, whose name is the address for native messages. Without a name it gets its
    /// type's, numbered if that is taken. Main thread only.
    template <std::derived_from<Component> T>
    static Ref<T> CreateBridgeObject(std::string name = {}) {
        return Scene::Create(name.empty() ? UnusedName(TypeOf<T>().Name()) : std::move(name)).template Add<T>();
    }

private:
    static int Store(std::any handler, const Object* context);
    static std::any Take(int ticket);
    static std::string UnusedName(const std::string& typeName);
};

}  // namespace zemlin
