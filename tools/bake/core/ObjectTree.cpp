/*
 * Flattens nested object descriptions into one sequence of nodes and finds nodes in it by id or by
 * path. Add gives each object its entry, then its components, then each child with its whole
 * subtree, so a node's index is its place in that order. The nodes point at each other and the id
 * map points at them, which works because a deque never moves its elements when it grows at the
 * end. Find searches level by level through FindShallowest, which leaves the matching of names to
 * EndsPath.
 */
#include "bake/core/ObjectTree.h"

#include <fmt/core.h>

#include "engine/platform/Paths.h"
#include "engine/reflect/Conversion.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

using Node = ObjectTree::Node;

// Matches from the last name backwards: for "Gate/Bar" the object must be named Bar and its owner
// Gate. The owners may lie outside the part of the tree being searched.
bool EndsPath(const Node& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.Name() == path;
    }
    return object.Name() == path.substr(slash + 1) && object.owner && EndsPath(*object.owner, path.substr(0, slash));
}

/// The shallowest match among these objects and those below them. Null if there is none.
const Node* FindShallowest(std::vector<const Node*> level, std::string_view path) {
    const Node* found = nullptr;
    while (!found && !level.empty()) {
        std::vector<const Node*> below;
        for (const Node* object : level) {
            // The exchange runs only on a match and answers the previous one, so a second match on
            // the same level throws. The level is therefore finished even after a match, and
            // deeper ones are not visited.
            if (EndsPath(*object, path) && std::exchange(found, object)) {
                throw FormatError(fmt::format("'{}' could be {} or another as near.", path, object->Place()));
            }
            below.insert(below.end(), object->children.begin(), object->children.end());
        }
        level = std::move(below);
    }
    return found;
}

}  // namespace

std::string Node::Place() const {
    // A node without components counts as a component here, so it must have an owner.
    if (!IsObject()) {
        return fmt::format("{}: {}", owner->Place(), type);
    }
    return owner ? Paths::Combine(owner->Place(), Name()) : Name();
}

Node& ObjectTree::AddNode(std::string type, Value fields, const Value& id, const Node* owner) {
    Node& node = _nodes.emplace_back(Node{static_cast<int>(_nodes.size()), std::move(type), std::move(fields), owner});
    // If an id occurs twice, the first node keeps it.
    _byId.try_emplace(id.AsInt64(), &node);
    return node;
}

Node& ObjectTree::Add(const Value& description, const Node* parent) {
    Node& object = AddNode("SceneObject", description["fields"], description[OBJECT_KEY], parent);
    for (const Value& component : description["components"].AsList()) {
        object.components.push_back(&AddNode(component[TYPE_KEY].AsText(), component, component[ID_KEY], &object));
    }
    for (const Value& child : description["children"].AsList()) {
        object.children.push_back(&Add(child, &object));
    }
    return object;
}

const Node& ObjectTree::WithId(const Value& id) const {
    const auto found = _byId.find(id.AsInt64());
    if (found == _byId.end()) {
        throw FormatError("The object or component is not part of this resource.");
    }
    return *found->second;
}

const Node& ObjectTree::Find(const Node& from, std::string_view path) const {
    if (path == ".") {
        return from;
    }
    if (path == ".." && from.owner) {
        return *from.owner;
    }
    // Each round takes in the whole subtree of the next owner, so a match below `from` wins over a
    // sibling. A tie throws at once instead of widening the search.
    for (const Node* scope = &from; scope; scope = scope->owner) {
        if (const Node* found = FindShallowest({scope}, path)) {
            return *found;
        }
    }
    // Reached when the tree that holds `from` has no match; now all roots form the first level
    // together.
    if (const Node* found = FindShallowest(_roots, path)) {
        return *found;
    }
    throw FormatError(fmt::format("There is no object '{}'.", path));
}

}  // namespace bake
