/*
 * Posts brags and recommendations to Facebook's feed dialog, and keeps a local copy of the
 * player's achievements so that reports without progress are held back. Both posts need an open
 * session, hand `ShowDialog` a map of texts with a completion handler, and treat the answer alike:
 * a post is logged to analytics, an error raises a native popup, and an answer with neither passes
 * silently. `InitAchievements` starts a load whose answer fills `_achievements`, and until that
 * map exists it filters no report. A report that succeeds writes its percentage back into the map,
 * where the next report is compared with it.
 */
#include <algorithm>

#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "foundation/time/CDateTime.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/PlayerSave.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/Navigation.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

namespace {

constexpr const char* FEED_DIALOG = "feed";
constexpr const char* GAME_NAME = "Zemlin Trekkers";
constexpr const char* BRAG_NAME = "New Zemlin Trekkers High Score";
constexpr const char* BRAG_CAPTION = "Download Zemlin Trekkers now";
// How many friends the message for many still names; the others appear as a number.
constexpr std::size_t NAMED_AMONG_MANY = 2;

// Reads through both pointers unchecked, so it takes only friends that hold a Facebook profile.
// The filter in `BragFacebook` sees to that.
std::string FullName(const Shared<Friend>& each) {
    return each->fbProfile->fullName;
}

/// The message for the friends beaten, best first.
std::string BragMessage(const std::vector<Shared<Friend>>& beaten) {
    const std::string score = std::to_string(PlayerSave::highScore());
    const std::string device = SocialManager::GetDeviceTypeString();
    // The count picks the text, and each text gets just the names it has room for, after the score
    // and the device.
    switch (beaten.size()) {
        case 0:
            return Format(Strings::Get("FACEBOOK_BRAG_MESSAGE_BEAT_NONE"), score, device);
        case 1:
            return Format(Strings::Get("FACEBOOK_BRAG_MESSAGE_BEAT_ONE"), score, device, FullName(beaten[0]));
        case 2:
            return Format(Strings::Get("FACEBOOK_BRAG_MESSAGE_BEAT_TWO"), score, device, FullName(beaten[0]),
                          FullName(beaten[1]));
        case 3:
            return Format(Strings::Get("FACEBOOK_BRAG_MESSAGE_BEAT_THREE"), score, device, FullName(beaten[0]),
                          FullName(beaten[1]), FullName(beaten[2]));
        // Four friends or more: the two best by name and the rest as a count. With five beaten,
        // two are named and 5 - 2 = 3 is passed.
        default:
            return Format(Strings::Get("FACEBOOK_BRAG_MESSAGE_BEAT_MANY"), score, device, FullName(beaten[0]),
                          FullName(beaten[1]), static_cast<int>(beaten.size() - NAMED_AMONG_MANY));
    }
}

void ShowDialogError() {
    DeviceUtility::ShowNativePopup(Strings::Get("FACEBOOK"), Strings::Get("FACEBOOK_DIALOG_ERROR_MESSAGE"),
                                   Strings::Get("OK"), {});
}

// A result alone does not prove a post. One without "post_id" is treated as if nothing had been
// shared.
bool Posted(const std::optional<ValueMap>& result) {
    return result && result->Contains("post_id");
}

}  // namespace

std::string SocialManager::GetDeviceTypeString() {
    return "Android Device";
}

// Feed posts.

void SocialManager::BragFacebook(const std::vector<Shared<Friend>>& friends) {
    // Also guards the dereference of `instance()` further down, which can be none while no session
    // has been created.
    if (!FacebookSession::HasOpenInstance()) {
        LogError("Not logged in to facebook");
        return;
    }
    // Friends without a Facebook profile are left out, because the message needs their full names.
    // The comparison is strict: with a high score of 500, a friend at 499 counts as beaten and one
    // at 500 does not.
    std::vector<Shared<Friend>> beaten;
    std::ranges::copy_if(friends, std::back_inserter(beaten), [](const Shared<Friend>& each) {
        return each && each->fbProfile && each->score < PlayerSave::highScore();
    });
    // Best first, so that the friends named are the strongest ones beaten. The sort is stable, so
    // friends with equal scores keep the order in which the caller gave them.
    std::ranges::stable_sort(beaten, std::ranges::greater(), [](const Shared<Friend>& each) { return each->score; });
    const ValueMap parameters{{"link", Globals::URL_FOR_FACEBOOK_POST.Get()},
                              {"name", BRAG_NAME},
                              {"caption", BRAG_CAPTION},
                              {"description", BragMessage(beaten)}};
    FacebookSession::instance()->ShowDialog(FEED_DIALOG, parameters, {this, &SocialManager::OnBragDialogComplete});
}

