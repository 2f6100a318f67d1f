/*
 * Copies each console entry into a list from construction to destruction, so that a test can ask
 * afterwards what was logged.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Console.h"

namespace engine {

/// Hears what is logged for as long as it exists.
class CapturedConsole : public Object {
public:
    CapturedConsole() { Console::AddListener({this, &CapturedConsole::Hear}); }
    // Names the same object and method as the constructor did, so that the console doesn't call an
    // object that is gone.
    ~CapturedConsole() override { Console::RemoveListener({this, &CapturedConsole::Hear}); }

    const std::vector<ConsoleEntry>& Entries() const { return _entries; }

    std::vector<std::string> Texts(ConsoleKind kind) const {
        std::vector<std::string> texts;
        for (const ConsoleEntry& entry : _entries) {
            if (entry.kind == kind) {
                texts.push_back(entry.text);
            }
        }
        return texts;
    }

    /// How many entries of any kind hold the text.
    int CountOf(std::string_view text) const {
        int count = 0;
        for (const ConsoleEntry& entry : _entries) {
            // An entry counts once however often it holds the text; an empty text is found in all
            // of them.
            count += entry.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

private:
    void Hear(const ConsoleEntry& entry) { _entries.push_back(entry); }

    std::vector<ConsoleEntry> _entries;
};

}  // namespace engine
