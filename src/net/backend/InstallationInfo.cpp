#include "net/backend/InstallationInfo.h"

#include "engine/platform/Files.h"
#include "engine/runtime/Guid.h"
#include "net/device/DeviceUtility.h"
#include "storage/objects/Storage.h"

namespace zemlin {

void InstallationInfo::InstallationInfoModel::Describe(TypeBuilder<InstallationInfoModel>& type) {
    type.Field("id", &InstallationInfoModel::id);
}

void InstallationInfo::DeleteInfo() {
    Files::Delete(Paths::Combine(DeviceUtility::GetUserDataPath(), STORAGE_KEY));
}

InstallationInfo::InstallationInfo(Shared<IStorage> storage, const std::optional<std::string>& deviceId)
    : _storage(std::move(storage)) {
    if (!_storage) {
        throw NullArgumentError("storage");
    }
    if (!deviceId) {
        throw NullArgumentError("deviceId");
    }
    _deviceId = *deviceId;
}

std::string InstallationInfo::id() {
    if (!_info) {
        InstallationInfoModel info;
        if (!_storage->TryLoad(STORAGE_KEY, info)) {
            info.id = Guid::Generate().ToString("N");
            _storage->Save(STORAGE_KEY, info);
        }
        _info = MakeShared<InstallationInfoModel>(std::move(info));
    }
    return _info->id + _deviceId;
}

}  // namespace zemlin
