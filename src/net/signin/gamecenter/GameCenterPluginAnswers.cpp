/*
 * Turns the native side's messages back into typed results and gives them to the handlers that
 * wait for them. A message is split into fields, its count of fields is checked, the ticket in it
 * takes the handler out of `Depository`, and only then are the records read and the handler
 * called. The login and view-dismissed messages have no ticket: they go to the event and to the
 * handler kept in the component. `HandleAnswer` surrounds the reading, so a field that doesn't
 * parse ends in a log entry, and the handler isn't called.
 */
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Culture.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/threads/Depository.h"
#include "foundation/time/TimeUtility.h"
#include "net/signin/gamecenter/GameCenterPlugin.h"
#include "storage/mapper/TarvoJson.h"

// How the native side's answers are read. All but the signature answer are fields separated by '|', of which the
// first is the ticket and the second the error.

namespace zemlin {

namespace {

using Self = GameCenterPlugin;
using ErrorText = Self::ErrorText;
using Fields = std::vector<std::string>;

// Also the index of the first field after the two, where the records begin.
constexpr std::size_t TICKET_AND_ERROR = 2;
constexpr std::size_t PLAYER_FIELDS = 4;
constexpr std::size_t ACHIEVEMENT_FIELDS = 3;
constexpr std::size_t DESCRIPTION_FIELDS = 8;
// Ticket 0, error 1, title 2, group 3, maximum range 4, then the local player's score in 5 to 10.
// The scores of the list start at 11.
constexpr std::size_t LEADERBOARD_HEAD = 11;  ///< With the title, group, range and the local player's score.
constexpr std::size_t SCORE_FIELDS = 6;
constexpr std::size_t PHOTO_FIELDS = 4;
// This message and the next have no ticket or error in front. The fields here are whether there is
// a login view, the error code and the error text.
constexpr std::size_t AUTHENTICATION_FIELDS = 3;
constexpr std::size_t VIEW_DISMISSED_FIELDS = 3;

Fields Split(const std::string& text) {
    return Text::Split(text, Self::SEPARATION_CHAR);
}

// Must run on single fields after the split. Before it, "A&#124;B" would turn into "A|B" and be
// cut into two fields.
std::string Unescaped(const std::string& field) {
    return Text::Replace(field, Self::ESCAPED_SEPARATION_CHAR, std::string(1, Self::SEPARATION_CHAR));
}

// An empty field means success, so the handler gets none.
ErrorText ErrorIn(const std::string& field) {
    return field.empty() ? std::nullopt : std::optional(Unescaped(field));
}

std::optional<std::string> NoneIfEmpty(const std::string& field) {
    return field.empty() ? std::nullopt : std::optional(field);
}

// Only the exact text "true" counts; "True" and "1" are false.
bool IsTrue(const std::string& field) {
    return field == "true";
}

// These throw `FormatError` or `OverflowError`, which ends the handling of the answer.

template <class Number>
Number NumberIn(const std::string& field) {
    // For whole numbers, which are read without a culture, unlike the percentage in
    // `ReadAchievement`.
    return ParseNumber<Number>(field);
}

DateTime UnixDateIn(const std::string& field) {
    // The seconds must fit 32 signed bits, so 2147483647 is the last that can be read.
    return TimeUtility::FromUnixTime(NumberIn<std::int32_t>(field));
}

/// The fields after the ticket and the error, in groups of `size`: none when there are none.
template <class Record>
std::optional<std::vector<Record>> Groups(const Fields& fields, std::size_t start, std::size_t size,
                                          Record (*read)(const Fields&, std::size_t)) {
    // An answer without records gives none and not an empty list, so a handler must test for none
    // even when there was no error.
    if (fields.size() <= start) {
        return std::nullopt;
    }
    std::vector<Record> records;
    // Stops before a group that would run past the end. With 10 fields, a start of 2 and groups of
    // 4, it reads at 2 and at 6.
    for (std::size_t at = start; at + size <= fields.size(); at += size) {
        records.push_back(read(fields, at));
    }
    return records;
}

Self::Player ReadPlayer(const Fields& fields, std::size_t at) {
    Self::Player player{.playerID = fields[at], .alias = Unescaped(fields[at + 1])};
    // The alias stands in for a missing display name. It is unescaped already and must not be
    // unescaped again.
    player.displayName = fields[at + 2].empty() ? player.alias : Unescaped(fields[at + 2]);
    player.isFriend = IsTrue(fields[at + 3]);
    return player;
}

Self::Achievement ReadAchievement(const Fields& fields, std::size_t at) {
    return {.identifier = fields[at],
            .percentComplete = ParseNumber<float>(fields[at + 1], Culture::Current()),
            .lastReportedDate = UnixDateIn(fields[at + 2])};
}

Self::AchievementDescription ReadDescription(const Fields& fields, std::size_t at) {
    return {.identifier = fields[at],
            .title = Unescaped(fields[at + 1]),
            .unachievedDescription = Unescaped(fields[at + 2]),
            .achievedDescription = Unescaped(fields[at + 3]),
            .maximumPoints = NumberIn<int>(fields[at + 4]),
            .replayable = IsTrue(fields[at + 5]),
            .hidden = IsTrue(fields[at + 6]),
            .groupIdentifier = NoneIfEmpty(fields[at + 7])};
}

// Reads six fields from `at` on, both for the local player's score in the head and for those in
// the list. The caller must have checked that they are there.
Self::Score ReadScore(const Fields& fields, std::size_t at) {
    return {.playerID = fields[at],
            .rank = NumberIn<int>(fields[at + 1]),
            .value = NumberIn<std::int64_t>(fields[at + 2]),
            .formattedValue = Unescaped(fields[at + 3]),
            .date = UnixDateIn(fields[at + 4]),
            .context = NumberIn<std::uint64_t>(fields[at + 5])};
}

bool FitsGroups(const Fields& fields, std::size_t size) {
    // The first test protects the second: the sizes are unsigned, so a single field minus 2 would
    // wrap to a huge number. For groups of 4, 10 fields fit since 8 remain, and 9 don't.
    return fields.size() >= TICKET_AND_ERROR && (fields.size() - TICKET_AND_ERROR) % size == 0;
}

std::optional<std::string> MemberText(const Value& answer, std::string_view key) {
    const Value& member = answer[key];
    // A member that is null, isn't text or is empty counts as none, so an empty error reads as
    // success, as `ErrorIn` has it.
    return member.IsText() && !member.AsText().empty() ? std::optional(member.AsText()) : std::nullopt;
}

std::optional<Bytes> DecodedOrNone(const std::optional<std::string>& base64) {
    return base64 ? std::optional(DecodeBase64(*base64)) : std::nullopt;
}

/// Runs the handling of one answer, which a field that doesn't parse ends.
void HandleAnswer(std::string_view message, const auto& handle) {
    try {
        // The caller's handler runs in here too, so an `Error` it throws is also caught and logged
        // under this message's name. Exceptions of other types pass through.
        handle();
    } catch (const Error& error) {
        Self::LogError(std::string(message) + ": " + error.what());
    }
}

/// Checks the answer's shape and takes its handler out of the store; none if either fails, which it logs.
template <class Handler>
std::optional<Handler> TakeHandler(std::string_view message, const Fields& fields, bool fits, bool logsTicket) {
    // Has to come before the ticket is read, since the first field may not be there. An answer
    // that doesn't fit leaves its handler in the store, uncalled.
    if (!fits) {
        Self::LogError(Format("{0}: Unexpected number of parameters :{1}", message, fields.size()));
        return std::nullopt;
    }
    const int ticket = NumberIn<int>(fields[0]);
    std::optional<Handler> handler = Depository::CheckOut<Handler>(ticket);
    // Two cases in one: nothing waits under the ticket, for instance because an earlier answer
    // took it, or what was checked in is an empty callback.
    if (!handler || !*handler) {
        Self::LogError(
            Format(logsTicket ? "{0}: Handler not registered {1}" : "{0}: Handler not registered", message, ticket));
        return std::nullopt;
    }
    return handler;
}

/// An answer that lists records of `size` fields each, after the ticket and the error.
template <class Handler, class Record>
void AnswerGroups(std::string_view message, const std::string& text, std::size_t size,
                  Record (*read)(const Fields&, std::size_t)) {
    HandleAnswer(message, [&] {
        const Fields fields = Split(text);
        // The count is checked before the handler is taken, so `read` finds all its fields in each
        // group.
        if (const auto handler = TakeHandler<Handler>(message, fields, FitsGroups(fields, size), false)) {
            (*handler)(Groups(fields, TICKET_AND_ERROR, size, read), ErrorIn(fields[1]));
        }
    });
}

}  // namespace

void GameCenterPlugin::OnGameCenterAuthenticationEvent(const std::string& text) {
    constexpr std::string_view MESSAGE = "OnGameCenterAuthenticationEvent";
    // Set before anything is read, so an answer counts even if nobody listens or its fields are
    // wrong.
    _initialAuthenticationComplete = true;
    // With no handlers the text isn't read at all and `_hasLoginView` keeps its value. Whoever
    // needs the first answer must subscribe before `Init`.
    if (!authenticationEvent.HasHandlers()) {
        return;
    }
    HandleAnswer(MESSAGE, [&] {
        const Fields fields = Split(text);
        if (fields.size() != AUTHENTICATION_FIELDS) {
            LogError(Format("{0}: Unexpected number of parameters :{1}", MESSAGE, fields.size()));
        }
        _hasLoginView = IsTrue(fields[0]);
        // A wrong count is logged above but doesn't end the handling: the first field still sets
        // the flag, and the event is raised if at least three fields came.
        if (fields.size() >= AUTHENTICATION_FIELDS) {
            // No code becomes 0, which is none of the values in `GameCenterErrorCode`; those start
            // at 1.
            const int errorCode = fields[1].empty() ? 0 : NumberIn<int>(fields[1]);
            authenticationEvent.Raise(_hasLoginView, errorCode, ErrorIn(fields[2]));
        }
    });
}

void GameCenterPlugin::OnGameCenterViewDismissed(const std::string& text) {
    constexpr std::string_view MESSAGE = "OnGameCenterViewDismissed";
    HandleAnswer(MESSAGE, [&] {
        const Fields fields = Split(text);
        if (fields.size() != VIEW_DISMISSED_FIELDS) {
            LogError(Format("{0}: Unexpected number of parameters :{1}", MESSAGE, fields.size()));
            return;
        }
        const auto viewState = static_cast<ShowViewState>(NumberIn<int>(fields[0]));
        const auto timeScope = static_cast<LeaderboardTimeScope>(NumberIn<int>(fields[2]));
        // Emptied before the call, so a handler that shows another view can set the next one
        // without a warning and without losing it afterwards. The numbers are read first: if one
        // doesn't parse, the handler stays where it is. "0||2" stands for leaderboards, no
        // category and all time.
        const ViewDismissedHandler handler = std::exchange(_viewDismissedHandler, nullptr);
        if (handler) {
            handler(viewState, NoneIfEmpty(fields[1]), timeScope);
        }
    });
}

void GameCenterPlugin::OnGameCenterGenerateIdentityVerificationSignatureComplete(const std::string& text) {
    constexpr std::string_view MESSAGE = "OnGameCenterGenerateIdentityVerificationSignatureComplete";
    Value answer;
    // Has its own `catch`, wider than that of `HandleAnswer`, so every standard exception from the
    // parser ends in the one message below.
    try {
        answer = TarvoJson::Deserialize(text);
    } catch (const std::exception&) {
        answer = nullptr;
    }
    // The map is tested first, as the members are looked up only in a map. A null context passes
    // and counts as ticket 0; a text is refused.
    if (!answer.IsMap() || (!answer["context"].IsNull() && !answer["context"].IsInteger())) {
        LogError(Format("{0}: Could not parse result", MESSAGE));
        return;
    }
    HandleAnswer(MESSAGE, [&] {
        const GenerateIdentityVerificationSignatureResult result{
            .context = answer["context"].IsInteger() ? answer["context"].AsInt() : 0,
            .publicKeyUrl = MemberText(answer, "publicKeyUrl"),
            .signature = MemberText(answer, "signature"),
            .salt = MemberText(answer, "salt"),
            .timestamp = answer["timestamp"].IsInteger() ? answer["timestamp"].AsUInt64() : 0,
            .error = MemberText(answer, "error")};
        const auto handler =
            Depository::CheckOut<GenerateIdentityVerificationSignatureCompletionHandler>(result.context);
        if (!handler || !*handler) {
            LogError(Format("{0}: Handler not registered", MESSAGE));
            return;
        }
        // Decoded only once a handler is there to receive them. Either one is none if the answer
        // left it out.
        const std::optional<Bytes> signature = DecodedOrNone(result.signature);
        const std::optional<Bytes> salt = DecodedOrNone(result.salt);
        (*handler)(result.publicKeyUrl, signature, salt, result.timestamp, result.error);
    });
}

void GameCenterPlugin::OnGameCenterLoadFriendsComplete(const std::string& text) {
    constexpr std::string_view MESSAGE = "OnGameCenterLoadFriendsComplete";
    HandleAnswer(MESSAGE, [&] {
        const Fields fields = Split(text);
        const auto handler =
            TakeHandler<LoadFriendsCompletionHandler>(MESSAGE, fields, fields.size() >= TICKET_AND_ERROR, false);
        if (!handler) {
            return;
        }
        std::optional<std::vector<std::string>> friends;
        if (fields.size() > TICKET_AND_ERROR) {
            friends.emplace(fields.begin() + TICKET_AND_ERROR, fields.end());
        }
        (*handler)(friends, ErrorIn(fields[1]));
    });
}

void GameCenterPlugin::OnGameCenterLoadPlayersComplete(const std::string& text) {
    // For example "7||p1|Fox||true" has six fields, of which four make one player: id "p1", alias
    // "Fox", the same display name since its field is empty, and a friend.
    AnswerGroups<LoadPlayersCompletionHandler>("OnGameCenterLoadPlayersComplete", text, PLAYER_FIELDS, &ReadPlayer);
}

void GameCenterPlugin::OnGameCenterLoadAchievementsComplete(const std::string& text) {
    AnswerGroups<LoadAchievementsCompletionHandler>("OnGameCenterLoadAchievementsComplete", text, ACHIEVEMENT_FIELDS,
                                                    &ReadAchievement);
}

void GameCenterPlugin::OnGameCenterLoadAchievementDescriptionsComplete(const std::string& text) {
    AnswerGroups<LoadAchievementDescriptionsCompletionHandler>("OnGameCenterLoadAchievementDescriptionsComplete", text,
                                                               DESCRIPTION_FIELDS, &ReadDescription);
}

void GameCenterPlugin::OnGameCenterLoadLeaderboardComplete(const std::string& text) {
    constexpr std::string_view MESSAGE = "OnGameCenterLoadLeaderboardComplete";
    HandleAnswer(MESSAGE, [&] {
        const Fields fields = Split(text);
        // Either just the ticket and the error, or the whole head with any number of full scores:
        // 2, 11, 17 or 23 fields fit, 12 don't. Testing for the head first keeps the unsigned
        // subtraction from wrapping.
        const bool fits = fields.size() == TICKET_AND_ERROR ||
                          (fields.size() >= LEADERBOARD_HEAD && (fields.size() - LEADERBOARD_HEAD) % SCORE_FIELDS == 0);
        const auto handler = TakeHandler<LoadLeaderboardCompletionHandler>(MESSAGE, fields, fits, false);
        if (!handler) {
            return;
        }
        std::optional<Leaderboard> leaderboard;
        if (fields.size() >= LEADERBOARD_HEAD) {
            // The category, scopes and range stay at their defaults here. The handler taken out
            // above is the wrapper from `WithQuery`, which fills in what was asked for.
            leaderboard = Leaderboard{.localPlayerScore = ReadScore(fields, LEADERBOARD_HEAD - SCORE_FIELDS),
                                      .groupIdentifier = NoneIfEmpty(fields[3]),
                                      .maxRange = NumberIn<std::uint32_t>(fields[4]),
                                      .title = fields[2]};
            // The check above makes the steps end exactly at the last field: with 23 fields the
            // scores start at 11 and 17.
            for (std::size_t at = LEADERBOARD_HEAD; at < fields.size(); at += SCORE_FIELDS) {
                leaderboard->scores.push_back(ReadScore(fields, at));
            }
        }
        (*handler)(leaderboard, ErrorIn(fields[1]));
    });
}

void GameCenterPlugin::OnGameCenterLoadPhotoComplete(const std::string& text) {
    constexpr std::string_view MESSAGE = "OnGameCenterLoadPhotoComplete";
    HandleAnswer(MESSAGE, [&] {
        const Fields fields = Split(text);
        const auto handler =
            TakeHandler<InternalLoadPhotoCompletionHandler>(MESSAGE, fields, fields.size() == PHOTO_FIELDS, true);
        // The message brings only the photo's size. The pixels are fetched by the callback that
        // `LoadPhoto` checked in, under the same ticket.
        if (handler) {
            (*handler)(NumberIn<int>(fields[2]), NumberIn<int>(fields[3]), ErrorIn(fields[1]));
        }
    });
}

void GameCenterPlugin::OnGameCenterRequestComplete(const std::string& text) {
    constexpr std::string_view MESSAGE = "OnGameCenterRequestComplete";
    HandleAnswer(MESSAGE, [&] {
        const Fields fields = Split(text);
        // Serves the requests that bring back no data, the reports and the reset. "9|" tells the
        // handler under ticket 9 of success, and "9|No network" gives it that text as the error.
        const auto handler =
            TakeHandler<RequestCompleteHandler>(MESSAGE, fields, fields.size() == TICKET_AND_ERROR, true);
        if (handler) {
            (*handler)(ErrorIn(fields[1]));
        }
    });
}

}  // namespace zemlin
