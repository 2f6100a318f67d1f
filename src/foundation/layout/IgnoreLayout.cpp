/*
 * Registers the empty marker component that layout code looks up by its type.
 */
#include "foundation/layout/IgnoreLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(IgnoreLayout);

}  // namespace zemlin
