/*
 * Turns a description into a baked document: a flat list of entries that refer to each other by
 * index. Objects and components are first gathered in a tree, which fixes their indexes. Then the
 * fields of each are checked against the type descriptions, recursively, and the assets found
 * inside are appended as further entries or moved to the pool. References to other resources are
 * only recorded with the job, for they may not be baked yet. The end of the file reads such
 * documents back, to find the types at a path.
 */
#include "bake/core/DocumentWriter.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "bake/Extension.h"
#include "bake/core/Leaves.h"
#include "bake/core/ObjectTree.h"
#include "engine/assets/Document.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"

namespace bake {

namespace {

using Node = ObjectTree::Node;

constexpr std::string_view SCENE_KEY = "$scene";  ///< Holds its roots.
constexpr std::string_view DIRECT_KEY = "$ref";   ///< Holds the id of an object or a component.
constexpr std::string_view SEARCH_KEY = "$path";  ///< Holds what `ObjectTree::Find` takes; "$type" picks a component.
constexpr std::string_view CALL_KEY = "$call";    ///< Holds a reference, beside "handler" and "argument".
constexpr std::string_view ITEMS_KEY = "items";

template <class... Arguments>
[[noreturn]] void Refuse(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw FormatError(fmt::format(format, std::forward<Arguments>(arguments)...));
}

// An entry that is explicitly null counts as left out.
bool Has(const Value& description, std::string_view key) {
    return !description[key].IsNull();
}

bool IsEmptyList(const Value& value) {
    return value.IsList() && value.AsList().empty();
}

bool IsNumberKind(std::string_view kind) {
    return kind == "Bool" || kind == "Enum" || kind == "Float" || kind == "Double" || kind.starts_with("Int") ||
           kind.starts_with("UInt");
}

// Each record's name must be unique, and each link must lead to one of the names. If "a" links to
// "c" and the records are "a" and "b", this refuses. Links may point forwards, so all names are
// gathered first.
void CheckLinks(const ValueList& records, const std::string& links, const std::string& target) {
    // A missing name counts as the empty one, so two nameless records already clash.
    const auto textOf = [](const Value& value) { return value.IsText() ? value.AsText() : std::string(); };
    std::set<std::string> names;
    for (const Value& record : records) {
        if (!names.insert(textOf(record["name"])).second) {
            Refuse("Two are called '{}'.", textOf(record["name"]));
        }
    }
    for (const Value& record : records) {
        for (const Value& link : Has(record, links) ? record[links].AsList() : ValueList()) {
            if (!names.contains(textOf(link[target]))) {
                Refuse("'{}' leads to '{}', and none is called so.", textOf(record["name"]), textOf(link[target]));
            }
        }
    }
}

// Writes one document and is then spent, since Write moves its entries out. The checking methods
// answer the value as it is to be stored, and throw at the first mistake. Calls of _job.At around
// them add the place to the message.
class DocumentWriter {
public:
    DocumentWriter(TrackedJob& job, Recipes recipes) : _job(job), _recipes(recipes) {}

