/*
 * Finds a catalogue's asset from the path mark on its loader type. The name from the mark leads to
 * the resource, and the full path is taken separately from the same mark. A failure is logged and
 * answered with an empty string or null, not thrown.
 */
#include "foundation/catalogues/AssetLoader.h"

#include "engine/assets/Resources.h"
#include "storage/logging/Log.h"

namespace zemlin {

namespace {

// With several marks the last listed wins; what `FindMark` gives stands only if the loop meets
// none.
const AssetLoaderPathAttribute* LastPathMark(const Type& loader) {
    const AssetLoaderPathAttribute* last = loader.FindMark<AssetLoaderPathAttribute>();
    for (const Boxed& mark : loader.Marks().All()) {
        if (const auto* path = mark.As<AssetLoaderPathAttribute>()) {
            last = path;
        }
    }
    return last;
}

}  // namespace

void AssetInfo::Describe(TypeBuilder<AssetInfo>& type) {
    type.Field("Guid", &AssetInfo::Guid).Field("IsIncluded", &AssetInfo::IsIncluded);
}

std::string AssetLoaderBase::LoaderNameOf(const Type& loader) {
    const AssetLoaderPathAttribute* mark = LastPathMark(loader);
    const std::string name = mark ? mark->AssetName() : "";
    if (name.empty()) {
        Log::Utilities().LogErrorFormat("AssetLoader was unable to find an assetName for loader of type {0}",
                                        loader.QualifiedName());
    }
    return name;
}

std::string AssetLoaderBase::LoaderPathOf(const Type& loader) {
    const AssetLoaderPathAttribute* mark = LastPathMark(loader);
    // A type with no mark and a mark with no full path take the same way to the error below.
    const std::string path = mark ? mark->FullPath().value_or("") : "";
    if (path.empty()) {
        Log::Utilities().LogErrorFormat("AssetLoader was unable to find a reasonable path for loader of type {0}",
                                        loader.QualifiedName());
    }
    return path;
}

Object* AssetLoaderBase::LoadLoader(const Type& loader) {
    Object* loaded = Resources::Load(LoaderNameOf(loader), loader.Native());
    if (!loaded) {
        Log::Utilities().LogErrorFormat(
            "Unable to find AssetLoader object, this should never happen. It should have been generated editor-time.");
    }
    return loaded;
}

}  // namespace zemlin
