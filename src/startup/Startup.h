#pragma once

#include <string>

#include "engine/app/CommandLine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How the game and the driver both begin: read the options, `Prepare`, open a window if one is wanted, and
/// `OpenFirstScene`. Every error that these throw is fit to show to the user.
struct Startup {
    static constexpr const char* TITLE = "Zemlin Trekkers";

    /// The options that both programs take. They refer to this object.
    CommandLine MakeCommandLine(std::string description);

    /// Claims the data folder and sets up the phone and the servers that the game will see.
    void Prepare() const;
    void OpenFirstScene() const;

    std::string dataFolder;  ///< Empty for the user's usual one.
    std::string locale;      ///< Empty for the desktop's.
    std::string backend;     ///< Empty for the stand-in inside this process.
    std::string firstScene = "Start";
};

}  // namespace zemlin