    Value Write(const std::string& name, const Value& description) {
        const bool isScene = Has(description, SCENE_KEY);
        ValueList roots;
        if (isScene || Has(description, ObjectTree::OBJECT_KEY)) {
            roots = WriteTrees(name, isScene ? description[SCENE_KEY].AsList() : ValueList{description});
        } else if (Has(description, TYPE_KEY) || Has(description, RECIPE_KEY)) {
            // The recipe runs first, because only its result has the type that AddAsset needs.
            roots.push_back(_job.At(name, [&] { return AddAsset(Concrete(description), name); }));
        } else {
            Refuse("'{}' is no object, scene or asset.", name);
        }
        return ValueMap{{"entries", std::move(_entries)},
                        {"roots", roots},
                        {"isScene", isScene},
                        {"needs", ValueList(_needs.begin(), _needs.end())}};
    }

private:
    ValueList WriteTrees(const std::string& name, const ValueList& descriptions) {
        for (const Value& description : descriptions) {
            // A root that content leaves nameless takes the document's name before it joins the
            // tree.
            if (Value fields = description["fields"]; !Has(fields, "name")) {
                fields.AsMap().Set("name", name);
            }
            _tree.AddRoot(description);
        }
        // All nodes get their slots before any is checked, so assets that turn up in the fields
        // are appended behind them and the nodes' indexes stay true.
        _entries.resize(_tree.Nodes().size());
        for (const Node& node : _tree.Nodes()) {
            // Searches by "$path" start from this object, so it has to be set before the fields
            // are checked.
            _holder = &node.Object();
            const Value entry = _job.At(node.Place(), [&] { return EntryOf(node); });
            // Stored only now, because EntryOf may append assets to _entries and thereby move its
            // storage.
            _entries[node.index] = entry;
        }
        ValueList roots;
        for (const Node* root : _tree.Roots()) {
            roots.push_back(root->index);
        }
        return roots;
    }

    Value EntryOf(const Node& node) {
        // Objects and their Transform are exempt, all other components must be creatable by name.
        if (!node.IsObject() && node.type != "Transform") {
            RequireCreatable(node.type, "Component");
        }
        return ValueMap{{"type", node.type},
                        {"owner", node.owner ? Value(node.owner->index) : Value()},
                        {"fields", CheckRecord(node.type, node.fields)}};
    }

    void RequireCreatable(const std::string& type, std::string_view base) {
        if (!_job.IsA(type, base)) {
            Refuse("{} is no {}.", type, base);
        }
        if (_job.TypeNamed(type)["creatable"] != true) {
            Refuse("{} cannot be made by name. Is it abstract, or without ENGINE_REGISTER?", type);
        }
    }

    Value Concrete(const Value& asset) { return Has(asset, RECIPE_KEY) ? _job.Make(asset) : asset; }

    /// Answers its index.
    int AddAsset(const Value& description, const std::string& defaultName) {
        const std::string& type = description[TYPE_KEY].AsText();
        RequireCreatable(type, "Asset");
        // Assets within the fields are appended during this call, so this one's index is known
        // only after its own push. With three nodes (0 to 2), a nested asset becomes 3 and the one
        // that holds it 4.
        Value fields = CheckRecord(type, description);
        // An empty name counts as none. Embedded assets come with an empty default and keep what
        // they have.
        if (!defaultName.empty() && (!Has(fields, "name") || fields["name"] == "")) {
            fields.AsMap().Set("name", defaultName);
        }
        _entries.push_back(ValueMap{{"type", type}, {"fields", fields}});
        return static_cast<int>(_entries.size()) - 1;
    }

    // Chooses the check by the type's kind. A type without an "element" is a leaf. The others wrap
    // one, and their content comes back here with the element's type.
    Value Check(const std::string& typeName, const Value& value) {
        const Value& type = _job.TypeNamed(typeName);
        const std::string& kind = type["kind"].AsText();
        if (kind == "Record") {
            return CheckRecord(typeName, value);
        }
        if (!Has(type, "element")) {
            return CheckLeaf(typeName, type, value);
        }
        const std::string& element = type["element"].AsText();
        // Content can therefore write false to leave such a field unset. Where the element is a
        // Bool, false may be meant as a value and goes on to the checks below.
        if (value.IsNull() || (value == false && element != "Bool")) {
            return {};  // A Lua table cannot hold nil.
        }
        if (kind == "Reference") {
            return CheckReference(element, value);
        }
        if (kind == "Optional") {
            return Check(element, value);
        }
        if (kind == "Shared") {
            return CheckShared(element, value);
        }
        return kind == "Map" ? CheckMap(type["key"].AsText(), element, value) : CheckList(element, value);
    }

