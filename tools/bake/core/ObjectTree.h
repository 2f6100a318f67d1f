#pragma once

#include <deque>
#include <unordered_map>

#include "bake/Job.h"

namespace bake {

/// The objects and components of a template or a scene, in the order of a document's entries. An object's description
/// is { "$object": id, fields, components, children }, and a component's is its fields with "$type" and "$id".
class ObjectTree {
public:
    static constexpr std::string_view OBJECT_KEY = "$object";
    static constexpr std::string_view ID_KEY = "$id";

    struct Node {
        int index = 0;
        std::string type;
        Value fields;
        const Node* owner = nullptr;  ///< An object's parent, or a component's object.
        std::vector<const Node*> components;
        std::vector<const Node*> children;

        const std::string& Name() const { return fields["name"].AsText(); }
        bool IsObject() const { return !components.empty(); }
        const Node& Object() const { return IsObject() ? *this : *owner; }
        /// "Gate/Bar", or "Gate/Bar: Hinge" for a component.
        std::string Place() const;
    };

    void AddRoot(const Value& description) { _roots.push_back(&Add(description, nullptr)); }

    const std::deque<Node>& Nodes() const { return _nodes; }
    const std::vector<const Node*>& Roots() const { return _roots; }

    /// Throws if it is not in the tree.
    const Node& WithId(const Value& id) const;
    /// The object whose path ends so, nearest to `from`: among it and those below it, or else below its parent, and so
    /// on. "." is `from` and ".." its parent. Throws if there is none, or more than one as near.
    const Node& Find(const Node& from, std::string_view path) const;

private:
    Node& Add(const Value& description, const Node* parent);
    Node& AddNode(std::string type, Value fields, const Value& id, const Node* owner);

    std::deque<Node> _nodes;
    std::vector<const Node*> _roots;
    std::unordered_map<std::int64_t, const Node*> _byId;
};

}  // namespace bake
