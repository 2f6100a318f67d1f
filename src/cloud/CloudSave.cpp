#include "cloud/CloudSave.h"

namespace zemlin {

namespace {

constinit bool startUpFinished = false;

}  // namespace

bool CloudSave::initializedAtStartup() {
    return startUpFinished;
}

bool CloudSave::operationInProgress() {
    // TODO(cloud): answer for the running operation
    return false;
}

bool CloudSave::isAvailable() {
    // TODO(cloud): the storage client's availability
    return false;
}

CloudSaveRecommendation CloudSave::conflictRecommendation() {
    // TODO(cloud): the conflict resolver's recommendation
    return CloudSaveRecommendation::None;
}

CloudSaveState CloudSave::state() {
    // TODO(cloud): answer for the working copy
    return CloudSaveState::Inactive;
}

CloudSaveErrorState CloudSave::errorState() {
    // TODO(cloud): answer with the reason of the last error
    return CloudSaveErrorState::Offline;
}

std::string CloudSave::userName() {
    // TODO(cloud): the name of the signed-in account
    return {};
}

void CloudSave::OnSaveGameCorrupted(DataCorruptionType /*type*/) {
    // TODO(cloud): reset the working copy, so that the next update restores the server's
}

Routine CloudSave::StartUpRoutine() {
    // TODO(cloud): sign in, log in to the backend and bring the cloud record up to date
    startUpFinished = true;
    co_return;
}

void CloudSave::Commit() {
    // TODO(cloud): send the cloud record and wait for the answer
}

void CloudSave::StartAppResume() {
    // TODO(cloud): check the server's copy when the resume interval has passed
}

}  // namespace zemlin
