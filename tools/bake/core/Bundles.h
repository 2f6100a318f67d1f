#pragma once

#include "bake/core/TrackedJob.h"

// The game's side of bundles: the container that each travels in, and the manifests of their versions.

namespace bake {

/// `{"$bundle": {name: description, ...}}`, or `{"$bundle": [description]}` for one item named as the bundle is.
inline constexpr std::string_view BUNDLE_KEY = "$bundle";

/// Answers the description of the text asset that carries the bundle.
Value PackBundle(TrackedJob& job, const std::string& resource, const Value& description);

/// Answers { hash, version } by name for the bundles among the resources, given that answer from the last bake.
///
/// A device never replaces a cached bundle by one of a lower version, so a version can't be a hash, and has to rise
/// from one checkout to the next too. It is therefore the time of the newest source when the bundle last changed.
Value VersionBundles(const ValueMap& resources, const Value& previous, std::int64_t newestSourceTime);

void EmitManifests(Job& job, const Value& versions);

}  // namespace bake
