#include "presentation/previews/HoverboardModelPreviewFactory.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(HoverboardModelPreviewFactory);

}  // namespace zemlin
