/*
 * Turns objects into named JSON texts and back, leaving the actual storage to two delegates. The
 * multi-file methods handle the root first and then empty the JsonFileReferences queue of the
 * context, one file for each entry. One context has to serve the whole run, because that queue is
 * how the handling of one file tells the loop about further ones.
 */
#include "storage/json/JsonFileSerializer.h"

#include "storage/json/JsonErrors.h"
#include "storage/json/JsonReflectionParser.h"
#include "storage/mapper/GeneralConversion.h"

namespace zemlin {

void JsonFileSerializer::SerializeToFile(TypedPointer object, const std::string& fileName,
                                         const Shared<JsonContext>& context) const {
    const TypedPointer bare = Unwrap(object);
    // A null object is written as an empty JSON object, so the file is still created.
    const JsonDict json = bare ? JsonReflectionParser::ReflectionSerialize(Boxed::Borrow(bare), context) : JsonDict();
    const std::optional<std::string> text = json.Serialize();
    // Checked before the delegate is called, so a failed conversion leaves an existing file
    // untouched.
    if (!text) {
        throw JsonSerializationException();
    }
    _writeFileText(fileName, *text);
}

void JsonFileSerializer::SerializeToMultipleFiles(TypedPointer object, const std::string& fileName,
                                                  const Shared<JsonContext>& context) const {
    const Shared<JsonContext> used = JsonContext::OrFresh(context);
    SerializeToFile(object, fileName, used);
    // The queue may grow while it is being emptied: if A and B are waiting and writing A appends
    // C, the order is A, B, C. The entry is popped only after use, since subtree refers to it.
    for (auto& subtrees = used->JsonFileReferences; !subtrees.empty(); subtrees.pop_front()) {
        const SubtreeFileReference& subtree = subtrees.front();
        SerializeToFile(subtree.Field.GetValue(subtree.SubObject), subtree.Filename, used);
    }
}

Boxed JsonFileSerializer::DeserializeFromFile(const Type& type, const std::string& fileName,
                                              const Shared<JsonContext>& context) const {
    // The file holds the bare object, so the result is boxed as the bare type even if an optional
    // or Shared type was asked for.
    return JsonReflectionParser::ReflectionDeserialize(BareType(type), ReadFile(fileName), context);
}

Boxed JsonFileSerializer::DeserializeFromMultipleFiles(const Type& type, const std::string& fileName,
                                                       const Shared<JsonContext>& context) const {
    const Shared<JsonContext> used = JsonContext::OrFresh(context);
    const Boxed root = DeserializeFromFile(type, fileName, used);
    for (auto& subtrees = used->JsonFileReferences; !subtrees.empty(); subtrees.pop_front()) {
        const SubtreeFileReference& subtree = subtrees.front();
        // Reads into the object that holds the field, which is already part of the graph under
        // root. A file without text comes through as an empty map.
        JsonReflectionParser::ReadField(subtree.SubObject, subtree.Field, ReadFile(subtree.Filename).Node(), used);
    }
    return root;
}

JsonDict JsonFileSerializer::ReadFile(const std::string& fileName) const {
    const std::optional<std::string> text = _getFileText(fileName);
    return text ? JsonDict::Deserialize(*text) : JsonDict();
}

}  // namespace zemlin
