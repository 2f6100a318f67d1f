#include "engine/assets/ContentMarks.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void NameOf::Describe(TypeBuilder<NameOf>& type) {
    type.Field("group", &NameOf::group).Field("within", &NameOf::within);
}

void HandlerOf::Describe(TypeBuilder<HandlerOf>& type) {
    type.Field("target", &HandlerOf::target);
}

}  // namespace engine
