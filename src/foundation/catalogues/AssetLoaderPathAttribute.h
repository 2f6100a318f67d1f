#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zemlin {

/// A mark on a catalogue's class: the name of its resource, and the folder of a project in which that is kept.
class AssetLoaderPathAttribute {
public:
    static constexpr const char* FileExtension = ".asset";
    static constexpr const char* ErrorDirectoryAssets =
        "The specified directory path does not start with 'Assets/'. Specified path: {0}";
    static constexpr const char* ErrorDirectoryResources =
        "The specified directory path does not end with '.../Resources'. Specified path: {0}";
    static constexpr const char* ErrorDirectoryDoesNotExist =
        "The specified path is deemed invalid. Please ensure that the direcotry exists. Specified path: {0}";

    /// Logs what is wrong with it.
    static bool ValidateDirectoryPath(std::string_view path);
    /// Below the working folder.
    static std::string GetFullSystemPathTo(const std::string& projectPath);

    AssetLoaderPathAttribute(std::string_view directory, std::string assetName)
        : _directory(directory.substr(0, directory.find_last_not_of('/') + 1)), _assetName(std::move(assetName)) {}

    const std::string& AssetName() const { return _assetName; }
    std::string AssetNameWithFileExtension() const { return _assetName + FileExtension; }

    // None unless the folder is valid.
    std::optional<std::string> Directory() const;
    std::optional<std::string> FullPath() const;

private:
    std::string _directory;
    std::string _assetName;
};

}  // namespace zemlin
