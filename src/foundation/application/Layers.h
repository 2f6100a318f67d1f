#pragma once

#include <string>

namespace zemlin {

/// The numbers of the game's layers, looked up once in the resource "Layers".
struct Layers {
    static const Layers& Instance();
    /// Looks them all up again.
    static void Init();
    /// -1, and a logged error, for a name that no layer has.
    static int FindLayer(const std::string& name);

    int Default = FindLayer("Default");
    int Hit = FindLayer("Hit");
    int Unremovable = FindLayer("Unremovable");
    int Character = FindLayer("Character");
    int Guard = FindLayer("Guard");
    int Pickup = FindLayer("Pickup");
    int Coin = FindLayer("Coin");
    int Background = FindLayer("Background");
    int TutorialTrigger = FindLayer("TutorialTrigger");
    int TrackEvent = FindLayer("TrackEvent");
    int TrackEventTrigger = FindLayer("TrackEventTrigger");
    int SkateparkSetPiece = FindLayer("SkateparkSetPiece");
    int Ramp = FindLayer("Ramp");
    int LoadScreenLayer = FindLayer("LoadScreenLayer");
    int _3DGUI = FindLayer("3DGUI");
    int _3DCLIP = FindLayer("3DCLIP");
    int _RENDERTEXTURE = FindLayer("RENDERTEXTURE");
    int CELEBRATION = FindLayer("CELEBRATION");
    int _2DGUI = FindLayer("2DGUI");
    int _2DOVERLAY = FindLayer("2DOVERLAY");
    int _2DOVERLAYCLIP = FindLayer("2DOVERLAYCLIP");
    int _3DOVERLAY = FindLayer("3DOverlay");
};

}  // namespace zemlin
