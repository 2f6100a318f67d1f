/*
 * Runs a job's work and writes down, in one report, what it looked at and what it made. Reads,
 * listings and type lookups pass through Note, which files a hash under a fact. Emit and Pool both
 * end in Add, which puts a resource's hash in the report and its bytes in a map keyed by that
 * hash. Make runs a recipe in a job of its own and carries that job's facts, expectations and
 * offers over into this one.
 */
#include "bake/core/TrackedJob.h"

#include <fmt/core.h>

#include "bake/Extension.h"
#include "bake/core/Bundles.h"
#include "bake/core/DocumentWriter.h"
#include "bake/core/Hash.h"
#include "engine/assets/BakedFile.h"
#include "engine/assets/Document.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

void Merge(const Value& from, Value& into) {
    for (const auto& [key, entry] : from.AsMap()) {
        into.AsMap().Set(key, entry);
    }
}

Value Without(const Value& map, std::string_view key) {
    ValueMap rest = map.AsMap();
    rest.Remove(key);
    return rest;
}

}  // namespace

std::string ResourceOf(std::string_view source) {
    return std::string(source.substr(0, source.size() - Paths::Extension(source).size()));
}

Value DescriptionOf(const Object& asset) {
    Value description = ToValue(TypedPointer::ToObject(asset));
    description.AsMap().Set(TYPE_KEY, Type::Of(asset).UniqueName());
    return description;
}

// An empty hash is noted too. It stands for a file that is not there, so the report also remembers
// what the job looked for in vain.
std::string TrackedJob::Note(const std::string& fact) {
    std::string hash = _workshop.inputs.HashOfFact(fact);
    _report.facts.AsMap().Set(fact, hash);
    return hash;
}

Bytes TrackedJob::Read(const std::string& path) {
    if (!Exists(path)) {
        throw FileNotFoundError(fmt::format("There is no file '{}'.", path));
    }
    Bytes bytes = Files::Read(_workshop.inputs.Locate(path));
    // Note gives the hash that goes into the report. If the bytes just read did not match it, the
    // report would describe contents the job never saw.
    if (HashOf(bytes) != Note(Inputs::FileFact(path))) {
        throw IoError(fmt::format("'{}' changed during the bake.", path));
    }
    return bytes;
}

bool TrackedJob::Exists(const std::string& path) {
    return !Note(Inputs::FileFact(path)).empty();
}

std::vector<std::string> TrackedJob::List(const std::string& folder) {
    Note(Inputs::ListFact(folder));
    return _workshop.inputs.List(folder);
}

const Value& TrackedJob::FindType(std::string_view name) {
    if (const std::string fact = Inputs::TypeFact(name); !_report.facts.AsMap().Contains(fact)) {
        Note(fact);
    }
    return _workshop.inputs.TypeNamed(name);
}

const Value& TrackedJob::TypeNamed(std::string_view name) {
    const Value& type = FindType(name);
    if (type.IsNull()) {
        throw FormatError(fmt::format("There is no type {}.", name));
    }
    return type;
}

void TrackedJob::Emit(const std::string& resource, const Value& description) {
    if (resource.empty() || Paths::IsRooted(resource) || resource.find("..") != std::string::npos ||
        resource.find(PART_SEPARATOR) != std::string::npos) {
        throw FormatError(fmt::format("'{}' cannot be the path of a resource.", resource));
    }
    if (_report.resources.AsMap().Contains(resource)) {
        throw FormatError(fmt::format("'{}' is made twice.", resource));
    }
    // While this is set, Offer also files names under this resource, so it must be set before the
    // bundle is packed and the document written.
    _emitting = resource;
    const Value whole = description[BUNDLE_KEY].IsNull() ? description : PackBundle(*this, resource, description);
    const Value document = WriteDocument(*this, Paths::Name(resource), whole, Recipes::Pool);
    _emitting.clear();
    Add(resource, document, BakedFile::Encode(document));
}

