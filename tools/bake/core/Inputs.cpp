/*
 * Turns what a job read into facts, strings whose first character tells the kind and whose rest
 * names the subject, and finds a hash for each. HashOfFact answers from a map shared between
 * threads and otherwise lets Examine pick the source: the type descriptions or the content
 * folders. AreUnchanged compares these hashes with the ones it is given. Nothing here drops a hash
 * from the map, so a file that changes after its fact was examined keeps its old hash for the life
 * of the object.
 */
#include "bake/core/Inputs.h"

#include <algorithm>
#include <set>

#include "bake/core/Hash.h"
#include "engine/platform/Files.h"

namespace bake {

namespace {

constexpr char FILE_FACT = 'F';
constexpr char HANDLER_FACT = 'H';
constexpr char LIST_FACT = 'L';
constexpr char TYPE_FACT = 'T';

// The paths collected start at `folder`, not at `root`, so the same file below two roots gives the
// same path. A folder whose name starts with a dot is skipped with all that lies below it.
void Collect(const std::string& root, const std::string& folder, std::vector<std::string>& paths) {
    const std::string place = Paths::Combine(root, folder);
    for (const std::string& file : Files::List(place)) {
        if (const std::string name = Paths::Name(file); !name.starts_with('.')) {
            paths.push_back(Paths::Combine(folder, name));
        }
    }
    for (const std::string& subfolder : Files::ListFolders(place)) {
        if (const std::string name = Paths::Name(subfolder); !name.starts_with('.')) {
            Collect(root, Paths::Combine(folder, name), paths);
        }
    }
}

}  // namespace

std::vector<std::string> FilesBelow(const std::string& root, const std::string& folder) {
    std::vector<std::string> paths;
    if (Files::FolderExists(Paths::Combine(root, folder))) {
        Collect(root, folder, paths);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool IsKindOf(std::string_view name, const Value& description, std::string_view wanted) {
    const Value& ancestors = description["ancestors"];
    const auto isWanted = [&](const Value& ancestor) { return ancestor.AsText() == wanted; };
    return name == wanted || (ancestors.IsList() && std::ranges::any_of(ancestors.AsList(), isWanted));
}

std::string Inputs::FileFact(std::string_view path) {
    return FILE_FACT + std::string(path);
}

std::string Inputs::ListFact(std::string_view folder) {
    return LIST_FACT + std::string(folder);
}

std::string Inputs::TypeFact(std::string_view name) {
    return TYPE_FACT + std::string(name);
}

std::string Inputs::HandlerFact(std::string_view name) {
    return HANDLER_FACT + std::string(name);
}

std::string Inputs::Locate(const std::string& path) const {
    for (const std::string& folder : _folders) {
        if (std::string file = Paths::Combine(folder, path); Files::Exists(file)) {
            return file;
        }
    }
    return {};
}

std::vector<std::string> Inputs::List(const std::string& folder) const {
    // The set lists a path once even if several folders hold it, and sorts the paths across
    // folders, so the hash of a list fact depends on neither.
    std::set<std::string> paths;
    for (const std::string& root : _folders) {
        const std::vector<std::string> found = FilesBelow(root, folder);
        paths.insert(found.begin(), found.end());
    }
    return {paths.begin(), paths.end()};
}

std::string Inputs::HashOfFact(const std::string& fact) {
    std::unique_lock lock(_mutex);
    if (const auto known = _hashes.find(fact); known != _hashes.end()) {
        return known->second;
    }
    // Examining can mean reading files, so other threads are not kept waiting for it. Two threads
    // may then examine the same fact; try_emplace keeps the first hash, and both answer that one.
    lock.unlock();
    std::string hash = Examine(fact);
    lock.lock();
    return _hashes.try_emplace(fact, std::move(hash)).first->second;
}

bool Inputs::AreUnchanged(const ValueMap& facts) {
    return std::ranges::all_of(facts, [&](const auto& fact) { return HashOfFact(fact.first) == fact.second.AsText(); });
}

// Needs a fact of at least one character. "Lscenes" lists the folder "scenes"; a first character
// other than T, H or L is taken to mean a file.
std::string Inputs::Examine(std::string_view fact) const {
    const std::string subject(fact.substr(1));
    if (fact.front() == TYPE_FACT) {
        return HashOfTree(TypeNamed(subject));
    }
    if (fact.front() == HANDLER_FACT) {
        // Hashes just the handler's name: the fact changes when the first such component appears
        // or the last one goes, not when their number does.
        return AnyComponentHandles(subject) ? HashOfTree(subject) : "";
    }
    if (fact.front() == LIST_FACT) {
        const std::vector<std::string> paths = List(subject);
        return HashOfTree(ValueList(paths.begin(), paths.end()));
    }
    const std::string file = Locate(subject);
    // An empty file still has a digest, so it differs from a missing one.
    return file.empty() ? "" : HashOf(Files::Read(file));
}

bool Inputs::AnyComponentHandles(std::string_view handler) const {
    return std::ranges::any_of(_types.AsMap(), [&](const auto& entry) {
        const auto& [name, type] = entry;
        return type["handlers"].IsMap() && type["handlers"].AsMap().Contains(handler) &&
               IsKindOf(name, type, "Component");
    });
}

}  // namespace bake
