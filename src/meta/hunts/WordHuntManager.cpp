/*
 * Fetches the daily word from the server, records the letters the player picks up and pays a
 * reward chosen by the streak of completed words. A reply must pass the checksum and content
 * checks before it is kept in _lastRawData and applied by LoadFromRawData(), which saves the
 * server time first and then lets InitWordHunt() store the word and its expiry. PickedupLetter()
 * sets one bit for each letter position in the saved mask and calls PayOut() once all are set.
 * Word, mask, expiry and streak live in EventsSave, so the queries work from the save alone.
 */
#include "meta/hunts/WordHuntManager.h"

#include <algorithm>
#include <cmath>

#include "analytics/Flurry.h"
#include "data/catalogues/ObtainableItemSource.h"
#include "data/globals/Globals.h"
#include "engine/platform/web/WebTransfer.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/text/StringUtility.h"
#include "foundation/time/CDateTime.h"
#include "meta/hunts/DailyLetterPickupManager.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/RewardManager.h"
#include "net/backend/ResponseLimits.h"
#include "powerups/pickups/PickupManager.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {
namespace {

constinit FirstUse<WordHuntManager> manager;

constexpr int FIELD_COUNT = 10;
constexpr int KEY_NUMBER_TOP = 999;  ///< Excluded.
constexpr int DAYS_IN_A_SHORT_YEAR = 365;
constexpr int STREAK_CELLS = 5;

constexpr char COINS_SOURCE[] = "WeeklyHunt";  // Saves and analytics have always used this.

// Doesn't check the index; callers must first know that the reply has FIELD_COUNT fields.
const std::string& Field(const std::vector<std::string>& rawData, int index) {
    return rawData[static_cast<std::size_t>(index)];
}

IntMask AllLettersOf(const std::string& word) {
    const int length = std::min<int>(static_cast<int>(word.size()), 32);
    // One bit for each letter: five letters give (1 << 5) - 1 = 31. Length 32 is handled apart
    // because shifting a 32-bit value by 32 is undefined; -1 has all 32 bits set.
    return IntMask(length >= 32 ? -1 : static_cast<int>((std::uint32_t{1} << length) - 1));
}

void QueueSlideIn(const SlideIn& slideIn) {
    Navigation::QueueSlideIn(slideIn);
}

}  // namespace

WordHuntManager& WordHuntManager::instance() {
    return *manager;
}

// The hooks are added only here, so neither screen changes nor refreshes lead to a download until
// the manager exists.
WordHuntManager::WordHuntManager() {
    UIScreenEvents::OnChangedScreen.Add(this, &WordHuntManager::AutoSyncer);
    AppRefreshHandler::hasRefreshed.Add(this, &WordHuntManager::AppHasRefreshed);
}

void WordHuntManager::DownloadDaily() {
    CoroutineUtil::StartCoroutine(DownloadDailyCoroutine());
}

void WordHuntManager::DownloadDailyIfExpired() {
    if (EventsSave::wordHuntTimeLeft() <= Duration()) {
        DownloadDaily();
    }
}

void WordHuntManager::AutoSyncer(const std::string& screenName) {
    if (screenName == "FrontScreen" || screenName == "GameOverScreen") {
        DownloadDailyIfExpired();
    }
}

void WordHuntManager::AppHasRefreshed(RefreshType refreshType) {
    if (!AppRefreshHandler::HasFlag(refreshType, RefreshType::Data)) {
        return;
    }
    // Another save has taken over: give it the word that this session already has, if asking again is too soon.
    if (!IsAllowedToMakeRequest(CDateTime::UtcNow()) && _lastRawData) {
        LoadFromRawData(*_lastRawData);
    } else {
        DownloadDaily();
    }
}

// The interval must be exceeded; a request exactly at its end is still refused.
bool WordHuntManager::IsAllowedToMakeRequest(DateTime now) const {
    return now - _lastRequestTime > Duration::Seconds(Globals::DAILY_QUEST_MIN_REQUEST_INTERVAL);
}

