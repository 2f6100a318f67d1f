#pragma once

#include <future>
#include <map>

#include "bake/core/Cache.h"

namespace bake {

/// What the jobs of one run share.
struct Workshop {
    Inputs inputs;
    Cache cache;

    std::mutex recipesMutex;
    std::map<std::string, std::shared_future<Report>> recipes;  ///< By hash. Whoever asks first makes it.
};

/// A job that writes down all that it reads and makes.
class TrackedJob : public Job {
public:
    explicit TrackedJob(Workshop& workshop) : _workshop(workshop) {}

    Bytes Read(const std::string& path) override;
    bool Exists(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    void Emit(const std::string& resource, const Value& description) override;
    Value Make(const Value& recipe) override;
    void Offer(std::string_view group, std::string_view name) override;
    void Expect(std::string_view group, std::string_view name, std::string_view within) override;

    /// As `DumpTypes` describes it. Null if there is no such type.
    const Value& FindType(std::string_view name);
    /// Throws if there is no such type.
    const Value& TypeNamed(std::string_view name);
    bool IsA(std::string_view type, std::string_view wanted) { return IsKindOf(type, TypeNamed(type), wanted); }
    bool AnyComponentHandles(std::string_view handler) { return !Note(Inputs::HandlerFact(handler)).empty(); }

    /// Has it checked in the end that this is a resource, or a part of one, of that type.
    void ExpectResource(const std::string& spelling, std::string_view wanted);
    /// Adds a finished document under a name made of its contents, and answers that name.
    std::string Pool(const Value& document);

    /// Runs `work` with `step` added to the place. If it throws, the place stays, to say where that happened.
    template <class Work>
    auto At(std::string_view step, const Work& work) {
        const std::size_t length = _place.size();
        _place += step;
        auto result = work();
        _place.resize(length);
        return result;
    }
    /// Where in its source the job is, ready to go before a message: "Gate/Bar: Hinge.angle: ".
    std::string Place() const { return _place.empty() ? "" : _place + ": "; }

    const Report& Result() const { return _report; }
    /// The resources' files, by hash.
    const std::map<std::string, Bytes>& FilesMade() const { return _files; }

private:
    std::string Note(const std::string& fact);
    void Add(const std::string& resource, const Value& document, Bytes file);
    Report RunRecipe(const Value& recipe, const std::string& hash) const;

    Workshop& _workshop;
    Report _report;
    std::map<std::string, Bytes> _files;
    std::string _place;
    std::string _emitting;  ///< The resource that is being written, if any.
};

}  // namespace bake
