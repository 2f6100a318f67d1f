/*
 * Registers TextAsset and describes its bytes to reflection as the field "data".
 */
#include "engine/assets/TextAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(TextAsset);

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
    type.Base<Asset>().Field("data", &TextAsset::_data);
}

}  // namespace engine
