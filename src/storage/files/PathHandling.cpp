/*
 * Converts paths between absolute and relative form, and shows a path in the desktop's file
 * browser. The conversions work on the text of the paths, so neither path has to exist. `Split`
 * unifies the separators first, which lets both directions count and compare whole folder names.
 */
#include "storage/files/PathHandling.h"

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Launcher.h"
#include "engine/runtime/text/Text.h"
#include "foundation/UsingEngine.h"
#include "foundation/application/PlatformManager.h"

namespace zemlin {
namespace {

using Parts = std::vector<std::string>;

Parts Split(std::string_view path) {
    return Text::Split(PathHandling::UnifyDirectorySeparators(path), Paths::SEPARATOR);
}

}  // namespace

std::string PathHandling::UnifyDirectorySeparators(std::string_view path) {
    return Text::Replace(path, "\\", "/");
}

std::string PathHandling::RelativeToAbsolutePath(std::string_view filePath, std::string_view basePath) {
    Parts fileParts = Split(filePath);
    // Removes every ".." and counts them in one go: "../x" on the base "a/b/c" counts 1, and the
    // result is "a/b/x".
    const std::size_t ups = std::erase(fileParts, "..");
    if (ups == 0) {
        return std::string(basePath) + UnifyDirectorySeparators(filePath);
    }
    const Parts baseParts = Split(basePath);
    std::string path;
    // Adding `ups` on the left keeps the unsigned arithmetic from wrapping when there are more
    // ".." than folders in the base; then nothing of the base is left.
    for (std::size_t i = 0; i + ups < baseParts.size(); ++i) {
        path += baseParts[i] + Paths::SEPARATOR;
    }
    return path + Text::Join(fileParts, "/");
}

std::string PathHandling::RelativeToAbsolutePath(std::string_view filePath) {
    return RelativeToAbsolutePath(filePath, Folders::Data());
}

std::string PathHandling::AbsoluteToRelativePath(std::string_view filePath, std::string_view basePath) {
    const std::string file = UnifyDirectorySeparators(filePath);
    const std::string base = UnifyDirectorySeparators(basePath);
    if (Text::Contains(file, base)) {
        return Text::Replace(file, base, "");
    }
    const Parts fileParts = Split(file);
    const Parts baseParts = Split(base);
    const auto differing = std::ranges::mismatch(fileParts, baseParts).in1;
    const std::ptrdiff_t shared = differing == fileParts.end() ? 0 : differing - fileParts.begin();

    // One ".." for each base folder that isn't shared: "a/b/x" seen from "a/c/d" shares 1, so two
    // of them are followed by "b/x".
    Parts parts(baseParts.size() - shared, "..");
    parts.insert(parts.end(), fileParts.begin() + shared, fileParts.end());
    return Text::Join(parts, "/");
}

std::string PathHandling::AbsoluteToRelativePath(std::string_view filePath) {
    return AbsoluteToRelativePath(filePath, Folders::Data());
}

void PathHandling::OpenPathInExplorer(const std::string& path) {
    const bool isFile = Files::Exists(path);
    // A path that is neither a file nor a folder is ignored without an error.
    if (!isFile && !Files::FolderExists(path)) {
        return;
    }
    const std::string full = Paths::Full(path);  // So that it can't be taken for an option.
    if (PlatformManager::Get() == PlatformKind::MacEditor) {
        Launcher::Start("open", isFile ? Parts{"-R", full} : Parts{full});
    } else if (PlatformManager::Get() == PlatformKind::WindowsEditor) {
        Launcher::Start("explorer.exe", {isFile ? "/select," + full : full});
    }
}

}  // namespace zemlin
