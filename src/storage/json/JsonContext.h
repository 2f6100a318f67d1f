#pragma once

#include <deque>
#include <set>

#include "engine/runtime/Delegate.h"
#include "storage/json/JsonClassInfo.h"
#include "storage/json/JsonCustomSerializer.h"
#include "storage/json/JsonObjectStore.h"

namespace zemlin {

/// For a class that has set-up left to do once a whole batch is read and its references are in place.
class IAfterDeserializeHook {
public:
    virtual ~IAfterDeserializeHook() = default;
    virtual void AfterDeserialize() = 0;
};

struct SubtreeFileReference {
    std::string Filename;
    Boxed SubObject;  ///< What holds the field.
    JsonFieldInfo Field;
};

/// The options and the pending work of one read or write. Batches nest, and whatever needs the whole graph of objects
/// is done when the outermost one ends.
///
/// That work finds an object by its address. So a record in a list, a map or an optional must be `Shared` if it has a
/// key, a field stored by key or in a file, or a hook.
class JsonContext : public std::enable_shared_from_this<JsonContext> {
public:
    using UnknownKeys = std::map<const Type*, std::set<std::string>>;

    static constexpr int MaximumNestingDepth = 100;

    /// A `Shared<JsonContext>` field is given the context that constructs its object.
    static void Describe(TypeBuilder<JsonContext>&) {}

    static Shared<JsonContext> OrFresh(const Shared<JsonContext>& context) {
        return context ? context : MakeShared<JsonContext>();
    }

    /// With the serializers, the keyed objects and the tolerance of blind references, but nothing else.
    Shared<JsonContext> Duplicate() const;

    // One batch each.
    template <class T>
    T Deserialize(const Value& json) {
        return std::move(*Deserialize(TypeOf<T>(), json).template As<T>());
    }
    template <class T>
    Value Serialize(const T& value) {
        return SerializeDescribed(TypedPointer::To(value));
    }

    void BeginDeserialize();
    void EndDeserialize();
    void BeginSerialize();
    void EndSerialize();

    void RegisterSerializeByKeyReference(const JsonFieldInfo& field, std::string key);
    void RegisterDeserializeByKeyReference(const Boxed& object, const JsonFieldInfo& field, const Value& json);
    void RegisterSerializationCallBack(const Boxed& object) { _toNotify.push_back(object); }
    /// Keeps what pending work may point into, until the read ends.
    void Retain(const Boxed& record) { _retained.push_back(record); }

    /// The keys that pending references need and the store lacks.
    UnknownKeys CollectUnknownReferences() const;
    /// Resolves those that it can, and keeps the others.
    void ResolveKnownReferences();

    JsonObjectStore ObjectStore;
    JsonCustomSerializerCollection CustomSerializers;
    bool TolerateBlindReferencesOnSerialize = false;
    bool RemoveWhitespace = false;
    bool IncludeStatics = false;
    Delegate<bool(const JsonFieldInfo&)> ShouldFilterField;  ///< True skips the field.
    std::deque<SubtreeFileReference> JsonFileReferences;

private:
    struct DeserializeByKeyReferenceData {
        Boxed obj;
        JsonFieldInfo field;
        Value json;
    };

    struct SerializeByKeyReferenceData {
        const Type* type;
        std::string json;  ///< The key that was written.
    };

    Boxed Deserialize(const Type& type, const Value& json);
    Value SerializeDescribed(TypedPointer value);
    void Resolve(const DeserializeByKeyReferenceData& reference) const;
    void ResolveReferences();
    void InvokeSerializationEvents();
    void ValidateReferences();

    int _readDepth = 0;
    int _writeDepth = 0;
    std::deque<DeserializeByKeyReferenceData> _toResolve;  ///< Newest first, like `_toValidate`.
    std::deque<SerializeByKeyReferenceData> _toValidate;
    std::deque<Boxed> _toNotify;
    std::vector<Boxed> _retained;
};

}  // namespace zemlin
