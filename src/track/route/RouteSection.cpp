#include "track/route/RouteSection.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(RouteSection);

// TODO(track): hold the section's chunk lists and lengths, and pick its chunks
void RouteSection::Describe(TypeBuilder<RouteSection>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
