#include "foundation/singletons/Singleton.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/text/Format.h"

namespace zemlin {

SingletonException SingletonException::ForConstructor(const std::type_info& type, const char* fault) {
    return SingletonException(Format(
        "Singleton {0} {1}!\nSingletons must have exactly one constructor, it must be private and without parameters.",
        Type::Of(type).Name(), fault));
}

}  // namespace zemlin
