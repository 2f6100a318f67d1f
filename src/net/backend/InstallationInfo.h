#pragma once

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IStorage;

class IInstallationInfo {
public:
    virtual ~IInstallationInfo() = default;

    virtual std::string id() = 0;
};

/// A lasting name for this installation. The device's identifier is part of it, so that files which are restored on
/// another device count as another installation.
class InstallationInfo : public IInstallationInfo {
public:
    struct InstallationInfoModel {
        static void Describe(TypeBuilder<InstallationInfoModel>& type);

        std::string id;
    };

    static constexpr const char* STORAGE_KEY = ".installationInfo";

    /// An instance that has been asked for its `id` keeps it.
    static void DeleteInfo();

    InstallationInfo(Shared<IStorage> storage, const std::optional<std::string>& deviceId);

    /// The first call loads the record, or makes and saves one.
    std::string id() override;

private:
    Shared<IStorage> _storage;
    std::string _deviceId;
    Shared<InstallationInfoModel> _info;
};

}  // namespace zemlin
