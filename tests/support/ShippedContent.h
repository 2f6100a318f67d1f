#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"

namespace zemlin {

/// Searches only the game's own resources, so that a test sees what ships rather than its own content.
inline void SearchShippedContentOnly() {
    std::vector<std::string> shipped;
    for (const std::string& folder : engine::Resources::SearchFolders()) {
        if (folder.find("test-resources") == std::string::npos) {
            shipped.push_back(folder);
        }
    }
    engine::Resources::SetSearchFolders(std::move(shipped));
}

}  // namespace zemlin
