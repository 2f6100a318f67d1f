#include "cloud/CloudSave.h"

namespace zemlin {

bool CloudSave::operationInProgress() {
    // TODO(cloud): answer for the running operation
    return false;
}

void CloudSave::OnSaveGameCorrupted(DataCorruptionType /*type*/) {
    // TODO(cloud): reset the working copy, so that the next update restores the server's
}

}  // namespace zemlin
