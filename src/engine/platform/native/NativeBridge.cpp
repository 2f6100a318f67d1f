/*
 * Connects the game's native calls to the classes that stand in for the native side. Calls,
 * constructions and field writes made through `NativeObject` all end in `Answer`, which raises the
 * event, then tries a script, then the entries of the class record. Replies go the other way:
 * `Post` queues them under a lock, and `DeliverMessages` hands them to scene objects. All of it
 * shares one `BridgeState`.
 */
#include "engine/platform/native/NativeBridge.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/core.h>

#include "engine/platform/native/NativeClassRecord.h"
#include "engine/platform/native/NativeObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Kind = NativeCall::Kind;

struct Message {
    std::string objectName;
    std::string handler;
    std::string text;
};

// The mutex guards `messages` alone. The other members are read and written without a lock, which
// is why only `Post` may come from other threads.
struct BridgeState {
    // `std::less<>` allows a lookup by `std::string_view` without building a string.
    std::map<std::string, std::shared_ptr<const NativeClassRecord>, std::less<>> classes;
    std::map<std::pair<std::string, std::string>, NativeBridge::Script> scripts;  ///< By class and method.
    Event<const NativeCall&> onCall;

    std::mutex messagesMutex;
    std::vector<Message> messages;
};

constinit FirstUse<BridgeState> state;

// The caller gets its own share of the record, which therefore outlives a new declaration of the
// same name in the middle of a call.
std::shared_ptr<const NativeClassRecord> RequireClass(std::string_view name) {
    const auto found = state->classes.find(name);
    if (found == state->classes.end()) {
        throw NativeError(fmt::format("The native side has no class '{}'.", name));
    }
    return found->second;
}

std::string DescribeMember(const NativeCall& call) {
    if (call.kind == Kind::FieldWrite) {
        return fmt::format("field '{}'", call.member);
    }
    const std::string what = call.kind == Kind::Constructor    ? "constructor"
                             : call.kind == Kind::StaticMethod ? fmt::format("static method '{}'", call.member)
                                                               : fmt::format("method '{}'", call.member);
    return fmt::format("{} with {} arguments", what, call.arguments.size());
}

Value Answer(const NativeClassRecord& nativeClass, std::shared_ptr<void>& self, Kind kind, std::string_view member,
             const ValueList& arguments) {
    const NativeCall call{kind, nativeClass.name, std::string(member), arguments};
    state->onCall.Raise(call);

    // Scripts are found by class and member name alone, so one script answers every overload,
    // whatever the number of arguments. It may also name a method that the class never declared,
    // though the class itself must exist.
    const auto script = state->scripts.find({call.className, call.member});
    if (script != state->scripts.end() && script->second) {
        return script->second(arguments);
    }
    // Kind, name and argument count must all match; argument types play no part. Of two entries
    // that agree in all three, the one declared first wins.
    const auto entry = std::ranges::find_if(nativeClass.entries, [&](const NativeClassRecord::Entry& candidate) {
        return candidate.kind == kind && candidate.name == member && candidate.argumentCount == arguments.size();
    });
    if (entry == nativeClass.entries.end()) {
        throw NativeError(fmt::format("The native class '{}' has no {}.", nativeClass.name, DescribeMember(call)));
    }
    return entry->body(self, arguments);
}

// Takes the whole queue and lets go of the lock before anything is delivered. A handler can
// therefore call `Post` without a deadlock, and its message waits for the next delivery.
std::vector<Message> TakeMessages() {
    const std::lock_guard lock(state->messagesMutex);
    return std::exchange(state->messages, {});
}

}  // namespace

NativeClassRecord& NativeClassRecord::Declare(std::string name) {
    const auto record = std::make_shared<NativeClassRecord>();
    record->name = name;
    // The map sees the record as const, but it is the same record that the returned reference goes
    // on filling.
    state->classes[std::move(name)] = record;
    return *record;
}

Value NativeObject::CallStatic(std::string_view className, std::string_view method, const ValueList& arguments) {
    std::shared_ptr<void> none;
    return Answer(*RequireClass(className), none, Kind::StaticMethod, method, arguments);
}

NativeObject::NativeObject(std::string_view className, const ValueList& arguments) : _class(RequireClass(className)) {
    // The constructor's entry stores the new instance through the reference to `_instance`.
    Answer(*_class, _instance, Kind::Constructor, "", arguments);
}

Value NativeObject::Call(std::string_view method, const ValueList& arguments) const {
    // This copy keeps the instance alive during the call, even if the method makes the game drop
    // or reassign this handle.
    std::shared_ptr<void> self = _instance;
    return Answer(Class(), self, Kind::Method, method, arguments);
}

void NativeObject::SetField(std::string_view field, const Value& value) const {
    std::shared_ptr<void> self = _instance;
    Answer(Class(), self, Kind::FieldWrite, field, ValueList(1, value));
}

const NativeClassRecord& NativeObject::Class() const {
    // Tested before `_class` is dereferenced, since a default-constructed handle has neither.
    if (!_instance) {
        throw MissingObjectError("The native object has not been created.");
    }
    return *_class;
}

void NativeBridge::Post(std::string objectName, std::string handler, std::string text) {
    const std::lock_guard lock(state->messagesMutex);
    state->messages.push_back({std::move(objectName), std::move(handler), std::move(text)});
}

void NativeBridge::DeliverMessages() {
    for (Message& message : TakeMessages()) {
        // A message whose receiver can't be found is dropped.
        if (const auto receiver = Scene::Find(message.objectName)) {
            receiver->Send(message.handler, TypedPointer::To(message.text));
        }
    }
}

Event<const NativeCall&>& NativeBridge::OnCall() {
    return state->onCall;
}

void NativeBridge::SetScript(std::string_view className, std::string_view method, Script script) {
    // A null script stays in the map, and `Answer` passes over it.
    state->scripts[{std::string(className), std::string(method)}] = std::move(script);
}

}  // namespace engine