    Value CheckList(const std::string& element, const Value& list) {
        ValueList checked;
        for (const Value& item : list.AsList()) {
            // The count so far plus one gives Lua's numbering, so a mistake in the first item is
            // reported at [1].
            checked.push_back(_job.At(fmt::format("[{}]", checked.size() + 1), [&] { return Check(element, item); }));
        }
        return checked;
    }

    /// Lua's keys have no order, so a list of { key, value } pairs will do too. With integer keys, a list counts
    /// from 1.
    Value CheckMap(const std::string& keyType, const std::string& element, const Value& given) {
        const std::string& keyKind = _job.TypeNamed(keyType)["kind"].AsText();
        const bool hasIntegerKeys = keyKind != "Text" && keyKind != "Enum";
        ValueMap checked;
        const auto add = [&](const std::string& key, const Value& item) {
            _job.At(fmt::format("[{}]", key), [&] {
                // The check only has to accept the key; its answer is dropped, as the map keeps
                // its keys as text.
                Check(keyType, hasIntegerKeys ? Value(std::stoll(key)) : Value(key));
                return checked.Add(key, Check(element, item));
            });
        };
        if (given.IsMap()) {
            for (const auto& [key, item] : given.AsMap()) {
                add(key, item);
            }
            return checked;
        }
        for (const Value& item : given.AsList()) {
            if (hasIntegerKeys) {
                // Each call adds one entry, so the count gives the next key: the list { x, y }
                // becomes "1" = x and "2" = y.
                add(std::to_string(checked.Count() + 1), item);
            } else if (item.AsList().size() == 2) {
                add(item.AsList()[0].AsText(), item.AsList()[1]);
            } else {
                Refuse("A map is a table with keys, or a list of pairs.");
            }
        }
        return checked;
    }

    // A value may name a type derived from the declared one with "$type". Without that, it is
    // checked as the declared type.
    Value CheckShared(const std::string& declared, const Value& value) {
        if (!Has(value, TYPE_KEY)) {
            return Check(declared, value);
        }
        RequireCreatable(value[TYPE_KEY].AsText(), declared);
        Value record = CheckRecord(value[TYPE_KEY].AsText(), value);
        // CheckRecord drops this key, but here it is the only sign of which type was chosen.
        record.AsMap().Set(TYPE_KEY, value[TYPE_KEY]);
        return record;
    }

    Value CheckRecord(const std::string& typeName, const Value& given) {
        const Value& type = _job.TypeNamed(typeName);
        // Shorthand is expanded before the tests below, which look at the form of the value.
        const Value value = ExpandShorthand(typeName, given);
        // Lua's empty table arrives as a list, and here means that no member was given.
        if (IsEmptyList(value)) {
            return ValueMap();
        }
        if (value.IsList() && Has(type["marks"], "Positional")) {
            return CheckByPosition(typeName, type["members"].AsMap(), value.AsList());
        }
        if (Has(value, CALL_KEY) && typeName == "BoundHandler") {
            return CheckCall(value);
        }
        if (!value.IsMap() || (Has(value, TYPE_KEY) && value[TYPE_KEY] != typeName)) {
            Refuse("A {} is wanted here.", typeName);
        }
        ValueMap checked;
        for (const auto& [name, entry] : value.AsMap()) {
            // These two keys describe the record itself and would be refused as unknown members.
            if (name != TYPE_KEY && name != ObjectTree::ID_KEY) {
                checked.Add(name, CheckMember(typeName, type["members"][name], name, value));
            }
        }
        // Looks at the type's members instead of the given ones, since a list that was left out
        // never passes through the loop above.
        RefuseEmptyLists(typeName, type["members"], value);
        return checked;
    }

    /// A list marked `NotEmpty` needs an item, whether content left it out or gave it empty: what plays from such a
    /// list would never wait.
    void RefuseEmptyLists(const std::string& typeName, const Value& members, const Value& given) {
        // The members may be something other than a map, which then counts as having none.
        for (const auto& [name, member] : members.IsMap() ? members.AsMap() : ValueMap()) {
            if (!Has(member, "marks") || !Has(member["marks"], "NotEmpty")) {
                continue;
            }
            const Value& list = given[name];
            if (!list.IsList() || list.AsList().empty()) {
                Refuse("{}.{} needs at least one item.", typeName, name);
            }
        }
    }

