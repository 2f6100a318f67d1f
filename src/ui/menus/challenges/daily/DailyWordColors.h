#pragma once

// The small parts that show the daily word wherever a template wants it: the word with its found letters in their
// own colour, and the time left to find it.

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/collections/IntMask.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// Colours the letters of the daily word on its label, and on a shadow label behind it, by whether each was found.
class DailyChallengeColorChanger : public Component {
public:
    static void Describe(TypeBuilder<DailyChallengeColorChanger>& type);

    /// Each letter in its colour code, and a space between letters.
    static std::string ColoredWord(const std::string& word, IntMask found, const std::string& foundColor,
                                   const std::string& missingColor);

    void UpdateDailyWord();

    Ref<Label> shadowLabel;
    // Fully transparent black keeps the palette's colour.
    Color MyColorActive = Color::CLEAR;
    Color MyColorInactive = Color::CLEAR;
    Color shadowColorActive = Color::CLEAR;
    Color shadowColorInactive = Color::CLEAR;

private:
    /// What a template preview shows, with only its first letter found.
    static constexpr char PREVIEW_WORD[] = "ZADI";

    void WhenCreated() override;
    void WhenEnabled() override { UpdateDailyWord(); }
    void EachFrame() override { UpdateDailyWord(); }

    Ref<Label> _myLabel;
    std::string _letterColorActiveAsString;
    std::string _letterColorInactiveAsString;
    std::string _shadowColorActiveAsString;
    std::string _shadowColorInactiveAsString;
    std::string _cachedText;
    std::string _cachedDailyWord;
    IntMask _cachedDailyMask{~0};
};

/// The time left to find today's word, on a label; it changes only when the whole seconds do. After a pause it asks
/// the page above it to refresh.
class UIDailyTimer : public Component {
public:
    static void Describe(TypeBuilder<UIDailyTimer>& type);

private:
    void EachFrame() override;
    void WhenPaused(bool paused) override;

    Ref<Label> _timerLabel;
    bool _refreshPage = false;
    int _totalSeconds = -1;
};

}  // namespace zemlin
