#pragma once

#include "engine/assets/Asset.h"
#include "engine/runtime/Bytes.h"

namespace engine {

/// A file that ships as it is: text or bytes.
class TextAsset : public Asset {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    std::string_view Text() const { return AsText(_data); }
    ByteView Data() const { return _data; }

private:
    Bytes _data;
};

}  // namespace engine
