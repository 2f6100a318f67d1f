#pragma once

#include "bake/Job.h"

namespace bake {

/// What a job read, made, offers and expects: enough to know when to run it again, and to check it against the others
/// without running it. Copies share their contents.
struct Report {
    /// Throws unless `ToTree` made it.
    static Report FromTree(const Value& tree);
    Value ToTree() const;

    /// The key of `offers` and `expectations`.
    static std::string NameKey(std::string_view group, std::string_view name, std::string_view within);

    Value facts = ValueMap();         ///< Hashes by fact; see `Inputs`.
    Value resources = ValueMap();     ///< { hash, types } by path. The types are its root's and its root's components'.
    Value offers = ValueMap();        ///< [group, name] by name key.
    Value expectations = ValueMap();  ///< A complaint by name key, to make if nobody offers the name.
    Value references = ValueList();   ///< [spelling, wanted type, place]
    Value made;                       ///< A recipe's result.
};

}  // namespace bake
