#pragma once

#include <string>

namespace engine {

/// Writes this program's type descriptions for the baker. A file that holds the same already is left untouched.
void WriteTypesFile(const std::string& path);

}  // namespace engine
