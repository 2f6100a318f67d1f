#pragma once

#include "storage/json/JsonFileSerializer.h"

namespace zemlin {

class ISettingsParser {
public:
    virtual ~ISettingsParser() = default;
    virtual Boxed ReflectionReadSettings(const Type& sectionType) = 0;
};

/// Reads, when it is made, a section for each static field of a root type: from the field's own file if it has one,
/// else from the root file's entry.
class CachingRootFileJsonSettingsParser : public ISettingsParser {
public:
    CachingRootFileJsonSettingsParser(JsonFileSerializer::GetFileTextDelegate getFileText, const Type& rootType,
                                      const std::string& rootName);

    /// A default section for a type that no field has.
    Boxed ReflectionReadSettings(const Type& sectionType) override;
    std::optional<std::string> GetFileText(const std::string& name) const { return _getFileText(name); }

private:
    JsonFileSerializer::GetFileTextDelegate _getFileText;
    std::map<const Type*, Boxed> _sections;
};

}  // namespace zemlin