Routine WordHuntManager::DownloadDailyCoroutine() {
    const DateTime now = CDateTime::UtcNow();
    if (!IsAllowedToMakeRequest(now)) {
        co_return;
    }
    // Noted before the request goes out, so a failed attempt also counts towards the interval and
    // a second call can't start while this one has just begun.
    _lastRequestTime = now;

    const std::string key = GenerateKey();
    WebForm form;
    form.Add("key", key);
    WebRequest request = WebRequest::Post(Globals::DAILY_QUEST_URL(), form);
    request.replyLimit = ResponseLimits::DAILY_WORD;
    const WebTransfer transfer(std::move(request));
    while (!transfer.IsDone()) {
        // Gives the frame back while the transfer runs, so the wait doesn't block the game.
        co_await NextFrame();
    }

    const WebReply& reply = transfer.Reply();
    if (!reply.Succeeded()) {
        // The class's warnings are silent: a phone without signal is no error.
        co_return;
    }
    const std::vector<std::string> rawData = Text::Split(reply.Text(), ';');
    if (!SHA1HashCheck(rawData, key)) {
        QuexDebug::LogError("DailyWord.DownloadDailyCoroutine: Checksum failed");
        co_return;
    }
    if (!HasUsableContent(rawData)) {
        QuexDebug::LogError("DailyWord.DownloadDailyCoroutine: Reply refused: its word or its seconds don't fit");
        co_return;
    }
    // Kept only after both checks, because AppHasRefreshed() applies this copy again without
    // repeating them.
    _lastRawData = rawData;
    LoadFromRawData(rawData);
}

// Joins the fields, the request's key and the shared secret in a fixed order and compares the
// SHA-1 digest with the reply's checksum field. The order is part of the agreement with the
// server: moving one field changes the digest. Since the key goes in, a reply computed for a
// different key doesn't match. Fewer than FIELD_COUNT fields fail before any is read; extra ones
// are ignored.
bool WordHuntManager::SHA1HashCheck(const std::vector<std::string>& rawData, const std::string& key) {
    if (rawData.size() < FIELD_COUNT) {
        return false;
    }
    using Fields = WordHuntServerData;
    std::string signedText = Field(rawData, Fields::wordIndex) + Field(rawData, Fields::dailyWord) +
                             Field(rawData, Fields::year) + key + Globals::DAILY_QUEST_SECRET.Get();
    for (const int field :
         {Fields::month, Fields::day, Fields::hour, Fields::minute, Fields::second, Fields::expireSeconds}) {
        signedText += Field(rawData, field);
    }
    const std::string digest = StringUtility::ToHexString(Checksum::ComputeSHA1(signedText), true);
    // Lowering the received checksum lets upper-case hex digits compare the same as lower-case
    // ones.
    return Text::ToLower(Field(rawData, Fields::checksum)) == digest;
}

// Limits the word's length because each letter needs its own bit in the unlocked mask, and makes
// sure that the seconds are a number before the reply is kept.
bool WordHuntManager::HasUsableContent(const std::vector<std::string>& rawData) {
    return rawData.size() >= FIELD_COUNT &&
           Field(rawData, WordHuntServerData::dailyWord).size() <= static_cast<std::size_t>(MAX_WORD_LENGTH) &&
           TryParseNumber<int>(Field(rawData, WordHuntServerData::expireSeconds)).has_value();
}

void WordHuntManager::LoadFromRawData(const std::vector<std::string>& rawData) {
    using Fields = WordHuntServerData;
    const std::optional<int> secondsLeft = TryParseNumber<int>(Field(rawData, Fields::expireSeconds));
    if (!secondsLeft) {
        return;  // Refused before it was kept; a reply is never applied without its checks.
    }
    // Must come before InitWordHunt(), which adds the seconds left to the server time saved here.
    CalculateAndSaveLastKnownServerTime(Field(rawData, Fields::year), Field(rawData, Fields::month),
                                        Field(rawData, Fields::day), Field(rawData, Fields::hour),
                                        Field(rawData, Fields::minute), Field(rawData, Fields::second));
    InitWordHunt(Field(rawData, Fields::dailyWord), *secondsLeft);
}

void WordHuntManager::CalculateAndSaveLastKnownServerTime(const std::string& year, const std::string& month,
                                                          const std::string& day, const std::string& hour,
                                                          const std::string& minute, const std::string& second) {
    // A part that isn't a number, or a date that DateTime rejects by throwing, is logged, and the
    // last known server time stays as it was.
    try {
        const DateTime serverTime(ParseNumber<int>(year), ParseNumber<int>(month), ParseNumber<int>(day),
                                  ParseNumber<int>(hour), ParseNumber<int>(minute), ParseNumber<int>(second),
                                  DateKind::Utc);
        UserSave::SetLastKnownServerTime(serverTime);
    } catch (const std::exception& exception) {
        QuexDebug::LogError(std::string("DailyWord.CalculateAndSaveLastKnownServerTime: Was not able to parse the date "
                                        "received from the server. Exception: ") +
                            exception.what());
    }
}

