/*
 * Turns settings files into one boxed section for each section type. The constructor does the file
 * reading and stores each result under the address of its type, and ReflectionReadSettings later
 * looks that address up. Both must therefore name a type by the same Type object.
 */
#include "storage/settings/CachingRootFileJsonSettingsParser.h"

#include "storage/json/JsonReflectionParser.h"
#include "storage/settings/SettingsEngine.h"

namespace zemlin {

CachingRootFileJsonSettingsParser::CachingRootFileJsonSettingsParser(
    JsonFileSerializer::GetFileTextDelegate getFileText, const Type& rootType, const std::string& rootName)
    : _getFileText(std::move(getFileText)) {
    // The parameter was moved from in the initialiser, so only the member can be called here.
    const JsonFileSerializer files(_getFileText, nullptr);
    const JsonDict root = JsonDict::Deserialize(GetFileText(rootName).value_or(""));
    for (const Member* member : SettingsHelper::GetAllSerializedFieldsStatic(rootType)) {
        const JsonFieldInfo field(*member);
        const Type& type = BareType(member->ValueType());
        // Fields of the same type share a key, so the later one replaces the earlier.
        _sections[&type] = field.SerializedFileName.empty()
                               ? JsonReflectionParser::ReflectionDeserialize(type, root.GetDict(field.SerializedName))
                               : files.DeserializeFromMultipleFiles(type, field.SerializedFileName);
    }
}

Boxed CachingRootFileJsonSettingsParser::ReflectionReadSettings(const Type& sectionType) {
    // Indexing adds an empty entry for an unknown type, so the default made below is kept for
    // later calls.
    Boxed& section = _sections[&sectionType];
    if (!section) {
        section = JsonReflectionParser::ReflectionDeserialize(sectionType, JsonDict());
    }
    return section;
}

}  // namespace zemlin
