#pragma once

#include "storage/json/JsonContext.h"

namespace zemlin {

/// Spreads an object over files: each field marked `SerializeFileAttribute` gets one of its own. Where the files live
/// is the business of the two delegates.
class JsonFileSerializer {
public:
    using GetFileTextDelegate = Delegate<std::optional<std::string>(const std::string& name)>;
    using WriteFileTextDelegate = Callback<const std::string& /*name*/, const std::string& /*text*/>;

    JsonFileSerializer(GetFileTextDelegate getFileText, WriteFileTextDelegate writeFileText)
        : _getFileText(std::move(getFileText)), _writeFileText(std::move(writeFileText)) {}

    void SerializeToFile(TypedPointer object, const std::string& fileName, const Shared<JsonContext>& context) const;
    /// The root first, then its subtrees in the order in which they were met.
    void SerializeToMultipleFiles(TypedPointer object, const std::string& fileName,
                                  const Shared<JsonContext>& context = nullptr) const;

    /// A file that is missing, or holds no object, gives an object as constructed.
    Boxed DeserializeFromFile(const Type& type, const std::string& fileName, const Shared<JsonContext>& context) const;
    Boxed DeserializeFromMultipleFiles(const Type& type, const std::string& fileName,
                                       const Shared<JsonContext>& context = nullptr) const;

private:
    JsonDict ReadFile(const std::string& fileName) const;

    GetFileTextDelegate _getFileText;
    WriteFileTextDelegate _writeFileText;
};

}  // namespace zemlin
