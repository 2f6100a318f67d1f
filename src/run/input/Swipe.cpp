/*
 * Formats a swipe's two end points as text, without times.
 */
#include "run/input/Swipe.h"

#include "engine/runtime/text/Format.h"

namespace zemlin {

std::string Swipe::ToString() const {
    return Format("[Swipe (start:{0}, end:{1}]", start, end);
}

}  // namespace zemlin
