#pragma once

namespace engine {

/// The volume that the interface's own sounds are to be played at, apart from those of the world. Main thread only.
class InterfaceSound {
public:
    /// 0 to 1.
    static float Volume() { return _volume; }
    static void SetVolume(float volume) { _volume = volume; }

private:
    static inline float _volume = 1;
};

}  // namespace engine
