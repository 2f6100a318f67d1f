#include "net/account/Auth.h"

namespace zemlin {

std::string Auth::tarvoTag() {
    // TODO(net): answer the tag of the account that is signed in
    return {};
}

}  // namespace zemlin
