/*
 * Counts nested read and write batches on one context and puts off work that needs the whole
 * object graph until the outermost batch ends. During a batch the Register methods queue that
 * work. The end of a read resolves references through the ObjectStore, calls the hooks and then
 * releases the retained records; the end of a write checks that the keys written exist. A context
 * cannot read and write at the same time, so each Begin call throws while the other direction is
 * open.
 */
#include "storage/json/JsonContext.h"

#include "engine/runtime/text/Format.h"
#include "storage/json/JsonErrors.h"
#include "storage/json/JsonReflectionParser.h"

namespace zemlin {

namespace {

// Counts first and compares afterwards: going from 99 to 100 passes, going from 100 to 101 throws.
void Deepen(int& depth) {
    if (++depth > JsonContext::MaximumNestingDepth) {
        throw JsonSerializationException(
            Format("Nesting depth must be less than {0}", JsonContext::MaximumNestingDepth));
    }
}

}  // namespace

Shared<JsonContext> JsonContext::Duplicate() const {
    auto copy = MakeShared<JsonContext>();
    copy->CustomSerializers = CustomSerializers.Duplicate();
    copy->ObjectStore = ObjectStore.Duplicate();
    copy->TolerateBlindReferencesOnSerialize = TolerateBlindReferencesOnSerialize;
    return copy;
}

void JsonContext::BeginDeserialize() {
    if (_writeDepth > 0) {
        throw JsonSerializationException("Call to BeginDeserialize() while already doing a Serialization Batch Job.");
    }
    Deepen(_readDepth);
}

void JsonContext::EndDeserialize() {
    if (_readDepth == 0) {
        throw JsonSerializationException("Call to EndDeserialize() but not doing a Deserialization Batch Job.");
    }
    // The order matters: hooks expect their references in place, and retained records must outlive
    // the pending work that may point into them. The depth is already 0 here, so a read begun by a
    // hook counts as an outermost batch of its own.
    if (--_readDepth == 0) {
        ResolveReferences();
        InvokeSerializationEvents();
        _retained.clear();
    }
}

void JsonContext::BeginSerialize() {
    if (_readDepth > 0) {
        throw JsonSerializationException("Call to BeginSerialize() while already doing a Deserialization Batch Job.");
    }
    Deepen(_writeDepth);
}

void JsonContext::EndSerialize() {
    if (_writeDepth == 0) {
        throw JsonSerializationException("Call to EndSerialize() but not doing a Serialization Batch Job.");
    }
    // Left until the outermost end because an object may be stored after a reference to it has
    // been written.
    if (--_writeDepth == 0) {
        ValidateReferences();
    }
}

void JsonContext::RegisterSerializeByKeyReference(const JsonFieldInfo& field, std::string key) {
    if (!TolerateBlindReferencesOnSerialize) {
        _toValidate.push_front({field.ValueType, std::move(key)});
    }
}

void JsonContext::RegisterDeserializeByKeyReference(const Boxed& object, const JsonFieldInfo& field,
                                                    const Value& json) {
    // A null has nothing to resolve, so the field keeps the value it already has.
    if (!json.IsNull()) {
        _toResolve.push_front({object, field, json});
    }
}

JsonContext::UnknownKeys JsonContext::CollectUnknownReferences() const {
    UnknownKeys unknown;
    for (const DeserializeByKeyReferenceData& reference : _toResolve) {
        JsonReflectionParser::CollectReferenceUnknownKeys(reference.field.Field->ValueType(), reference.json, *this,
                                                          unknown);
    }
    return unknown;
}

// Only a JsonReferenceException counts as "not known yet"; any other error escapes. With A and C
// known but B not, the queue A, B, C shrinks to B.
void JsonContext::ResolveKnownReferences() {
    for (auto reference = _toResolve.begin(); reference != _toResolve.end();) {
        try {
            Resolve(*reference);
            // Erasing from a deque invalidates its iterators, so the walk must go on from the one
            // returned.
            reference = _toResolve.erase(reference);
        } catch (const JsonReferenceException&) {
            ++reference;
        }
    }
}

Boxed JsonContext::Deserialize(const Type& type, const Value& json) {
    // The context must itself be owned by a Shared, since shared_from_this throws for one that is
    // not.
    return JsonReflectionParser::Deserialize(type, json, Shared(shared_from_this()));
}

Value JsonContext::SerializeDescribed(TypedPointer value) {
    return JsonReflectionParser::Serialize(value, Shared(shared_from_this()));
}

void JsonContext::Resolve(const DeserializeByKeyReferenceData& reference) const {
    reference.field.SetValue(
        reference.obj, JsonReflectionParser::ReadReference(reference.field.Field->ValueType(), reference.json, *this));
}

// Unlike ResolveKnownReferences, this lets a missing key throw, which ends the batch before any
// hook is called.
void JsonContext::ResolveReferences() {
    for (; !_toResolve.empty(); _toResolve.pop_front()) {
        Resolve(_toResolve.front());
    }
}

void JsonContext::InvokeSerializationEvents() {
    while (!_toNotify.empty()) {
        const Boxed object = _toNotify.front();
        // Taken off before the call, because a hook may register more objects or end a batch that
        // drains this same queue. Objects are notified in the order in which they were registered.
        _toNotify.pop_front();
        object.As<IAfterDeserializeHook>()->AfterDeserialize();
    }
}

void JsonContext::ValidateReferences() {
    for (; !_toValidate.empty(); _toValidate.pop_front()) {
        const auto& [type, key] = _toValidate.front();
        // The tolerance is asked for again here, so turning it on in mid-batch also lets the keys
        // already queued pass.
        if (!TolerateBlindReferencesOnSerialize && !ObjectStore.HasObject(*type, key)) {
            throw JsonReferenceException(
                Format("Json references object {0} with key {1} which doesn't exist.", type->Name(), key));
        }
    }
}

}  // namespace zemlin