    // Matches parts to members in the order in which the type lists them, and answers a list
    // again. Giving fewer parts is allowed: two parts for three members check the first two and
    // leave the third out.
    Value CheckByPosition(const std::string& typeName, const ValueMap& members, const ValueList& parts) {
        if (parts.size() > members.Count()) {
            Refuse("{} has only {} parts.", typeName, members.Count());
        }
        ValueList checked;
        for (const Value& part : parts) {
            checked.push_back(Check(members.begin()[checked.size()].second["type"].AsText(), part));
        }
        return checked;
    }

    Value CheckMember(const std::string& typeName, const Value& member, const std::string& name, const Value& record) {
        // Numbered entries of a table that also has named ones arrive under "items". If the type
        // has no such field, the likely mistake is an entry without a name, so the message says
        // that.
        if (member["loadable"] != true && name == ITEMS_KEY) {
            Refuse("Every entry of a {} needs a name.", typeName);
        }
        if (member["loadable"] != true) {
            Refuse("{} has no field '{}' that content can set. It has:{}", typeName, name, FieldNames(typeName));
        }
        return _job.At("." + name, [&] {
            const Value checked = Check(member["type"].AsText(), record[name]);
            if (Has(member, "marks")) {
                // Marks get the value as content gave it, not the checked one, in which references
                // may already have become indexes.
                for (const auto& [markName, mark] : member["marks"].AsMap()) {
                    CheckMark(markName, {record[name], mark, record});
                }
            }
            return checked;
        });
    }

    std::string FieldNames(const std::string& typeName) {
        const Value& members = _job.TypeNamed(typeName)["members"];
        std::string names;
        for (const auto& [name, member] : members.IsMap() ? members.AsMap() : ValueMap()) {
            // Each name brings its own leading space, so the messages put the list directly behind
            // their colon.
            names += member["loadable"] == true ? " " + name : "";
        }
        return names;
    }

    void CheckMark(const std::string& markName, const MarkedField& field) {
        // Has to come before the branch for lists: it compares the records with each other, while
        // other marks get the items one by one.
        if (markName == "LinkedByName") {
            CheckLinks(field.value.AsList(), field.mark["links"].AsText(), field.mark["target"].AsText());
        } else if (field.value.IsList()) {
            for (const Value& item : field.value.AsList()) {
                CheckMark(markName, {item, field.mark, field.record});
            }
        } else if (const auto* extension = FindExtension<FieldCheck>(markName)) {
            extension->check(_job, field);
        } else if (markName == "NameOf" && field.value != "") {
            // The mark names another field of the same record, whose text limits the search to one
            // resource. If that field holds no text, any resource may offer the name.
            const Value& within = field.record[field.mark["within"].AsText()];
            _job.Expect(field.mark["group"].AsText(), field.value.AsText(), within.IsText() ? within.AsText() : "");
        } else if (markName == "HandlerOf" && field.value != "") {
            const Value& target = field.record[field.mark["target"].AsText()];
            // Called only for its refusal. Without a target given as a table, the handler must be
            // on the object being checked.
            ReceiverOf(target.IsMap() ? Locate(target).Object() : Holder(), field.value.AsText());
        } else if (markName == "AnyHandler" && !_job.AnyComponentHandles(field.value.AsText())) {
            Refuse("No component has a handler '{}'.", field.value.AsText());
        } else if (markName == "NumberOf") {
            const Value& owner = field.record[field.mark["owner"].AsText()];
            // Without an owner the path starts at SceneObject.
            CheckNumberPath(owner.IsNull() || owner == "" ? "SceneObject" : owner.AsText(), field.value.AsText());
        }
    }