void WordHuntManager::InitWordHunt(const std::string& dailyWord, int secondsLeft) {
    std::string word = dailyWord;
    if (Globals::DEBUG_USE_DEBUG_DAILYWORD) {
        word = std::string(Globals::DEBUG_DAILYWORD);
        secondsLeft += 1;
    }
    // A new day is recognised by a different word. The same word arriving again, as after a second
    // download, keeps the collected letters and the payout mark.
    if (word != EventsSave::wordHuntDailyWord()) {  // A new day.
        EventsSave::SetWordHuntDailyWord(word);
        EventsSave::SetWordHuntPayedOut(false);
        EventsSave::SetWordHuntUnlockedMask(0);
    }
    // Once the word is paid, its letters aren't switched on again.
    if (!EventsSave::wordHuntPayedOut()) {
        PickupManager::Instance()->SetPickerState(PickerType::LetterHuntDaily, PickerEnabledState::Enabled);
        DailyLetterPickupManager::Instance()->UpdateLetter();
    }
    const Duration left = Duration::Seconds(secondsLeft);
    const DateTime serverExpiry = UserSave::lastKnownServerTime() + left;
    // The expiry is kept by the server's clock and by the device's. Applying the same reply twice
    // gives the same server expiry, for instance 10:00 plus 3600 seconds is 11:00 both times, so
    // the device deadline isn't moved later by the replay.
    if (serverExpiry != EventsSave::wordHuntExpireTime()) {
        EventsSave::SetWordHuntExpireTime(serverExpiry);
        EventsSave::SetWordHuntExpireDeviceTime(CDateTime::UtcNow() + left);
    }
}

// Four capitals, a number from 0 to 998 without padding and two more capitals, such as "QWER57TY";
// the length is therefore 7 to 9.
std::string WordHuntManager::GenerateKey() {
    return RandomString(4) + std::to_string(RandomNumber(0, KEY_NUMBER_TOP)) + RandomString(2);
}

std::string WordHuntManager::RandomString(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        // 65 is 'A' in ASCII: a fraction of 0 gives 'A', 0.5 gives 78, which is 'N', and one just
        // below 1 gives 90, which is 'Z'.
        text += static_cast<char>(std::floor(SharedRandom().Fraction() * 26 + 65));
    }
    return text;
}

int WordHuntManager::RandomNumber(int min, int max) {
    return SharedRandom().Between(min, max);
}

void WordHuntManager::PickedupLetter(char letter) {
    const std::string word = EventsSave::wordHuntDailyWord();
    IntMask mask = EventsSave::wordHuntUnlockedMask();
    for (int i = 0; i < static_cast<int>(word.size()); ++i) {
        // Takes the first position with this letter that is still locked, then stops, so one
        // pickup unlocks one position. In "LETTER" the first 'E' sets bit 1 and the second 'E'
        // sets bit 4.
        if (word[static_cast<std::size_t>(i)] == letter && !mask[i]) {
            mask.Set(i, true);
            EventsSave::SetWordHuntUnlockedMask(mask);
            OnPickedUpLetter.Raise();
            break;
        }
    }
    // Checked even if the letter unlocked nothing, so a complete word that is still unpaid gets
    // paid at the next pickup.
    if (IsDailyWordComplete() && !EventsSave::wordHuntPayedOut()) {
        PayOut();
    }
}

void WordHuntManager::PayOut() {
    bool todayCompleted = false;
    // The streak must be read before the payout day is stored below; afterwards the current day
    // would already count as completed.
    EventsSave::SetWordHuntWordsInRow(GetWordHuntDaysInARow(todayCompleted) + 1);
    // Days are counted by the word's expiry and not by the device's date, which is also what
    // GetWordHuntDaysInARow() compares.
    EventsSave::SetWordHuntLastPayoutDayOfYear(EventsSave::wordHuntExpireTime().DayInYear());
    OnDailyWordInRowChanged.Raise();

    MissionsManager::Instance().PlayerDidThis(MissionTarget::DailyQuests, 1, -1);
    MissionsManager::Instance().PlayerDidThis(MissionTarget::DailyQuestInRow, 1, -1);

    // The streak was just raised, so the first completed word has a streak of 1 and takes the
    // reward at index 0.
    const WordHuntReward reward = GetRewardForDay(EventsSave::wordHuntWordsInRow() - 1);
    if (reward.type == WordHuntRewardType::MysteryBox) {
        const bool super = reward.mysteryBoxType != MysteryBoxType::Normal;
        RewardManager::AddRewardToUnlock(
            super ? CelebrationRewardOrigin::SuperMysteryBox : CelebrationRewardOrigin::MysteryBox,
            ObtainableItemSource::DailyLetters, "", "");
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::LettersCompleteMysteryBox;
        slideIn.mysteryBoxType = reward.mysteryBoxType;
        QueueSlideIn(slideIn);
        // Set for either kind of box, but not for coins.
        EventsSave::SetWillShowSMBAfterDailyChallenge(true);
    } else if (reward.type == WordHuntRewardType::Coins && reward.coins >= 1) {
        InventorySave::IncreaseCoins(reward.coins, COINS_SOURCE);
        Navigation::SetCoinRewardAmount(reward.coins);
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::LettersCompleteCoins;
        QueueSlideIn(slideIn);
        OnDailyLetterCoinsRewarded.Raise(reward.coins);
    } else {
        QuexDebug::LogError("Unhandled DailyWordRewardType: " + EnumName(reward.type));
    }

    // Set whichever branch ran, including the error one, so PickedupLetter() doesn't pay for this
    // word again.
    EventsSave::SetWordHuntPayedOut(true);
    Flurry::LogEventWithAParameter("Daily Challenge completed", "Id", EventsSave::wordHuntDailyWord());
}

