#pragma once

#include <string>

namespace engine {

/// The desktop's clipboard while there is a window, and a private one otherwise. Main thread only.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace engine