    void CheckNumberPath(const std::string& owner, const std::string& path) {
        std::string typeName = owner;
        // Each step looks up a member and goes on with that member's type. For "a.b", a must be a
        // member of the owner and b one of a's type, and only the kind of b has to be a number.
        for (const std::string& step : Text::Split(path, '.')) {
            const Value& member = _job.TypeNamed(typeName)["members"][step];
            if (member.IsNull()) {
                Refuse("{} has no field '{}'. It has:{}", typeName, step, FieldNames(typeName));
            }
            typeName = member["type"].AsText();
        }
        if (!IsNumberKind(_job.TypeNamed(typeName)["kind"].AsText())) {
            Refuse("{}.{} is no number.", owner, path);
        }
    }

    // Answers text for another resource, or the index of an entry in this document. A pooled asset
    // is text as well.
    Value CheckReference(const std::string& wanted, const Value& value) {
        if (value.IsText()) {
            // Only recorded here. Whether the resource exists and fits is decided once all jobs
            // are done.
            _job.ExpectResource(value.AsText(), wanted);
            // The document needs the whole resource, so a part behind the separator is cut off.
            _needs.insert(value.AsText().substr(0, value.AsText().find(PART_SEPARATOR)));
            return value;
        }
        if (Has(value, DIRECT_KEY) || Has(value, SEARCH_KEY)) {
            return FacetOf(Locate(value), wanted).index;
        }
        if (!Has(value, TYPE_KEY) && !Has(value, RECIPE_KEY)) {
            Refuse("A {} is wanted here: give a ref, a resource's path or an asset.", wanted);
        }
        // Known by the address of its map, so a table that content uses in two fields becomes one
        // asset. Embed can come back here for nested assets and insert more, which leaves this
        // iterator valid because a std::map doesn't move its elements.
        const auto [known, isNew] = _assets.try_emplace(&value.AsMap());
        if (isNew) {
            known->second = Embed(value);
        }
        // Tested for known assets too, since each field that shares one may want another type.
        if (!_job.IsA(known->second.type, wanted)) {
            Refuse("A {} is no {}.", known->second.type, wanted);
        }
        return known->second.spelling;
    }

    // An asset that was found inside a field. Its spelling is what the field stores: the index of
    // an entry, or the path of a pooled resource.
    struct Embedded {
        Value description;  ///< Keeps the address that it is known by from being used again.
        std::string type;
        Value spelling;
    };

    Embedded Embed(const Value& description) {
        const Value asset = Concrete(description);
        const std::string& type = asset[TYPE_KEY].AsText();
        // Assets written out in full always become entries here. Those of recipes do so only in
        // Embed mode, and otherwise become resources of their own.
        if (!Has(description, RECIPE_KEY) || _recipes == Recipes::Embed) {
            return {description, type, AddAsset(asset, "")};
        }
        // A new writer makes this document, with no holder, so a "$path" inside the asset is
        // refused there.
        const std::string pooled = _job.Pool(WriteDocument(_job, "", asset, _recipes));
        _needs.insert(pooled);
        return {description, type, pooled};
    }

    const Node& Holder() const {
        if (!_holder) {
            Refuse("Only a template or a scene has objects to refer to.");
        }
        return *_holder;
    }

    // Finds the node that a "$ref" or "$path" means. An id works from anywhere in the document,
    // while a path is searched from the current holder.
    const Node& Locate(const Value& reference) {
        if (Has(reference, DIRECT_KEY)) {
            return _tree.WithId(reference[DIRECT_KEY]);
        }
        const Node& object = _tree.Find(Holder(), reference[SEARCH_KEY].AsText());
        return Has(reference, TYPE_KEY) ? FacetOf(object, reference[TYPE_KEY].AsText()) : object;
    }

    // Answers the node itself if it fits, or else its first component that does. So a reference to
    // an object can fill a field that wants one of its components.
    const Node& FacetOf(const Node& node, const std::string& wanted) {
        const auto fits = [&](const Node* candidate) { return _job.IsA(candidate->type, wanted); };
        if (fits(&node)) {
            return node;
        }
        const auto component = std::ranges::find_if(node.components, fits);
        if (component == node.components.end()) {
            Refuse("{} is no {} and has none.", node.Place(), wanted);
        }
        return **component;
    }

