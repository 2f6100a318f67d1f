#include "meta/tournaments/TopRunRoot.h"

namespace zemlin {

void TopRunRoot::Init() {
    // TODO(tournaments): make the client and load its state
}

Shared<IManager> TopRunRoot::manager() {
    // TODO(tournaments): make the client at start-up
    return nullptr;
}

}  // namespace zemlin
