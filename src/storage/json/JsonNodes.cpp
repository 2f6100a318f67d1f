/*
 * Reads and extends trees of Value through getters that prefer a fallback to a failure. Numbers go
 * through ConvertedOr, which tries to convert, while booleans and texts must already be of that
 * kind. JsonDict finds entries by name and treats a missing one like an unusable one; JsonList
 * goes through At, which throws for a bad index. Text enters and leaves through JsonParser.
 */
#include "storage/json/JsonNodes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "storage/json/JsonParser.h"
#include "storage/mapper/GeneralConversion.h"

namespace zemlin {

namespace {

// With a fallback of 7, a missing value gives 7, a stored null gives 0 and a value that
// ConvertPlain rejects with an Error gives 7. The current culture is passed along, so the reading
// of a text may depend on it.
template <class Number>
Number ConvertedOr(const Value* value, Number fallback) {
    if (!value) {
        return fallback;
    }
    Number number = 0;
    try {
        if (!value->IsNull()) {
            ConvertPlain(*value, TypedPointer::To(number), Culture::Current());
        }
    } catch (const Error&) {
        return fallback;
    }
    return number;
}

template <class Node>
void DescribeAsTree(TypeBuilder<Node>& type) {
    type.Namespace("Quex.Components.Json")
        .AsTree([](const Node& node) { return node.Node(); },
                [](Node& node, const Value& value) {
                    // A default Node shows which kind is needed: a map for JsonDict, a list for
                    // JsonList. Without this check the constructor below would quietly replace a
                    // value of the wrong kind with an empty node.
                    if (value.Kind() != Node().Node().Kind()) {
                        throw FormatError(
                            Format("Cannot translate value {0} to a {1}", PlainText(value), TypeOf<Node>().Name()));
                    }
                    node = Node(value);
                });
}

}  // namespace

void JsonDict::Describe(TypeBuilder<JsonDict>& type) {
    DescribeAsTree(type);
}

JsonDict JsonDict::Deserialize(std::string_view text) {
    return JsonDict(JsonParser::DeserializeDom(text));
}

std::optional<std::string> JsonDict::Serialize() const {
    return JsonParser::SerializeDom(_node);
}

JsonList JsonDict::GetList(std::string_view name) const {
    return JsonList(_node[name]);
}

JsonDict JsonDict::GetOrCreateDict(std::string_view name) {
    // An existing map is returned as a shared view, so changes made through the result show up in
    // this object. Otherwise an empty map is added under the name and a view of that is returned.
    return JsonDict(_node[name].IsMap() ? _node[name] : Entries().Add(name, ValueMap()));
}

JsonList JsonDict::GetOrCreateList(std::string_view name) {
    return JsonList(_node[name].IsList() ? _node[name] : Entries().Add(name, ValueList()));
}

int JsonDict::GetInt(std::string_view name, int fallback) const {
    return ConvertedOr(Entries().Find(name), fallback);
}

std::int64_t JsonDict::GetInt64(std::string_view name, std::int64_t fallback) const {
    return ConvertedOr(Entries().Find(name), fallback);
}

float JsonDict::GetFloat(std::string_view name, float fallback) const {
    return ConvertedOr(Entries().Find(name), fallback);
}

double JsonDict::GetDouble(std::string_view name, double fallback) const {
    return ConvertedOr(Entries().Find(name), fallback);
}

bool JsonDict::GetBool(std::string_view name, bool fallback) const {
    // Nothing is converted: a stored number 1 gives the fallback, not true.
    return _node[name].IsBool() ? _node[name].AsBool() : fallback;
}

std::optional<std::string> JsonDict::GetString(std::string_view name, std::optional<std::string> fallback) const {
    const Value* value = Entries().Find(name);
    // A stored null must be told apart from a missing entry. With a fallback of "x", null gives
    // none, while a missing entry or a number gives "x".
    if (value && value->IsNull()) {
        return std::nullopt;
    }
    return value && value->IsText() ? value->AsText() : fallback;
}

void JsonList::Describe(TypeBuilder<JsonList>& type) {
    DescribeAsTree(type);
}

std::optional<JsonList> JsonList::ParseString(std::string_view text) {
    const Value tree = JsonParser::DeserializeDom(text);
    // Lets the caller tell an empty array from a text that is no array, which
    // JsonDict::Deserialize does not do for objects.
    return tree.IsList() ? std::optional(JsonList(tree)) : std::nullopt;
}

int JsonList::GetInt(int index, int fallback) const {
    // The pointer is never null, so the fallback serves only for failed conversions; a null item
    // gives 0 and a bad index throws.
    return ConvertedOr(&At(index), fallback);
}

std::int64_t JsonList::GetInt64(int index, std::int64_t fallback) const {
    return ConvertedOr(&At(index), fallback);
}

float JsonList::GetFloat(int index, float fallback) const {
    return ConvertedOr(&At(index), fallback);
}

double JsonList::GetDouble(int index, double fallback) const {
    return ConvertedOr(&At(index), fallback);
}

std::optional<std::string> JsonList::GetString(int index, std::optional<std::string> fallback) const {
    return At(index).IsText() ? At(index).AsText() : fallback;
}

// For a list of 3, indexes 0 to 2 pass, while -1 and 3 throw. The signed size keeps the comparison
// with an int index correct.
const Value& JsonList::At(int index) const {
    if (index < 0 || index >= std::ssize(Items())) {
        throw ArgumentRangeError(Format("The list has no item {0}.", index), "index");
    }
    return Items()[index];
}

}  // namespace zemlin
