#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace engine {

/// An SDL window whose OpenGL ES 3.0 context `Graphics` draws with, for as long as it exists. One at a time.
class GlWindow {
public:
    struct Request {
        std::string videoDrivers;  ///< SDL's names, in order of preference, with commas between them.
        std::string title;
        int width = 0;
        int height = 0;
        std::uint32_t flags = 0;  ///< SDL's window flags.
    };

    /// Throws a `NotSupportedError` fit to show to the user.
    explicit GlWindow(const Request& request);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return _window; }

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
