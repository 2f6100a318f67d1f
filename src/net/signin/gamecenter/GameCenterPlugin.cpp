/*
 * Sends each Game Center operation down to the native library and keeps what is needed to deliver
 * the answer later. On iOS `Init` must come first: it creates the one component that the native
 * side sends its messages to. An operation with a completion handler trades it in `Depository` for
 * a ticket and passes the ticket along with the call; the answer methods of the same class use
 * that number to find the handler again. Where an answer leaves out something the caller should
 * get back, a wrapper that remembers it is checked in instead.
 */
#include "net/signin/gamecenter/GameCenterPlugin.h"

#include <cstring>
#include <functional>

#include "engine/platform/native/NativeObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Culture.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/threads/Depository.h"
#include "net/device/PluginUtil.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

using Self = GameCenterPlugin;
using ErrorText = Self::ErrorText;

constexpr const char* TICKET_CONTEXT = "GameCenterPlugin";

// Null until `Init` has run on iOS, which is how methods such as `ShowView` know that they were
// called too early. `constinit` sets it before any code runs, so the order of start-up code can't
// matter.
constinit Ref<GameCenterPlugin> bridge;

Value Call(std::string_view entryPoint, const ValueList& arguments = {}) {
    return NativeObject::CallStatic(Self::NATIVE_LIBRARY, entryPoint, arguments);
}

// The texts go in unescaped, so none may contain '|' itself: "a" and "b" become "a|b", and a '|'
// within a text would look like one more border.
std::string Join(const std::vector<std::string>& texts) {
    return Text::Join(texts, std::string(1, Self::SEPARATION_CHAR));
}

std::optional<std::string> TextOrNone(const Value& value) {
    return value.IsText() ? std::optional(value.AsText()) : std::nullopt;
}

/// The ticket to send with the call, or none where the call goes no further. Elsewhere than on iOS the handler hears
/// of that at once.
template <class Handler>
std::optional<int> TicketFor(const Handler& handler, std::string_view operation, const auto& answerNotOnIOS) {
    // The platform is asked first because `Init` creates no bridge elsewhere. The other way round,
    // a call there would count as one before `Init`, and the handler would never hear its error.
    if (!Self::isSupported()) {
        if (handler) {
            // Runs inside the caller's own call, before the operation returns, so the caller must
            // be ready for its handler by then.
            answerNotOnIOS();
        }
        return std::nullopt;
    }
    if (!bridge) {
        // Only the log tells of this case: the handler is neither stored nor called.
        Self::LogError(std::string(operation) + " was called before Init");
        return std::nullopt;
    }
    return Depository::CheckIn(handler, TICKET_CONTEXT);
}

/// Checks the internal handler in whether or not the caller gave one.
template <class Handler>
std::optional<int> TicketForWrapper(const auto& callers, const Handler& wrapper, std::string_view operation,
                                    const auto& answerNotOnIOS) {
    // The wrapper is set even when the caller gave no handler, so `TicketFor` would go on to
    // `answerNotOnIOS`, which calls the caller's handler without testing it. That handler is
    // therefore tested here; past this block the platform is iOS and that answer no longer runs.
    if (!Self::isSupported()) {
        if (callers) {
            answerNotOnIOS();
        }
        return std::nullopt;
    }
    return TicketFor(wrapper, operation, answerNotOnIOS);
}

/// Hands a loaded leaderboard on with the query that asked for it written in, since the answer leaves it out.
Self::LoadLeaderboardCompletionHandler WithQuery(const Self::LoadLeaderboardCompletionHandler& handler,
                                                 const std::function<void(Self::Leaderboard&)>& writeQuery) {
    // Captures copies, since the answer comes after the operation has returned and its arguments
    // are gone.
    return Unowned([=](const std::optional<Self::Leaderboard>& answer, const ErrorText& error) {
        if (!handler) {
            return;
        }
        // The answer is const, so the query is written into a copy. A failed load has no
        // leaderboard to write to and passes on with its error alone.
        std::optional<Self::Leaderboard> leaderboard = answer;
        if (leaderboard) {
            writeQuery(*leaderboard);
        }
        handler(leaderboard, error);
    });
}

// Fetches a loaded photo's pixels under the ticket of its request, in the size the caller wants
// for the texture. Returns null unless exactly width times height pixels come back.
Ref<Texture> PhotoTexture(int ticket, int width, int height) {
    const Value pixels = Call("_GameCenterGetPhotoPixels", {ticket, width, height});
    // Widening the width first keeps the product out of `int`. The exact match guards the `memcpy`
    // below: a 128 by 64 texture needs 8192 `Color32` values, and with fewer the copy would read
    // past the end of the bytes.
    const std::size_t size = static_cast<std::size_t>(width) * height * sizeof(Color32);
    if (pixels.Kind() != ValueKind::Bytes || pixels.AsBytes().size() != size) {
        return nullptr;
    }
    Image image(width, height);
    std::memcpy(image.Pixels().data(), pixels.AsBytes().data(), size);
    return Texture::Create(std::move(image), {.repeats = false, .mipmaps = false});
}

}  // namespace

