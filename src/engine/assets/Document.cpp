/*
 * Turns a resource's document into objects and resolves the references between them. The
 * constructor makes every entry's object in order, and `Fill` then sets the fields, calling back
 * into `Resolve` for each reference. `_objects` runs parallel to the document's entries, so an
 * index in the document is an index there. Until `Fill` has finished, the destructor discards
 * whatever was made.
 */
#include "engine/assets/Document.h"

#include <fmt/core.h>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Console.h"
#include "engine/reflect/NativeTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

const Type& TypeOfEntry(const Value& entry) {
    const Type* type = Type::Find(entry["type"].AsText());
    if (!type) {
        throw FormatError(fmt::format("This program has no type {}.", entry["type"].AsText()));
    }
    return *type;
}

// While objects are still being made, `items` holds only the earlier ones, so an owner that is
// listed after its child or component is rejected here as well.
template <class T>
const T& ItemAt(const std::vector<T>& items, const Value& index) {
    if (index.AsUInt64() >= items.size()) {
        throw FormatError("An object is missing.");
    }
    return items[index.AsUInt64()];
}

// "Door#Frame/Hinge" loads "Door" and then looks for "Frame/Hinge" below its root. A spelling
// without the separator gives the resource itself.
Object* FindInResource(std::string_view spelling) {
    const std::size_t separator = spelling.find(PART_SEPARATOR);
    Object* root = Resources::Load(spelling.substr(0, separator), typeid(Object));
    if (separator == std::string_view::npos) {
        return root;
    }
    const auto tree = Ref<SceneObject>::Cast(root);
    const Ref<Transform> part = tree ? tree->Node().Find(spelling.substr(separator + 1)) : nullptr;
    return part ? &part->Owner() : nullptr;
}

void FillFields(const Object& object, const Value& entry, ReferenceHook& references) {
    FromValue(TypedPointer::ToObject(object), entry["fields"], &references);
}

}  // namespace

// Answers from the entries' types alone, without making an object, so a request for the wrong type
// costs little.
bool DocumentYields(const Value& document, const std::type_info& wanted) {
    if (document["isScene"] == true) {
        return false;
    }
    const ValueList& entries = document["entries"].AsList();
    const Value& root = ItemAt(document["roots"].AsList(), 0);
    const auto fits = [&](const Value& entry) { return native::DerivesFrom(TypeOfEntry(entry).Native(), wanted); };
    for (const Value& entry : entries) {
        // Children of the root pass the owner test too, but they are scene objects and fit only
        // where the root would.
        if (entry["owner"] == root && fits(entry)) {
            return true;
        }
    }
    return fits(ItemAt(entries, root));
}

// A component that does not fit gives null; its siblings are not searched.
Object* FacetOf(Object* object, const std::type_info& wanted) {
    if (!object || native::DerivesFrom(typeid(*object), wanted)) {
        return object;
    }
    if (const auto* owner = dynamic_cast<SceneObject*>(object)) {
        for (Component* component : owner->Components()) {
            if (native::DerivesFrom(typeid(*component), wanted)) {
                return component;
            }
        }
    }
    return nullptr;
}

DocumentObjects::DocumentObjects(Value document) : _document(std::move(document)) {
    try {
        for (const Value& entry : _document["entries"].AsList()) {
            _objects.emplace_back(Make(entry));
        }
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the cleanup has to
        // happen here.
        Discard();
        throw;
    }
}

DocumentObjects::~DocumentObjects() {
    if (!_isFilled) {
        Discard();
    }
}

Object& DocumentObjects::Make(const Value& entry) {
    const Type& type = TypeOfEntry(entry);
    const Ref<SceneObject> owner =
        entry["owner"].IsNull() ? nullptr : ItemAt(_objects, entry["owner"]).As<SceneObject>();
    if (type == TypeOf<SceneObject>()) {
        const std::string& name = entry["fields"]["name"].AsText();
        return owner ? owner->AddChild(name) : Scene::CreateTemplate(name);
    }
    if (type == TypeOf<Transform>()) {
        // A scene object already has its transform, so the entry stands for that one and none is
        // added.
        return owner->Node();
    }
    if (type.IsA(TypeOf<Component>())) {
        return *owner->Add(type);
    }
    if (!type.IsA(TypeOf<Asset>())) {
        throw FormatError(fmt::format("{} is neither a component nor an asset.", type.UniqueName()));
    }
    // Nobody owns the new asset until `Fill` has it adopted.
    return *type.CreateObject();
}

void DocumentObjects::Fill() {
    // Assets go first, so that a component's setter finds them ready.
    const ValueList& entries = _document["entries"].AsList();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // One pass is enough, since an asset comes after those in the document that it refers to.
        if (const auto asset = _objects[index].As<Asset>()) {
            FillFields(*asset, entries[index], *this);
            Asset::Adopt(*asset);
            // Moves on with each asset, so that `Discard` can tell them apart: if the asset at 6
            // throws while being filled, this is 6, and the one at 5 is already the engine's.
            _adoptedBefore = index + 1;
        }
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!_objects[index].As<Asset>()) {
            FillFields(*_objects[index], entries[index], *this);
        }
    }
    // Set last, so that an exception from any field leaves the destructor to clean up.
    _isFilled = true;
}

std::vector<Ref<Object>> DocumentObjects::Roots() const {
    std::vector<Ref<Object>> roots;
    for (const Value& index : _document["roots"].AsList()) {
        roots.push_back(ItemAt(_objects, index));
    }
    return roots;
}

std::vector<Ref<Object>> DocumentObjects::Tops() const {
    std::vector<Ref<Object>> tops;
    for (std::size_t index = 0; index < _objects.size(); ++index) {
        if (_document["entries"].AsList()[index]["owner"].IsNull()) {
            tops.push_back(_objects[index]);
        }
    }
    return tops;
}

// Assets not yet adopted are simply released, while adopted ones and scene objects have to be
// destroyed. Components are skipped, as they belong to their scene object.
void DocumentObjects::Discard() {
    for (std::size_t index = 0; index < _objects.size(); ++index) {
        const Ref<Object> object = _objects[index];
        if (object.As<Asset>() && index >= _adoptedBefore) {
            object->ReleaseHold();
        } else if (!object.As<Component>()) {
            DestroyNow(object);
        }
    }
}

// A number is an entry of this document, a text a resource's path. A path that leads to nothing is
// reported and answered with null rather than thrown, so the rest of the document is still filled.
Object* DocumentObjects::Resolve(const Type& wanted, const Value& spelling) {
    if (!spelling.IsText()) {
        return ItemAt(_objects, spelling).Get();
    }
    Object* found = FacetOf(FindInResource(spelling.AsText()), wanted.Native());
    if (!found) {
        Console::Error(fmt::format("There is no {} '{}' to refer to.", wanted.UniqueName(), spelling.AsText()));
    }
    return found;
}

}  // namespace engine
