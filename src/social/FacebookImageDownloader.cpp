/*
 * Runs two picture downloads in sequence as one routine and hands both textures to a single
 * callback at the end.
 */
#include "social/FacebookImageDownloader.h"

#include "engine/platform/web/WebTransfer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/backend/ResponseLimits.h"

namespace zemlin {

namespace {

/// The picture at that address, taking its own size; none if it is no picture.
Routine LoadImage(std::string url, Shared<Ref<Texture>> loaded) {
    // The address and the slot are taken by value, because the routine goes on over many frames,
    // when the caller's own variables may be gone.
    const WebTransfer transfer({.url = std::move(url), .replyLimit = ResponseLimits::PROFILE_PICTURE});
    while (!transfer.IsDone()) {
        co_await NextFrame();
    }
    // Whatever came back is decoded. If that fails, the slot keeps the empty Ref it was made with,
    // and the caller still goes on.
    if (std::optional<Image> picture = Image::Decode(transfer.Reply().body)) {
        *loaded = Texture::Create(std::move(*picture), {.mipmaps = false});
    }
}

Routine DownloadBoth(std::string iconImageUrl, std::string coverImageUrl,
                     Callback<Ref<Texture>, Ref<Texture>> onFinishedDownloading) {
    const auto icon = MakeShared<Ref<Texture>>();
    const auto cover = MakeShared<Ref<Texture>>();
    co_await LoadImage(std::move(iconImageUrl), icon);
    co_await LoadImage(std::move(coverImageUrl), cover);
    // Runs once, after both attempts, whether or not they gave a texture; an empty callback is
    // skipped.
    if (onFinishedDownloading) {
        onFinishedDownloading(*icon, *cover);
    }
}

}  // namespace

void FacebookImageDownloader::DownloadImages(const std::string& iconImageUrl, const std::string& coverImageUrl,
                                             Callback<Ref<Texture>, Ref<Texture>> onFinishedDownloading) {
    CoroutineUtil::StartCoroutine(DownloadBoth(iconImageUrl, coverImageUrl, onFinishedDownloading));
}

}  // namespace zemlin
