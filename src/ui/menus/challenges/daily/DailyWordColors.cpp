/*
 * Draws the daily word with found and missing letters in different colours, and writes the time
 * left to find it. Both components poll EventsSave every frame and write to their labels only when
 * what they read has changed. The colour codes are built in WhenCreated and reused by
 * UpdateDailyWord, so they have to exist before the first word is drawn.
 */
#include "ui/menus/challenges/daily/DailyWordColors.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/text/DisplayText.h"
#include "save/facades/EventsSave.h"
#include "ui/colors/ColorData.h"

namespace zemlin {

ENGINE_REGISTER(DailyChallengeColorChanger);
ENGINE_REGISTER(UIDailyTimer);

namespace {

constexpr const char* REFRESH_MESSAGE = "RefreshDailyChallenge";

/// The code of a colour as the label's markup takes it between brackets.
std::string Code(Color color) {
    return ToHex(color).substr(1);
}

Color OrDefault(Color color, Color fallback) {
    return color == Color::CLEAR ? fallback : color;
}

}  // namespace

void DailyChallengeColorChanger::Describe(TypeBuilder<DailyChallengeColorChanger>& type) {
    type.Base<Component>()
        .Field("shadowLabel", &DailyChallengeColorChanger::shadowLabel)
        .Field("MyColorActive", &DailyChallengeColorChanger::MyColorActive)
        .Field("MyColorInactive", &DailyChallengeColorChanger::MyColorInactive)
        .Field("shadowColorActive", &DailyChallengeColorChanger::shadowColorActive)
        .Field("shadowColorInactive", &DailyChallengeColorChanger::shadowColorInactive);
}

void DailyChallengeColorChanger::WhenCreated() {
    _myLabel = Owner().Get<Label>();
    const Ref<ColorData> colors = ColorData::instance();
    const Color white = Color::WHITE;
    // The codes are fixed here: a colour field or palette changed later does not show until this
    // runs again. Without a ColorData, unset colours turn white.
    _letterColorActiveAsString = Code(OrDefault(MyColorActive, colors ? colors->sun : white));
    _letterColorInactiveAsString =
        Code(OrDefault(MyColorInactive, colors ? colors->dailyLetterColorActiveShadow : white));
    _shadowColorActiveAsString = Code(OrDefault(shadowColorActive, colors ? colors->dailyLetterColorInactive : white));
    _shadowColorInactiveAsString =
        Code(OrDefault(shadowColorInactive, colors ? colors->dailyLetterColorInactiveShadow : white));
}

std::string DailyChallengeColorChanger::ColoredWord(const std::string& word, IntMask found,
                                                    const std::string& foundColor, const std::string& missingColor) {
    std::string text;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        // For "ZADI" with only bit 0 set this gives "[found]Z [missing]A [missing]D [missing]I",
        // the names standing for the two codes.
        text += "[" + (found[static_cast<int>(i)] ? foundColor : missingColor) + "]" + word[i];
    }
    return text;
}

void DailyChallengeColorChanger::UpdateDailyWord() {
    if (!_myLabel) {
        _myLabel = Owner().Get<Label>();
    }
    std::string word = EventsSave::wordHuntDailyWord();
    IntMask mask = EventsSave::wordHuntUnlockedMask();
    if (Owner().IsTemplate()) {
        word = PREVIEW_WORD;
        mask = IntMask(1);
    }
    if (word == _cachedDailyWord && mask == _cachedDailyMask) {
        return;
    }
    // The cache is filled before the check for an empty word. An empty word leaves the old text on
    // the labels, and whatever word follows it counts as new and is drawn.
    _cachedDailyWord = word;
    _cachedDailyMask = mask;
    if (word.empty()) {
        return;
    }
    _cachedText = ColoredWord(word, mask, _letterColorActiveAsString, _letterColorInactiveAsString);
    if (_myLabel) {
        _myLabel->SetText(_cachedText);
    }
    if (shadowLabel) {
        shadowLabel->SetText(ColoredWord(word, mask, _shadowColorActiveAsString, _shadowColorInactiveAsString));
    }
}

void UIDailyTimer::Describe(TypeBuilder<UIDailyTimer>& type) {
    type.Base<Component>().Field("_timerLabel", &UIDailyTimer::_timerLabel);
}

void UIDailyTimer::WhenPaused(bool paused) {
    if (!paused) {
        _refreshPage = true;
    }
}

void UIDailyTimer::EachFrame() {
    Duration left = EventsSave::wordHuntTimeLeft();
    // Once the hunt's own time has run out, the countdown goes on with the device's time for the
    // daily word.
    if (left <= Duration()) {
        left = EventsSave::dailyWordDeviceTimeLeft();
    }
    const int seconds = static_cast<int>(left.InSeconds());
    if (seconds == _totalSeconds) {
        return;
    }
    _totalSeconds = seconds;
    if (_timerLabel) {
        _timerLabel->SetText(NicifyTimeString(left));
    }
    // A resume only raises the flag. The message leaves here, with the first change of the whole
    // seconds afterwards, and clearing the flag makes one resume ask once.
    if (_refreshPage) {
        Owner().Send(REFRESH_MESSAGE, Reach::Ancestors);
        _refreshPage = false;
    }
}

}  // namespace zemlin
