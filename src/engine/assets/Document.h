#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Conversion.h"
#include "engine/runtime/Ref.h"

// What the baker and the loader agree on. A resource is a `BakedFile` that holds one document, and a bundle one that
// holds a map of them by name under "items". A document is a map:
//
// - entries: every object, as { type, owner, fields }. A scene object comes before its components, and they before its
//   children; assets come last, each after those that it refers to. `owner` is the index of the parent, or of a
//   component's object.
// - roots: the indices of what the resource is. Only a scene has other than one.
// - isScene: true for a scene.
// - needs: the resources that it refers to.
//
// In `fields` a reference is an entry's index, a resource's path, or "Resource#Child/Grandchild".

namespace engine {

/// Ends the resource's path in a reference to a part of a template.
inline constexpr char PART_SEPARATOR = '#';
/// Holds the assets that the baker made once for all who use them. They are nobody's to ask for.
inline constexpr std::string_view POOL_FOLDER = "_pool";

/// Reads a resource's document. Null if it is absent; throws if it is damaged.
Value ReadDocument(std::string_view resource);

/// For tools: has `ReadDocument` pass each document through `edit` from now on.
void SetDocumentEditor(void (*edit)(Value& document));

/// Whether a document is an asset of that type, or a template that is one or has one on its root.
bool DocumentYields(const Value& document, const std::type_info& wanted);

/// An asset or a scene object if it is of that type, or else the object's first component that is. Null if none.
Object* FacetOf(Object* object, const std::type_info& wanted);

/// Makes the inert objects of a document, in two steps, so that resources can refer to each other in circles. Unless
/// `Fill` succeeds, they are destroyed again.
class DocumentObjects : private ReferenceHook {
public:
    /// Makes every object, with its name and its place but no other field.
    explicit DocumentObjects(Value document);
    ~DocumentObjects() override;

    /// Loads whatever they refer to.
    void Fill();

    std::vector<Ref<Object>> Roots() const;
    /// The roots and the assets: what must be destroyed to be rid of it all.
    std::vector<Ref<Object>> Tops() const;

private:
    Object& Make(const Value& entry);
    void Discard();
    Object* Resolve(const Type& wanted, const Value& spelling) override;

    Value _document;
    std::vector<Ref<Object>> _objects;
    bool _isFilled = false;
    std::size_t _adoptedBefore = 0;  ///< The engine owns the assets below this index.
};

}  // namespace engine
