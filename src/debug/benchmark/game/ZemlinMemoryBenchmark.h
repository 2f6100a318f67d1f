#pragma once

#include <string>
#include <vector>

#include "debug/benchmark/game/ZemlinBenchmark.h"

namespace zemlin {

/// Three cycles of visiting every marked screen and popup ten times and then playing three minutes, sampling the
/// memory in use every six seconds of run time and whenever a menu or popup shows.
class ZemlinMemoryBenchmark : public ZemlinBenchmark {
public:
    static constexpr int CycleCount = 3;
    static constexpr int UIRepeatCount = 10;
    static constexpr float DurationSeconds = 180.0f;  ///< Of each run.
    static constexpr float SampleInterval = 6.0f;     ///< Seconds of run time.

    /// Whether the character and board screens show everything, owned or not.
    ZemlinMemoryBenchmark(bool forceAllCharacters, bool forceAllBoards);

    bool RequiresConfirmation() const override { return true; }
    std::string ConfirmationMessage() const override;

    void Initialize() override;

    static const std::vector<std::string>& Popups() { return _popups; }
    static const std::vector<std::string>& Screens() { return _screens; }

private:
    static std::vector<Shared<IAutomationStep>> GenerateCompleteMemoryTestSteps(int totalRepeatCount,
                                                                                int uiRepeatCount);
    static void CachePopupsAndScreens();
    static Shared<IAutomationStep> SingleUIPass();

    static inline std::vector<std::string> _popups;
    static inline std::vector<std::string> _screens;

    bool _forceAllCharacters;
    bool _forceAllBoards;
};

}  // namespace zemlin
