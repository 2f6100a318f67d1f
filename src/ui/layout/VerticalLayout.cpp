#include "ui/layout/VerticalLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(VerticalLayout);

void VerticalLayout::Describe(TypeBuilder<VerticalLayout>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