ENGINE_REGISTER(GameCenterPlugin);

// The strings are the names by which the native side's messages find their methods, so they must
// stay as the native side sends them, even if a method here is renamed.
void GameCenterPlugin::Describe(TypeBuilder<GameCenterPlugin>& type) {
    type.Base<Component>()
        .Namespace("Tarvo.GameCenter")
        .Handler("OnGameCenterAuthenticationEvent", &Self::OnGameCenterAuthenticationEvent)
        .Handler("OnGameCenterViewDismissed", &Self::OnGameCenterViewDismissed)
        .Handler("OnGameCenterGenerateIdentityVerificationSignatureComplete",
                 &Self::OnGameCenterGenerateIdentityVerificationSignatureComplete)
        .Handler("OnGameCenterLoadFriendsComplete", &Self::OnGameCenterLoadFriendsComplete)
        .Handler("OnGameCenterLoadPlayersComplete", &Self::OnGameCenterLoadPlayersComplete)
        .Handler("OnGameCenterLoadAchievementsComplete", &Self::OnGameCenterLoadAchievementsComplete)
        .Handler("OnGameCenterLoadAchievementDescriptionsComplete",
                 &Self::OnGameCenterLoadAchievementDescriptionsComplete)
        .Handler("OnGameCenterLoadLeaderboardComplete", &Self::OnGameCenterLoadLeaderboardComplete)
        .Handler("OnGameCenterLoadPhotoComplete", &Self::OnGameCenterLoadPhotoComplete)
        .Handler("OnGameCenterRequestComplete", &Self::OnGameCenterRequestComplete);
}

bool GameCenterPlugin::isSupported() {
    return PlatformManager::Get() == PlatformKind::iOS;
}

// False before `Init` as well as when the last answer that was read offered no view, so it can't
// tell the two apart.
bool GameCenterPlugin::hasLoginView() {
    return bridge && bridge->_hasLoginView;
}

bool GameCenterPlugin::initialAuthenticationComplete() {
    return bridge && bridge->_initialAuthenticationComplete;
}

void GameCenterPlugin::LogError(std::string_view message) {
    QuexDebug::LogError(std::string(LOG_PREFIX).append(message));
}

void GameCenterPlugin::LogWarning(std::string_view message) {
    QuexDebug::LogWarning(std::string(LOG_PREFIX).append(message));
}

// Calling it again does nothing, since the bridge is kept. The bridge has to exist before the
// native call, which passes the name of its owner as the address for the messages.
void GameCenterPlugin::Init() {
    if (!isSupported()) {
        LogError("Could not authenticate local player (not on iOS)");
        return;
    }
    if (!bridge) {
        bridge = PluginUtil::CreateBridgeObject<GameCenterPlugin>();
        Call("_GameCenterInit", {bridge->Owner().Name()});
    }
}

void GameCenterPlugin::ShowLoginView() {
    if (!isSupported()) {
        LogError("Could not show login view (not on iOS)");
    } else if (!bridge) {
        LogError("ShowLoginView was called before Init");
    } else if (bridge->_hasLoginView) {
        // Uses the view up: a second call does nothing until another authentication answer sets
        // the flag again. Clearing it before the native call keeps a new answer from being
        // overwritten.
        bridge->_hasLoginView = false;
        Call("_GameCenterShowLoginView");
    }
}

// Starts from an empty player, so nothing of an earlier one stays behind, and elsewhere than on
// iOS the result is that empty player. It asks for no bridge, because the result is the return
// value and not a later message.
void GameCenterPlugin::GetLocalPlayer(LocalPlayer& player) {
    player = {};
    if (!isSupported()) {
        return;
    }
    const Value filled = Call("_GameCenterGetLocalPlayer");
    player.playerID = TextOrNone(filled["playerID"]);
    player.alias = TextOrNone(filled["alias"]);
    player.displayName = TextOrNone(filled["displayName"]);
    // A member that isn't a bool counts as false, just as `TextOrNone` makes none of one that
    // isn't text.
    player.underage = filled["underage"].IsBool() && filled["underage"].AsBool();
    player.authenticated = filled["authenticated"].IsBool() && filled["authenticated"].AsBool();
    // The same fallback as in `ReadPlayer` for other players. With no alias either, the name stays
    // none.
    if (!player.displayName) {
        player.displayName = player.alias;
    }
}

GameCenterPlugin::LocalPlayer GameCenterPlugin::GetLocalPlayer() {
    LocalPlayer player;
    GetLocalPlayer(player);
    return player;
}

