#pragma once

#include <string>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Texture;
}  // namespace engine

namespace zemlin {

/// Fetches an icon and a cover picture, one after the other, on the shared routine runner.
class FacebookImageDownloader {
public:
    /// Either texture is none when its picture did not load.
    static void DownloadImages(const std::string& iconImageUrl, const std::string& coverImageUrl,
                               Callback<Ref<Texture>, Ref<Texture>> onFinishedDownloading);
};

}  // namespace zemlin
