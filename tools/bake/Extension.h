#pragma once

#include <span>

#include "bake/Job.h"
#include "engine/reflect/Conversion.h"

// How the baker learns new things. Register each in a source file of its own folder:
//
//     const Extension SOUND(Recipe{"sound", &MakeSound});
//
// Tables arrive from Lua as lists (an empty one too) or as maps with sorted keys. A table with both named and numbered
// entries is a map that has the numbered ones as a list under "items". Lua strings arrive as text, and bytes go to Lua
// as strings.

namespace bake {

/// Bakes every source file with that extension, usually by `job.Emit(ResourceOf(path), ...)`.
struct SourceKind {
    std::string_view name;  ///< ".svg"
    void (*bake)(Job& job, const std::string& path);
};

/// Makes an asset of a Lua table. `native.NAME { ... }` can then be a file's result, or stand in any field that refers
/// to such an asset. Equal tables are made once, and are one asset in the game. The entry "name" names the asset, and
/// is not passed on.
struct Recipe {
    std::string_view name;
    /// Answers an asset's description.
    Value (*make)(Job& job, const Value& table);
};

/// `native.NAME(...)` in Lua, answered at once.
struct NativeFunction {
    std::string_view name;
    Value (*call)(Job& job, const ValueList& arguments);
};

struct MarkedField {
    const Value& value;   ///< As content gave it. For a list, each item in turn.
    const Value& mark;    ///< The mark's described members.
    const Value& record;  ///< All that content gave for the record that has the field.
};

/// Looks at every value that content gives to a member with that mark. `NameOf` in ContentMarks.h often suffices.
struct FieldCheck {
    std::string_view name;  ///< The mark's.
    void (*check)(Job& job, const MarkedField& field);
};

/// `zemlin-bake NAME ...`, run on the main thread.
struct Command {
    std::string_view name;
    std::string_view usage;  ///< "RESOURCE OUT.png"
    /// Answers the exit status.
    int (*run)(std::span<const std::string> arguments);
};

template <class Kind>
std::vector<Kind>& AllExtensions() {
    static std::vector<Kind> all;
    return all;
}

/// Null if there is none.
template <class Kind>
const Kind* FindExtension(std::string_view name) {
    for (const Kind& extension : AllExtensions<Kind>()) {
        if (extension.name == name) {
            return &extension;
        }
    }
    return nullptr;
}

struct Extension {
    template <class Kind>
    explicit Extension(Kind extension) {
        AllExtensions<Kind>().push_back(extension);
    }
};

/// Reads a table into a described struct, which refuses misspelled entries.
template <class T>
T ReadAs(const Value& table) {
    T result;
    FromValue(TypedPointer::To(result), table);
    return result;
}

/// The description of an asset that was built as a local variable. Its references are left unset.
Value DescriptionOf(const Object& asset);

}  // namespace bake
