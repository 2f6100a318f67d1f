// A bundle cache as a crash, a full disk or an older copy of the game can leave it.

#include <fmt/core.h>

#include "drive/Vocabulary.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "presentation/bundles/AssetBundleCache.h"
#include "presentation/bundles/AssetBundleVersionControl.h"

namespace zemlin::drive {
namespace {

/// The character that every player has, so that the first screen needs its bundle.
constexpr const char* EVERYONES_BUNDLE = "slick";

/// The index claims a version of everyone's bundle that no game carries, over a file that isn't a bundle, behind a
/// cut-off entry and one written twice; the versions of the last run are cut off as well.
void DamageBundleCache(const std::string& kind) {
    if (kind != "damaged") {
        throw FormatError(fmt::format("There is no bundle cache '{}': write damaged.", kind));
    }
    const std::string cache = AssetBundleCache::ASSET_BUNDLE_CACHE_PATH();
    Files::CreateFolder(cache);
    Files::WriteText(Paths::Combine(cache, AssetBundleCache::CACHED_VERSION_INFO_FILE_NAME),
                     fmt::format("{0}_idles-,{0}-2147483647,{0}-1,{0}_0-", EVERYONES_BUNDLE));
    Files::WriteText(Paths::Combine(cache, EVERYONES_BUNDLE), "not a bundle");
    const std::string versions = AssetBundleVersionControl::GetVersionInfoFilePath();
    Files::CreateFolder(Paths::Parent(versions));
    Files::WriteText(versions, fmt::format("{}-,-,,", EVERYONES_BUNDLE));
}

const Teach BUNDLE_CACHE(SetUpOption{"--bundle-cache", "damaged",
                                     "Starts over a damaged bundle cache and a cut-off list of bundle versions",
                                     &DamageBundleCache});

}  // namespace
}  // namespace zemlin::drive
