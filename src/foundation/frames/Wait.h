#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

enum class TimeOption { ScaledTime, UnscaledTime };

/// Waits that read as sentences: `Wait::For(2).UnscaledSeconds().While(isLoading).ThenInvoke(show).StartCoroutine()`.
class Wait {
public:
    using Condition = Delegate<bool()>;

    /// A handle: its copies are the same wait, and it may be started more than once. With neither a time-out nor a
    /// condition it lasts until its routine is stopped.
    class Config {
    public:
        class TimeConfig;

        Config();

        /// Ends the wait after more than this. 0 or less is no time-out.
        TimeConfig For(float seconds) const;
        /// Asked at once, then each frame after the time-out has been.
        Config While(Condition condition) const;
        /// Time in which this holds does not count towards the time-out.
        Config PauseWhile(Condition condition) const;
        Config ThenInvoke(Callback<> action) const;
        /// Only called if there is no plain action.
        Config ThenInvoke(Callback<const Config&> action) const;

        RoutineHandle StartCoroutine() const;
        RoutineHandle StartCoroutineOn(Component& host) const;
        Routine WaitCoroutine() const { return Run(*this); }

        bool didTimeout() const;
        bool isDone() const;

    private:
        struct Terms;

        static Routine Run(Config config);

        Shared<Terms> _terms;
    };

    static Config::TimeConfig For(float seconds);
    static Config While(Condition condition) { return Config().While(std::move(condition)); }
    static void Log(std::string_view message);
};

class [[nodiscard]] Wait::Config::TimeConfig {
public:
    explicit TimeConfig(Config config) : _config(std::move(config)) {}

    Config ScaledSeconds() const { return In(TimeOption::ScaledTime); }
    Config UnscaledSeconds() const { return In(TimeOption::UnscaledTime); }

private:
    Config In(TimeOption option) const;

    Config _config;
};

}  // namespace zemlin