bool GameCenterPlugin::ArePhotosSupported() {
    if (!isSupported()) {
        return false;
    }
    if (!bridge) {
        LogError("ArePhotosSupported was called before Init");
        return false;
    }
    return Call("_GameCenterArePhotosSupported").AsBool();
}

// The handler waits in the bridge and not in `Depository`, because the message about the dismissal
// carries no ticket. There is room for one only.
void GameCenterPlugin::ShowView(ShowViewState viewState, const std::optional<std::string>& leaderboardCategory,
                                LeaderboardTimeScope leaderboardTimeScope, ViewDismissedHandler handler) {
    if (!isSupported()) {
        return;
    }
    if (!bridge) {
        LogError("ShowView was called before Init");
        return;
    }
    // Only a warning: the new handler still replaces the waiting one, which is then never called,
    // and the view is asked for all the same. Passing an empty handler replaces it too.
    if (bridge->_viewDismissedHandler) {
        LogWarning("ShowView called while a view is already shown. Only one dismissed handler can be set at a time.");
    }
    bridge->_viewDismissedHandler = std::move(handler);
    // No category goes down as an empty `Value`, not as an empty text.
    Call("_GameCenterShowView",
         {static_cast<int>(viewState), leaderboardCategory ? Value(*leaderboardCategory) : Value(),
          static_cast<int>(leaderboardTimeScope)});
}

void GameCenterPlugin::GenerateIdentityVerificationSignature(
    GenerateIdentityVerificationSignatureCompletionHandler handler) {
    if (const auto ticket = TicketFor(handler, "GenerateIdentityVerificationSignature", [&] {
            handler(std::nullopt, std::nullopt, std::nullopt, 0,
                    "Could not generate identity verification signature (not on iOS)");
        })) {
        Call("_GameCenterGenerateIdentityVerificationSignature", {*ticket});
    }
}

void GameCenterPlugin::LoadFriends(LoadFriendsCompletionHandler handler) {
    if (const auto ticket =
            TicketFor(handler, "LoadFriends", [&] { handler(std::nullopt, "Could not load friends (not on iOS)"); })) {
        Call("_GameCenterLoadFriends", {*ticket});
    }
}

// The ids travel as one text, joined with '|', and the ticket follows as the last argument.
void GameCenterPlugin::LoadPlayers(const std::vector<std::string>& playerIDs, LoadPlayersCompletionHandler handler) {
    if (const auto ticket =
            TicketFor(handler, "LoadPlayers", [&] { handler(std::nullopt, "Could not load players (not on iOS)"); })) {
        Call("_GameCenterLoadPlayers", {Join(playerIDs), *ticket});
    }
}

void GameCenterPlugin::LoadPhoto(const std::string& playerID, PhotoSize size, int textureWidth, int textureHeight,
                                 LoadPhotoCompletionHandler handler) {
    // The callback needs the ticket to fetch the pixels, but the ticket exists only once the
    // callback is checked in. This shared number bridges the gap: the callback holds it now, and
    // it is filled in before the native call, so it is there when the answer comes.
    const auto context = MakeShared<int>(0);
    const InternalLoadPhotoCompletionHandler internal = Unowned(
        [context, playerID, textureWidth, textureHeight, handler](int width, int height, const ErrorText& error) {
            Ref<Texture> photo;
            // The size in the answer only says whether there is a photo, with 0 for none. The
            // pixels are then asked for in the caller's texture size: a photo of 300 by 300 with a
            // wanted size of 64 by 64 gives a texture of 64 by 64.
            if (width != 0 && height != 0) {
                photo = PhotoTexture(*context, textureWidth, textureHeight);
            }
            if (handler) {
                // The player's id comes from the capture, since the answer has only a ticket, an
                // error and a size. The photo is null if there was none or its pixels didn't fit.
                handler(playerID, photo, error);
            }
        });
    if (const auto ticket = TicketForWrapper(
            handler, internal, "LoadPhoto", [&] { handler(playerID, nullptr, "Could not load photo (not on iOS)"); })) {
        *context = *ticket;
        Call("_GameCenterLoadPhoto", {playerID, static_cast<int>(size), *ticket});
    }
}

void GameCenterPlugin::ReportScore(const std::string& category, std::int64_t scoreValue, std::uint64_t scoreContext,
                                   RequestCompleteHandler handler) {
    if (const auto ticket =
            TicketFor(handler, "ReportScore", [&] { handler("Could not report score (not on iOS)"); })) {
        Call("_GameCenterReportScore", {category, scoreValue, scoreContext, *ticket});
    }
}