// Gives the first letter still locked, in word order. An empty word and a fully unlocked one both
// give NO_LETTER, and IsActiveDailyLetterEvent() relies on that. The bound of 32 is the number of
// bits in the mask.
char WordHuntManager::GetNewDailyLetter() {
    const std::string word = EventsSave::wordHuntDailyWord();
    const IntMask mask = EventsSave::wordHuntUnlockedMask();
    for (int i = 0; i < static_cast<int>(word.size()) && i < 32; ++i) {
        if (!mask[i]) {
            return word[static_cast<std::size_t>(i)];
        }
    }
    return NO_LETTER;
}

bool WordHuntManager::IsActiveDailyLetterEvent() {
    return GetNewDailyLetter() != NO_LETTER;
}

bool WordHuntManager::HasTimeLeft() {
    return IsActiveDailyLetterEvent() && EventsSave::wordHuntTimeLeft() > Duration();
}

bool WordHuntManager::IsDailyWordComplete() {
    const std::string word = EventsSave::wordHuntDailyWord();
    // An empty word needs its own test: its full mask is 0, which equals the mask of a word
    // without any letter collected.
    return !word.empty() &&
           static_cast<int>(EventsSave::wordHuntUnlockedMask()) == static_cast<int>(AllLettersOf(word));
}

// Compares the day of the year of the current expiry with that of the last payout. After a payout
// on day 41, day 41 reports the streak as completed today, day 42 keeps it open to continue, and
// day 43 gives 0.
int WordHuntManager::GetWordHuntDaysInARow(bool& todayCompleted) {
    const int current = EventsSave::wordHuntExpireTime().DayInYear();
    const int lastPayout = EventsSave::wordHuntLastPayoutDayOfYear();
    todayCompleted = current == lastPayout;
    if (todayCompleted) {
        return EventsSave::wordHuntWordsInRow();
    }
    // The second part carries the streak over New Year, when day 1 follows day 365 or 366.
    if (current == lastPayout + 1 || (current == 1 && lastPayout >= DAYS_IN_A_SHORT_YEAR)) {
        return EventsSave::wordHuntWordsInRow();
    }
    return 0;  // Broken; the next payout starts again at 1.
}

WordHuntManager::WordHuntPayload WordHuntManager::GetWordHuntPayload() {
    WordHuntPayload payload;
    const int streak = GetWordHuntDaysInARow(payload.todayCompleted);
    // The index is zero-based. With a streak of 3 and today's word done it is 2, the cell just
    // filled; with today's word still open it is 3, the next cell to fill.
    payload.activeDayIndex = std::clamp(streak, 0, STREAK_CELLS) - (payload.todayCompleted ? 1 : 0);
    return payload;
}

// Clamps the index at both ends, so a streak longer than the table keeps getting its last reward.
WordHuntReward WordHuntManager::GetRewardForDay(int dayIndex) {
    return REWARDS[static_cast<std::size_t>(std::clamp(dayIndex, 0, static_cast<int>(REWARDS.size()) - 1))];
}

// Resets the mission for days in a row once the streak is broken. A streak that can still be
// continued today is above 0 and keeps its progress.
void WordHuntManager::CheckIfWeShouldRemoveProgressForDailyQuestInRow() {
    bool todayCompleted = false;
    if (GetWordHuntDaysInARow(todayCompleted) == 0 && !todayCompleted) {
        MissionsManager::Instance().RemoveProgressForThis(MissionTarget::DailyQuestInRow);
    }
}

}  // namespace zemlin
