/*
 * Packs several documents into one compressed text asset and keeps the version numbers by which
 * the game tells old bundles from new. PackBundle runs while a source is baked. VersionBundles
 * needs the hashes of finished resources and its own answer from the last bake, and EmitManifests
 * writes that answer out for each platform.
 */
#include "bake/core/Bundles.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/core/DocumentWriter.h"
#include "bake/sources/PlainSources.h"
#include "engine/assets/BakedFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/codecs/Deflate.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

constexpr std::string_view FOLDER = "AssetBundles";
constexpr std::string_view SIGNATURE = "zemlin_bundles";
constexpr std::string_view PLATFORMS[] = {"android", "ios"};

/// Versions count seconds from the start of 2020, so that they fit in 32 bits until 2088.
constexpr std::int64_t VERSION_EPOCH = 1'577'836'800;
constexpr std::int64_t NANOSECONDS_PER_SECOND = 1'000'000'000;

/// The game lower-cases the names that it asks for, and separates them with punctuation in its indexes.
bool IsBundleName(std::string_view name) {
    // An empty name passes too, as it has no character outside the set.
    return name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
}

// The layout is one byte for the signature's length (14), the signature, the unpacked size in four
// bytes with the lowest first, then the raw deflate stream. A payload of 300 bytes writes its size
// as 44, 1, 0, 0.
Bytes InContainer(const Bytes& payload) {
    Bytes container{static_cast<std::uint8_t>(SIGNATURE.size())};
    container.insert(container.end(), SIGNATURE.begin(), SIGNATURE.end());
    for (int shift = 0; shift < 32; shift += 8) {
        container.push_back(static_cast<std::uint8_t>(payload.size() >> shift));
    }
    const Bytes packed = Deflate(payload, DeflateFormat::Raw);
    container.insert(container.end(), packed.begin(), packed.end());
    return container;
}

}  // namespace

Value PackBundle(TrackedJob& job, const std::string& resource, const Value& description) {
    const std::string bundleName = Paths::Name(resource);
    if (Paths::Parent(resource) != FOLDER || !IsBundleName(bundleName)) {
        throw FormatError(
            fmt::format("The bundle '{}' must lie in {}/ and be named in a-z, 0-9 and _.", resource, FOLDER));
    }
    const Value& given = description[BUNDLE_KEY];
    const ValueMap items = given.IsList() ? ValueMap{{bundleName, given.AsList().at(0)}} : given.AsMap();

    ValueMap documents;
    for (const auto& [name, item] : items) {
        // Embed puts what recipes make into the document itself, so that the bundle doesn't refer
        // to pooled resources for them.
        documents.Add(name, WriteDocument(job, name, item, Recipes::Embed));
    }
    return TextAssetOf(InContainer(BakedFile::Encode(ValueMap{{"items", documents}})));
}

Value VersionBundles(const ValueMap& resources, const Value& previous, std::int64_t newestSourceTime) {
    // A source time of 1,577,836,900 seconds gives 100. Anything before the epoch gives 1.
    const std::int64_t now = std::max<std::int64_t>(newestSourceTime / NANOSECONDS_PER_SECOND - VERSION_EPOCH, 1);
    ValueMap versions;
    for (const auto& [path, resource] : resources) {
        if (Paths::Parent(path) != FOLDER) {
            continue;
        }
        const Value& before = previous[Paths::Name(path)];
        // The version rises even if the sources' times went back: after 500, a time of 400 gives
        // 501, and a time of 900 gives 900.
        const std::int64_t raised = before.IsNull() ? now : std::max(now, before["version"].AsInt64() + 1);
        // An unchanged hash keeps the whole earlier entry, however new the other sources are.
        versions.Add(Paths::Name(path), before["hash"] == resource["hash"]
                                            ? before
                                            : ValueMap{{"hash", resource["hash"]}, {"version", raised}});
    }
    return versions;
}

void EmitManifests(Job& job, const Value& versions) {
    if (versions.AsMap().IsEmpty()) {
        return;
    }
    std::string members;
    for (const auto& [name, bundle] : versions.AsMap()) {
        // Names go between the quotes unescaped, which the characters that IsBundleName admits
        // allow. Two bundles give "a":5,"b":7.
        members += fmt::format("{}\"{}\":{}", members.empty() ? "" : ",", name, bundle["version"].AsInt64());
    }
    for (const std::string_view platform : PLATFORMS) {
        const std::string folder = fmt::format("AssetBundleManifests/{}/", platform);
        job.Emit(folder + "ShippedAssetBundlesManifest", TextAssetOf(ToBytes("{" + members + "}")));
        job.Emit(folder + "DownloadableAssetBundlesManifest", TextAssetOf(ToBytes("{}")));
    }
}

}  // namespace bake
