/*
 * Decodes one code point and drops it from the front of the view; Peek does so on a copy.
 */
#include "storage/streams/CharacterReader.h"

#include "engine/runtime/text/Unicode.h"
#include "storage/streams/Stream.h"

namespace zemlin {

int TextCursor::Read() {
    return _rest.empty() ? Stream::END : static_cast<int>(Unicode::TakeFirst(_rest));
}

}  // namespace zemlin
