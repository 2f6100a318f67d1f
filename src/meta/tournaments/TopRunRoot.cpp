#include "meta/tournaments/TopRunRoot.h"

namespace zemlin {

Shared<IManager> TopRunRoot::manager() {
    // TODO(tournaments): make the client at start-up
    return nullptr;
}

}  // namespace zemlin
