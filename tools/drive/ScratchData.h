#pragma once

#include <string>

namespace zemlin::drive {

/// The data folder of a run that was given none.
class ScratchData {
public:
    static std::string Create();
    /// Harmless if there is none.
    static void Delete();
};

}  // namespace zemlin::drive
