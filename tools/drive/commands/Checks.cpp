// The commands that read probes.

#include <compare>
#include <optional>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"

namespace zemlin::drive {

// Takes one word and looks for a probe of exactly that name before trying the families, so a full
// name wins over a prefix that it happens to start with. The name is settled while the command is
// read; the value is read only when the returned probe is called.
NamedProbe TakeProbe(Words& words) {
    const std::string name = words.Take();
    std::vector<std::string_view> known;
    for (const Probe& probe : Known<Probe>()) {
        if (probe.name == name) {
            return {name, probe.read};
        }
        known.push_back(probe.name);
    }
    for (const ProbeFamily& family : Known<ProbeFamily>()) {
        if (name.starts_with(family.prefix)) {
            // Copies the family and the name, since the probe outlives this call. With the prefix
            // `tap-everything.`, the name `tap-everything.dead` makes the family read `dead`.
            return {name, [family, name] { return family.read(name.substr(family.prefix.size())); }};
        }
        known.push_back(family.prefix);
    }
    Words::ThrowUnknown("probe", name, known);
}

namespace {

constexpr double DEFAULT_PATIENCE = 60;  ///< Seconds that `until` waits.

struct Comparison {
    std::string_view name;
    bool (*holds)(std::partial_ordering);
    // Set for the orderings, which can never hold between texts: Compare calls differing texts
    // unordered, and of these six only `!=` is true of that.
    bool needsNumbers;
};

// clang-format off
constexpr Comparison COMPARISONS[] = {
    {"==", [](std::partial_ordering order) { return order == 0; }, false},
    {"!=", [](std::partial_ordering order) { return order != 0; }, false},
    {"<",  [](std::partial_ordering order) { return order < 0; },  true},
    {"<=", [](std::partial_ordering order) { return order <= 0; }, true},
    {">",  [](std::partial_ordering order) { return order > 0; },  true},
    {">=", [](std::partial_ordering order) { return order >= 0; }, true},
};
// clang-format on

/// Numbers compare by value. Other texts are only ever equal or not.
std::partial_ordering Compare(const std::string& left, const std::string& right) {
    const auto wholeLeft = TryParseNumber<std::int64_t>(left);
    const auto wholeRight = TryParseNumber<std::int64_t>(right);
    if (wholeLeft && wholeRight) {
        return *wholeLeft <=> *wholeRight;  // A date in ticks has more digits than a double.
    }
    // Reached when at least one side is not a whole number, so 2 against 2.5 is still compared by
    // value.
    if (ReadNumber(left) && ReadNumber(right)) {
        return *ReadNumber(left) <=> *ReadNumber(right);
    }
    // A number against a text such as `none` ends here too, as unordered.
    return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

/// A value in braces is another probe, read when the condition is: `label.TapToPlay == {text.FRONT_UI_TAP_TO_PLAY}`.
std::optional<NamedProbe> TakeProbeInBraces(const std::string& value) {
    // The shortest probe in braces has one character between them; a bare `{}` stays plain text.
    if (value.size() < 3 || value.front() != '{' || value.back() != '}') {
        return std::nullopt;
    }
    Words inside(value.substr(1, value.size() - 2));
    return TakeProbe(inside);
}

class Condition {
public:
    explicit Condition(Words& words)
        : _probe(TakeProbe(words)),
          _comparison(words.TakeOneOf(COMPARISONS, "comparison")),
          _value(words.Take()),
          _valueProbe(TakeProbeInBraces(_value)) {
        // Only a literal can be checked this early. What a probe in braces gives is not known
        // until the condition is tested.
        if (_comparison.needsNumbers && !_valueProbe && !ReadNumber(_value)) {
            throw UsageError(fmt::format("'{}' needs a number, not '{}'.", _comparison.name, _value));
        }
    }

    // Reads both sides afresh at each call, which lets `until` notice a change in either.
    bool operator()() const { return _comparison.holds(Compare(_probe.read().text, Value())); }

    [[noreturn]] void Fail(std::string_view when = {}) const {
        throw ScriptFailure(fmt::format("Expected {} {} {}{}, but it is {}.", _probe.name, _comparison.name,
                                        _valueProbe ? _value + " (" + Value() + ")" : _value, when,
                                        _probe.read().text));
    }

private:
    std::string Value() const { return _valueProbe ? _valueProbe->read().text : _value; }

    // The order of these fields matters: they are initialised in it, each taking the next word,
    // and the last needs `_value` already filled.
    NamedProbe _probe;
    Comparison _comparison;
    std::string _value;
    std::optional<NamedProbe> _valueProbe;
};

Action ReadPrint(Words& words) {
    return [probe = TakeProbe(words)](Driver&) { fmt::print("{}={}\n", probe.name, probe.read().text); };
}

/// With `for SECONDS` the condition must hold now and after every frame of that time: a jump's whole arc, say.
Action ReadExpect(Words& words) {
    const Condition condition(words);
    if (!words.TakeIf("for")) {
        return [=](Driver&) {
            if (!condition()) {
                condition.Fail();
            }
        };
    }
    const double seconds = words.TakeSeconds();
    return [=](Driver& driver) {
        // The wait is for the condition to break, so running out of time is the success here, the
        // reverse of `until`.
        if (driver.WaitUntil([&] { return !condition(); }, seconds)) {
            condition.Fail(fmt::format(" for {} s", seconds));
        }
    };
}

Action ReadUntil(Words& words) {
    const Condition condition(words);
    const double patience = words.TakeIf("within") ? words.TakeSeconds() : DEFAULT_PATIENCE;
    return [=](Driver& driver) {
        if (!driver.WaitUntil(condition, patience)) {
            condition.Fail(fmt::format(" within {} s", patience));
        }
    };
}

// The usage texts mirror the words that each reader takes; the part in brackets is what its TakeIf
// looks for.
const Teach PRINT(Command{"print", "PROBE", &ReadPrint});
const Teach EXPECT(Command{"expect", "PROBE OP VALUE [for SECONDS]", &ReadExpect});
const Teach UNTIL(Command{"until", "PROBE OP VALUE [within SECONDS]", &ReadUntil});

}  // namespace
}  // namespace zemlin::drive
