/*
 * Reads the command line, prepares the game, opens a window and the speakers, then runs the main
 * loop until it ends.
 */
#include "engine/app/Frame.h"
#include "engine/app/MainLoop.h"
#include "engine/app/Window.h"
#include "engine/audio/SoundDevice.h"
#include "engine/platform/Launcher.h"
#include "engine/runtime/ScopeExit.h"
#include "startup/Startup.h"

using namespace zemlin;

int main(int argc, char** argv) {
    return RunProgram("zemlin", [&] {
        Startup startup;
        if (!startup.MakeCommandLine("A three-lane endless runner. The mouse is your finger.").Read(argc, argv)) {
            return 0;
        }
        MainLoop::QuitOnSignals();
        startup.Prepare();
        Launcher::SetLinkOpener(&Launcher::OpenOnDesktop);

        Window window(Startup::TITLE, WindowUse::Play);
        Startup::DressWindow(window);
        SoundDevice speakers(SoundOutput::Speakers);
        // Declared after the window and the speakers, so Frame::Quit runs before either of them is
        // destroyed.
        const ScopeExit quit(&Frame::Quit);
        startup.OpenFirstScene();
        MainLoop::Run(window);
        return 0;
    });
}