std::string TrackedJob::Pool(const Value& document) {
    Bytes file = BakedFile::Encode(document);
    std::string resource = Paths::Combine(POOL_FOLDER, HashOf(file));
    Add(resource, document, std::move(file));
    return resource;
}

void TrackedJob::Add(const std::string& resource, const Value& document, Bytes file) {
    const std::string hash = HashOf(file);
    _report.resources.AsMap().Set(resource, ValueMap{{"hash", hash}, {"types", TypesAt(document, "")}});
    _files[hash] = std::move(file);
}

Value TrackedJob::Make(const Value& recipe) {
    // The name takes no part in the hash, so recipes that differ in nothing else share one result.
    // Each caller gets its own name back below.
    const Value nameless = Without(recipe, "name");
    const std::string hash = HashOfTree(nameless);
    // Each caller prepares a task, but only the one whose future enters the map runs it. The
    // others drop theirs unrun.
    std::packaged_task<Report()> task([&] { return RunRecipe(nameless, hash); });

    std::unique_lock lock(_workshop.recipesMutex);
    const auto [entry, isFirst] = _workshop.recipes.try_emplace(hash, task.get_future());
    const std::shared_future<Report> result = entry->second;
    // Were the lock held while a recipe runs, recipes would wait for each other, and one that
    // calls Make itself would lock the same mutex twice.
    lock.unlock();
    if (isFirst) {
        task();
    }

    // Waits if another job is still making it. If the recipe threw, the same error is thrown here
    // for each job that asked.
    const Report& report = result.get();
    Merge(report.facts, _report.facts);
    Merge(report.expectations, _report.expectations);
    for (const auto& [key, offer] : report.offers.AsMap()) {
        // Offered anew instead of merged, because the recipe's job did not know which resource
        // this job is writing.
        Offer(offer.AsList()[0].AsText(), offer.AsList()[1].AsText());
    }
    ValueMap made = report.made.AsMap();
    if (!recipe["name"].IsNull()) {
        made.Set("name", recipe["name"]);
    }
    return made;
}

Report TrackedJob::RunRecipe(const Value& recipe, const std::string& hash) const {
    if (std::optional<Report> cached = _workshop.cache.Find(hash, _workshop.inputs)) {
        return *cached;
    }
    const std::string& name = recipe[RECIPE_KEY].AsText();
    const auto* maker = FindExtension<Recipe>(name);
    if (!maker) {
        throw FormatError(fmt::format("There is no recipe '{}'.", name));
    }
    TrackedJob job(_workshop);
    job._report.made = maker->make(job, Without(recipe, RECIPE_KEY));
    // Only the report is cached and handed on, so files held by this inner job would be lost.
    if (!job._files.empty()) {
        throw InvalidOperationError(fmt::format("The recipe '{}' emits resources.", name));
    }
    _workshop.cache.Keep(hash, job._report);
    return job._report;
}

void TrackedJob::Offer(std::string_view group, std::string_view name) {
    const Value offer = ValueList{group, name};
    // Filed once for those who accept the name from anywhere, and once for those who want it
    // within this resource. While nothing is being emitted, both keys are the same.
    _report.offers.AsMap().Set(Report::NameKey(group, name, ""), offer);
    _report.offers.AsMap().Set(Report::NameKey(group, name, _emitting), offer);
}

// The complaint is worded now, while the place is known. Group "event", name "Open" and within
// "Gate" give "There is no event 'Open' in 'Gate'.", after the place.
void TrackedJob::Expect(std::string_view group, std::string_view name, std::string_view within) {
    const std::string scope = within.empty() ? "" : fmt::format(" in '{}'", within);
    _report.expectations.AsMap().Set(Report::NameKey(group, name, within),
                                     fmt::format("{}There is no {} '{}'{}.", Place(), group, name, scope));
}

void TrackedJob::ExpectResource(const std::string& spelling, std::string_view wanted) {
    _report.references.AsList().push_back(ValueList{spelling, wanted, Place()});
}

}  // namespace bake