void GameCenterPlugin::LoadLeaderboard(const std::string& category, LeaderboardPlayerScope playerScope,
                                       LeaderboardTimeScope timeScope, int rangeBegin, int rangeCount,
                                       LoadLeaderboardCompletionHandler handler) {
    // The answer has the title, the group, the maximum range and the scores, but none of these
    // five. `WithQuery` writes them in before the caller's handler sees the leaderboard.
    const LoadLeaderboardCompletionHandler internal = WithQuery(handler, [=](Leaderboard& leaderboard) {
        leaderboard.category = category;
        leaderboard.playerScope = playerScope;
        leaderboard.timeScope = timeScope;
        leaderboard.rangeBegin = rangeBegin;
        leaderboard.rangeCount = rangeCount;
    });
    if (const auto ticket = TicketForWrapper(handler, internal, "LoadLeaderboard", [&] {
            handler(std::nullopt, "Could not load leaderboard (not on iOS)");
        })) {
        Call("_GameCenterLoadLeaderboard",
             {category, static_cast<int>(playerScope), static_cast<int>(timeScope), rangeBegin, rangeCount, *ticket});
    }
}

void GameCenterPlugin::LoadLeaderboardForIDs(const std::string& category, const std::vector<std::string>& playerIDs,
                                             LeaderboardTimeScope timeScope, LoadLeaderboardCompletionHandler handler) {
    // This query has no player scope or range, so those stay at their defaults in the result:
    // `Global`, 0 and 0. They say nothing about the ids asked for.
    const LoadLeaderboardCompletionHandler internal = WithQuery(handler, [=](Leaderboard& leaderboard) {
        leaderboard.category = category;
        leaderboard.timeScope = timeScope;
    });
    if (const auto ticket = TicketForWrapper(handler, internal, "LoadLeaderboardForIDs", [&] {
            handler(std::nullopt, "Could not load leaderboard for ids (not on iOS)");
        })) {
        Call("_GameCenterLoadLeaderboardForIDs", {category, Join(playerIDs), static_cast<int>(timeScope), *ticket});
    }
}

void GameCenterPlugin::ReportAchievement(const std::string& identifier, float percentComplete,
                                         bool showsCompletionBanner, RequestCompleteHandler handler) {
    if (const auto ticket =
            TicketFor(handler, "ReportAchievement", [&] { handler("Could not report achievement (not on iOS)"); })) {
        Call("_GameCenterReportAchievement", {identifier, percentComplete, showsCompletionBanner ? 1 : 0, *ticket});
    }
}

void GameCenterPlugin::ReportAchievement(const Achievement& achievement, bool showsCompletionBanner,
                                         RequestCompleteHandler handler) {
    // Sends only the identifier and the percentage; the achievement's own date is not passed on.
    ReportAchievement(achievement.identifier, achievement.percentComplete, showsCompletionBanner, std::move(handler));
}

void GameCenterPlugin::ReportAchievements(const std::vector<Achievement>& achievements, bool showsCompletionBanner,
                                          RequestCompleteHandler handler) {
    if (const auto ticket =
            TicketFor(handler, "ReportAchievements", [&] { handler("Could not report achievements (not on iOS)"); })) {
        std::vector<std::string> interleaved;
        // Each achievement becomes two texts in a row, so the order matters: "a" at 50 and "b" at
        // 100 travel as "a|50|b|100". The percentage is written in the current culture, the same
        // one `ReadAchievement` reads it with.
        for (const Achievement& achievement : achievements) {
            interleaved.push_back(achievement.identifier);
            interleaved.push_back(FormatNumber(achievement.percentComplete, "", Culture::Current()));
        }
        Call("_GameCenterReportAchievements", {Join(interleaved), showsCompletionBanner ? 1 : 0, *ticket});
    }
}

void GameCenterPlugin::LoadAchievements(LoadAchievementsCompletionHandler handler) {
    if (const auto ticket = TicketFor(handler, "LoadAchievements",
                                      [&] { handler(std::nullopt, "Could not load achievements (not on iOS)"); })) {
        Call("_GameCenterLoadAchievements", {*ticket});
    }
}

void GameCenterPlugin::LoadAchievementDescriptions(LoadAchievementDescriptionsCompletionHandler handler) {
    if (const auto ticket = TicketFor(handler, "LoadAchievementDescriptions", [&] {
            handler(std::nullopt, "Could not load achievement descriptions (not on iOS)");
        })) {
        Call("_GameCenterLoadAchievementDescriptions", {*ticket});
    }
}

void GameCenterPlugin::ResetAchievements(RequestCompleteHandler handler) {
    // Shares its handler type, and so its answer method `OnGameCenterRequestComplete`, with the
    // operations that report scores and achievements.
    if (const auto ticket =
            TicketFor(handler, "ResetAchievements", [&] { handler("Could not reset achievements (not on iOS)"); })) {
        Call("_GameCenterResetAchievements", {*ticket});
    }
}

}  // namespace zemlin
