#pragma once

#include <mutex>
#include <unordered_map>

#include "bake/Job.h"

namespace bake {

/// Everything that a job can read: the content's files and the program's type descriptions. Usable from any thread.
///
/// A *fact* names one thing that was read. A job's result holds while each of its facts has the hash that it had.
class Inputs {
public:
    static std::string FileFact(std::string_view path);
    static std::string ListFact(std::string_view folder);
    static std::string TypeFact(std::string_view name);
    /// Whether any component type has that handler. Like a missing file's, its hash is empty if none has.
    static std::string HandlerFact(std::string_view name);

    /// A file in an earlier folder hides its namesake in a later one. `types` is as `DumpTypes` gives it.
    Inputs(std::vector<std::string> folders, Value types) : _folders(std::move(folders)), _types(std::move(types)) {}

    /// Where a file of the content lies. Empty if nowhere.
    std::string Locate(const std::string& path) const;
    std::vector<std::string> List(const std::string& folder) const;
    /// Null if there is no such type.
    const Value& TypeNamed(std::string_view name) const { return _types[name]; }

    /// Found once a run.
    std::string HashOfFact(const std::string& fact);
    /// Given hashes by fact.
    bool AreUnchanged(const ValueMap& facts);

private:
    std::string Examine(std::string_view fact) const;
    bool AnyComponentHandles(std::string_view handler) const;

    std::vector<std::string> _folders;
    Value _types;
    std::mutex _mutex;
    std::unordered_map<std::string, std::string> _hashes;
};

/// The paths of the files in and below `folder` within `root`, starting at `root`, sorted. Hidden ones are left out.
std::vector<std::string> FilesBelow(const std::string& root, const std::string& folder = {});

/// Whether the type of that name and description is `wanted`, derives from it or implements it.
bool IsKindOf(std::string_view name, const Value& description, std::string_view wanted);

}  // namespace bake
