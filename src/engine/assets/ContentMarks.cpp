/*
 * Describes the fields of the marks that have settings, so that they can be reached by name
 * through reflection. `AnyHandler` and `NotEmpty` have no fields, so nothing is described for
 * them.
 */
#include "engine/assets/ContentMarks.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void NameOf::Describe(TypeBuilder<NameOf>& type) {
    type.Field("group", &NameOf::group).Field("within", &NameOf::within);
}

void HandlerOf::Describe(TypeBuilder<HandlerOf>& type) {
    type.Field("target", &HandlerOf::target);
}

void NumberOf::Describe(TypeBuilder<NumberOf>& type) {
    type.Field("owner", &NumberOf::owner);
}

void LinkedByName::Describe(TypeBuilder<LinkedByName>& type) {
    type.Field("links", &LinkedByName::links).Field("target", &LinkedByName::target);
}

}  // namespace engine
