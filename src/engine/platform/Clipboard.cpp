/*
 * Exchanges text with the desktop through SDL while its video subsystem runs, and with one private
 * string otherwise.
 */
#include "engine/platform/Clipboard.h"

#include <memory>

#include <SDL.h>

#include "engine/runtime/FirstUse.h"

namespace engine {
namespace {

constinit FirstUse<std::string> privateText;

}  // namespace

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return *privateText;
    }
    // SDL returns a copy that its caller must release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

// The private copy is always kept, so the last text set here can still be read after video shuts
// down.
void Clipboard::SetText(const std::string& text) {
    *privateText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(text.c_str());
    }
}

}  // namespace engine