    const Node& ReceiverOf(const Node& target, const std::string& handler) {
        // On an object the first component with the handler receives the call. A component stands
        // only for itself, and its neighbours are not searched.
        for (const Node* component : target.IsObject() ? target.components : std::vector{&target}) {
            const Value& handlers = _job.TypeNamed(component->type)["handlers"];
            // Contains, not a test for null: a handler that takes no argument is listed with a
            // null parameter.
            if (handlers.IsMap() && handlers.AsMap().Contains(handler)) {
                return *component;
            }
        }
        Refuse("Nothing on {} has a handler '{}'.", target.Place(), handler);
    }

    Value CheckCall(const Value& call) {
        const std::string& handler = call["handler"].AsText();
        const Node& receiver = ReceiverOf(Locate(call[CALL_KEY]), handler);
        // The target is the component that has the handler, even if content referred to the
        // object.
        ValueMap bound{{"target", receiver.index}, {"handler", handler}};
        if (Has(call, "argument")) {
            const Value& parameter = _job.TypeNamed(receiver.type)["handlers"][handler];
            if (parameter.IsNull()) {
                Refuse("{} takes no argument.", handler);
            }
            const bool isObject = _job.TypeNamed(parameter.AsText())["kind"] == "Reference";
            // References are stored under a key of their own, apart from plain values.
            bound.Add(isObject ? "objectArgument" : "argument", Check(parameter.AsText(), call["argument"]));
        }
        return bound;
    }

    TrackedJob& _job;
    Recipes _recipes;
    ObjectTree _tree;
    const Node* _holder = nullptr;  ///< The object whose fields, or whose component's, are being checked.
    // Nodes come first, each at its own index, then embedded assets in the order in which their
    // checks finished.
    ValueList _entries;
    // A set, so that each resource is listed once and in the same order at every bake.
    std::set<std::string> _needs;
    std::map<const ValueMap*, Embedded> _assets;
};

/// Null if there is none.
Value ChildNamed(const ValueList& entries, const Value& parent, std::string_view name) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Value& entry = entries[index];
        // Components have the object as their owner too, so the type is what tells a child from
        // them. Of children with the same name, the first is found.
        if (entry["owner"] == parent && entry["type"] == "SceneObject" && entry["fields"]["name"] == name) {
            return index;
        }
    }
    return {};
}

}  // namespace

Value WriteDocument(TrackedJob& job, const std::string& name, const Value& description, Recipes recipes) {
    return DocumentWriter(job, recipes).Write(name, description);
}

// Answers the type of the entry at a path, followed by those of its components. The path starts
// below the root: "Arm/Hand" is the child Hand of the root's child Arm. An empty answer means that
// nothing is there.
ValueList TypesAt(const Value& document, std::string_view path) {
    const ValueList& entries = document["entries"].AsList();
    // A scene has no single root to start from, so the index is null, the loop doesn't run, and
    // the answer is empty.
    Value index = document["isScene"] == true ? Value() : document["roots"].AsList().front();
    while (!path.empty() && !index.IsNull()) {
        const std::string_view step = path.substr(0, path.find('/'));
        index = ChildNamed(entries, index, step);
        // Takes the slash along with the step: "Arm/Hand" loses four characters. The last step has
        // no slash behind it, so the minimum keeps the count within the text.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    if (index.IsNull()) {
        return {};
    }
    ValueList types{entries[index.AsUInt64()]["type"]};
    for (const Value& entry : entries) {
        // Child objects have the same owner but are parts of their own, so their types don't count
        // for this one.
        if (entry["owner"] == index && entry["type"] != "SceneObject") {
            types.push_back(entry["type"]);
        }
    }
    return types;
}

}  // namespace bake