void SocialManager::OnBragDialogComplete(const std::optional<ValueMap>& result,
                                         const std::optional<FacebookError>& error) {
    // The post is checked first, so an answer that carries both a post and an error counts as
    // posted.
    if (Posted(result)) {
        Flurry::LogEvent("Social bragged Facebook");
        // The answer comes back through a callback, at a time when there may be no navigation. The
        // event has been logged by then, and only the slide-in is left out.
        if (Navigation::IsInstanced()) {
            SlideIn slideIn;
            slideIn.type = SlideInData::SlideInType::Brag;
            Navigation::QueueSlideIn(slideIn);
        }
    } else if (error) {
        // Only a reported error is shown to the player. An answer with neither a post nor an error
        // ends here without a popup.
        ShowDialogError();
    }
}

void SocialManager::RecommendAppFacebook() {
    if (!FacebookSession::HasOpenInstance()) {
        LogError("Not logged in to facebook");
        return;
    }
    const ValueMap parameters{{"link", Globals::URL_FOR_FACEBOOK_POST.Get()},
                              {"name", GAME_NAME},
                              {"caption", ""},
                              {"description", Strings::Get("FACEBOOK_RECOMMEND_CAPTION")}};
    FacebookSession::instance()->ShowDialog(FEED_DIALOG, parameters, {this, &SocialManager::OnRecommendDialogComplete});
}

void SocialManager::OnRecommendDialogComplete(const std::optional<ValueMap>& result,
                                              const std::optional<FacebookError>& error) {
    if (Posted(result)) {
        Flurry::LogEvent("Share link on Facebook");
    } else if (error) {
        ShowDialogError();
    }
}

// Achievements.

void SocialManager::InitAchievements() {
    if (!GameCenterPlugin::GetLocalPlayer().authenticated) {
        return;
    }
    // Numbers the loads so that only the newest one counts. If two are started as 1 and 2, the
    // answer to 1 finds the member at 2 and is dropped, whichever arrives first.
    const int context = ++_initAchievementsContext;
    GameCenterPlugin::LoadAchievements(
        {this, [this, context](const std::optional<std::vector<GameCenterPlugin::Achievement>>& achievements,
                               const GameCenterPlugin::ErrorText&) { OnAchievementsLoaded(context, achievements); }});
}

void SocialManager::OnAchievementsLoaded(
    int context, const std::optional<std::vector<GameCenterPlugin::Achievement>>& achievements) {
    // A failed load has no list and leaves the map as it was, or still absent.
    if (!achievements || context != _initAchievementsContext) {
        return;
    }
    // Made by the first load that succeeds, even one with an empty list. Whether the map exists
    // therefore tells "not loaded yet" from "loaded, with nothing in it".
    if (!_achievements) {
        _achievements.emplace();
    }
    for (const GameCenterPlugin::Achievement& achievement : *achievements) {
        // Merges into what is held: a loaded entry replaces the one with its identifier, and
        // entries the list doesn't mention stay.
        _achievements->insert_or_assign(achievement.identifier, achievement);
    }
}

void SocialManager::ReportAchievement(const std::string& achievementId, float percentCompleted) {
    // Written as a negated range so that NaN is refused too, since each comparison with NaN is
    // false. Both 0 and 100 are accepted.
    if (!(percentCompleted >= 0 && percentCompleted <= 100)) {
        LogError(
            Format("SocialManager.ReportAchievement: percentCompleted has invalid value: {0} (must be >= "
                   "0  and <= 100)",
                   percentCompleted));
        return;
    }
    if (!GameCenterPlugin::GetLocalPlayer().authenticated) {
        return;
    }
    if (_achievements) {
        const auto known = _achievements->find(achievementId);
        // Equal progress is held back as well: with 40 stored, reports of 40 or 25 stop here and
        // 41 goes out. An achievement missing from the map is reported whatever its percentage,
        // even 0.
        if (known != _achievements->end() && percentCompleted <= known->second.percentComplete) {
            return;
        }
    }
    // The map is updated in the callback and not here, so a failed report leaves the old
    // percentage and can be tried again. The id and percentage are captured by value because the
    // callback may outlive this call's arguments.
    GameCenterPlugin::ReportAchievement(
        achievementId, percentCompleted, false,
        {this, [this, achievementId, percentCompleted](const GameCenterPlugin::ErrorText& error) {
             OnAchievementReported(achievementId, percentCompleted, error);
         }});
}

void SocialManager::OnAchievementReported(const std::string& achievementId, float percentCompleted,
                                          const GameCenterPlugin::ErrorText& error) {
    // Without a loaded map nothing is kept. Creating one here would make it look as if a load had
    // succeeded.
    if (error || !_achievements) {
        return;
    }
    // Adds an entry when the load didn't list this achievement, which is why the identifier is
    // filled in as well.
    GameCenterPlugin::Achievement& stored = (*_achievements)[achievementId];
    stored.identifier = achievementId;
    stored.percentComplete = percentCompleted;
    stored.lastReportedDate = CDateTime::Now();
}

}  // namespace zemlin
