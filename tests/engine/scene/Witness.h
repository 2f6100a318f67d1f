/*
 * Records callbacks from several objects as one string of "label.word" entries, so that a test can
 * check their order across objects. The overrides and the "Hear" handler all end in Note, which
 * writes the entry and then runs the reaction scripted under the same word. The diary is static
 * and outlives the witnesses, so what a test leaves unread would show up in the next reading.
 */
#pragma once

#include <map>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Writes each callback that it gets into one shared diary, and does what the test has scripted for it.
class Witness : public Component {
public:
    static void Describe(TypeBuilder<Witness>& type) {
        type.Base<Component>()
            .Field("label", &Witness::label)
            .Field("partner", &Witness::partner)
            .Handler("Hear", [](Witness& witness, std::string text) { witness.Note(text); });
    }

    /// Everything since the last reading.
    static std::string ReadDiary() { return std::exchange(diary, {}); }

    explicit Witness(std::string name = {}, std::map<std::string, Callback<Witness&>> reactions = {})
        : label(std::move(name)), script(std::move(reactions)) {}

    // The entry goes in before the reaction runs, so whatever the reaction sets off stands after
    // its cause, as in "a.started b.created".
    void Note(const std::string& what) {
        diary += (diary.empty() ? "" : " ") + label + "." + what;
        if (script.contains(what)) {
            script.at(what)(*this);
        }
    }

    std::string label;
    Ref<Witness> partner;
    std::map<std::string, Callback<Witness&>> script;

private:
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
    void WhenPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void WhenQuitting() override { Note("quitting"); }

    static inline std::string diary;
};

/// Notes its updates too.
class BusyWitness : public Witness {
public:
    using Witness::Witness;

private:
    void EachFixedStep() override { Note("fixed"); }
    void EachFrame() override { Note("frame"); }
    void LateInFrame() override { Note("late"); }
};

using Script = std::map<std::string, Callback<Witness&>>;

}  // namespace engine
