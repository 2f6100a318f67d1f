/*
 * Fetches profile pictures and passes them to the profiles and to whoever shows them. A download
 * is a routine that polls its web transfer once a frame and hands the decoded texture to a
 * handler. Friends' pictures are fetched one after another under a generation counter, while large
 * pictures go straight to the caller and are not stored in the profile here. The announcing
 * methods turn a profile back into the local user or the friend it belongs to.
 */
#include "engine/platform/web/WebTransfer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Encodings.h"
#include "net/backend/ResponseLimits.h"
#include "social/FriendProfiles.h"
#include "social/SocialManager.h"
#include "social/SocialManagerIOS.h"
#include "social/friends/Friend.h"

namespace zemlin {

namespace {

/// What the web gives for a body that is no picture: a picture of this size stands for none.
constexpr int NOT_A_PICTURE_SIDE = 8;

// A body that does not decode gives an empty reference, which handlers must expect.
Ref<Texture> PictureIn(const WebReply& reply) {
    std::optional<Image> picture = Image::Decode(reply.body);
    return picture ? Texture::Create(std::move(*picture)) : Ref<Texture>();
}

}  // namespace

std::string SocialManager::PictureAddress(const std::string& profileId, SocialPictureSize pictureSize) {
    const char* size =
        pictureSize == SocialPictureSize::Large ? "/picture?width=300&height=300" : "/picture?width=64&height=64";
    // Ids come from the network and from servers: escaped, one can only ever name one profile's picture.
    return FACEBOOK_GRAPH_URL.Get() + "/" + EscapeUrl(profileId) + size;
}

// The handler runs even when no picture came, then with an empty texture; for a null profile it is
// not called.
Routine SocialManager::DownloadPictureForProfile(Shared<FacebookProfile> profile, SocialPictureSize pictureSize,
                                                 PictureHandler handler) {
    if (!profile) {
        LogError("facebook profile was null in DownloadFacebookPictures!");
        co_return;
    }
    const WebTransfer transfer(
        {.url = PictureAddress(profile->id, pictureSize), .replyLimit = ResponseLimits::PROFILE_PICTURE});
    while (!transfer.IsDone()) {
        co_await NextFrame();
    }
    if (handler) {
        handler(profile, PictureIn(transfer.Reply()));
    }
}

void SocialManager::OnDownloadedFacebookPicture(Shared<FacebookProfile> profile, Ref<Texture> picture) {
    // Both sides must match: 8 by 8 is dropped, 8 by 64 is kept.
    if (!picture || (picture->Width() == NOT_A_PICTURE_SIDE && picture->Height() == NOT_A_PICTURE_SIDE)) {
        return;
    }
    TextureSampling sampling = picture->Sampling();
    // Without repetition, filtering at the border does not blend in the opposite edge.
    sampling.repeats = false;
    picture->SetSampling(sampling);
    // Stored before the event, because listeners are given the profile alone.
    profile->image = picture;
    facebookPictureDownloadedHandler.Raise(profile);
}

void SocialManager::OnFacebookPhotoDownloaded(const Shared<FacebookProfile>& fbProfile) {
    AnnouncePicture(fbProfile, _fbProfile, &Friend::fbProfile);
}

void SocialManager::OnGameCenterPhotoDownloaded(const Shared<GameCenterProfile>& gcProfile) {
    AnnouncePicture(gcProfile, _gcProfile, &Friend::gcProfile);
}

// The member pointer selects which side of a friend is compared, so both services share this code.
// Profiles match by identity, not by id, and if several friends hold the same one the last is
// told.
template <class Profile>
void SocialManager::AnnouncePicture(const Shared<Profile>& profile, const Shared<Profile>& local,
                                    Shared<Profile> Friend::* side) {
    if (profile == local) {
        _localUserUpdatedHandler.Raise();
        return;
    }
    Shared<Friend> last;
    for (const Shared<Friend>& each : _friends.value_or(std::vector<Shared<Friend>>())) {
        if ((*each).*side == profile) {
            last = each;
        }
    }
    if (last) {
        last->InvokeUpdatedHandler();
    }
}

Routine SocialManager::DownloadFacebookPictures(FacebookProfiles fbProfiles) {
    // Starting a run ends the one before: if that holds 1, the counter is now 2, and it stops at
    // its next check.
    const int context = ++_downloadFacebookPicturesContext;
    for (const Shared<FacebookProfile>& profile : ProfilesWithoutPicture(fbProfiles)) {
        co_await DownloadPictureForProfile(profile, SocialPictureSize::Normal,
                                           {this, &SocialManager::OnDownloadedFacebookPicture});
        if (context != _downloadFacebookPicturesContext) {
            co_return;
        }
        // A pause takes hold between pictures; a download already begun is finished and delivered.
        // The counter is checked again after each frame, as a new run may start meanwhile.
        while (_pausePhotoDownloading) {
            co_await NextFrame();
            if (context != _downloadFacebookPicturesContext) {
                co_return;
            }
        }
    }
}

void SocialManager::DownloadLargePictureForUser(Shared<Friend> user,
                                                Callback<Shared<Friend>, Ref<Texture>> onDownloaded) {
    if (!onDownloaded || !user) {
        return;
    }
    // Holds the friend by value, which keeps it alive until the picture arrives.
    const auto handOn = [user, onDownloaded](auto, Ref<Texture> picture) { onDownloaded(user, picture); };
    // With both profiles present Facebook is used; a friend with neither gets no call.
    if (user->fbProfile) {
        StartRoutine(DownloadPictureForProfile(
            user->fbProfile, SocialPictureSize::Large,
            {this, [handOn](Shared<FacebookProfile> profile, Ref<Texture> picture) { handOn(profile, picture); }}));
    } else if (user->gcProfile) {
        StartRoutine(SocialManagerIOS::instance()->DownloadPictureForProfile(
            user->gcProfile, SocialPictureSize::Large,
            {this, [handOn](Shared<GameCenterProfile> profile, Ref<Texture> picture) { handOn(profile, picture); }}));
    }
}

}  // namespace zemlin
