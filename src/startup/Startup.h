#pragma once

#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/Window.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How the game and the driver both begin: read the options, `Prepare`, open a window if one is wanted, and
/// `OpenFirstScene`. Every error that these throw is fit to show to the user.
struct Startup {
    static constexpr const char* TITLE = "Zemlin Trekkers";
    static constexpr const char* ICON = "Interface/WindowIcon";  ///< A texture.

    /// The options that both programs take. They refer to this object.
    CommandLine MakeCommandLine(std::string description);

    /// Claims the data folder and sets up the phone and the servers that the game will see.
    void Prepare() const;
    void OpenFirstScene() const;
    /// Gives the window the game's icon, once `Prepare` has found the resources. Without the picture the window keeps
    /// the desktop's own.
    static void DressWindow(Window& window);

    std::string dataFolder;  ///< Empty for the user's usual one.
    std::string locale;      ///< Empty for the desktop's.
    std::string backend;     ///< Empty for the stand-in inside this process.
    std::string firstScene = "Start";
};

}  // namespace zemlin
