#pragma once

#include <string>
#include <vector>

// The baker turns each source file under a content folder into resources, by one job (Job.h) per file. A job is run
// only if neither the last bake into this output folder nor the shared cache has a result whose inputs are unchanged.
// When all are done, what each expects of the others (resources, names) is checked against what they made.

namespace bake {

struct BakeOptions {
    std::string content;
    std::string output;
    std::string types;  ///< The file of the program's type descriptions.

    std::vector<std::string> library;  ///< Other content folders, whose kits and files this one may use.
    std::vector<std::string> with;     ///< Folders and resources of the libraries to bake as well.
    std::string beside;                ///< The output of another bake, whose resources this one may refer to.

    std::string cache;         ///< Empty for none.
    std::string bakerVersion;  ///< Nothing that another version made is reused.
    int threads = 1;
};

struct BakeResult {
    std::vector<std::string> mistakes;  ///< "content/Track/Gate.lua: Gate/Bar: Hinge.angel: ..."
    int baked = 0;                      ///< Sources whose jobs ran.
    int recalled = 0;                   ///< Sources whose results came from the cache.
};

/// Throws if the types cannot be read or the output cannot be written.
BakeResult Bake(const BakeOptions& options);

}  // namespace bake
