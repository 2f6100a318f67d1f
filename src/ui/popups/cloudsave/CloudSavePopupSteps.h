#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/UsingEngine.h"
#include "ui/colors/ColorData.h"

namespace zemlin {

class Layout;
class UIButtonOverlayOff;
enum class CloudSaveState : int;

// The small steps that the cloud-save popups share: colouring and arranging their parts, navigating and reporting.
// Every part may be missing from a template, and the palette may be missing altogether: then nothing changes.

using PaletteEntry = Color ColorData::*;

/// Gives a widget a colour of the palette, at an alpha of its own when one is given.
inline void Paint(const Ref<Widget>& widget, PaletteEntry entry, std::optional<float> alpha = std::nullopt) {
    const Ref<ColorData> colors = ColorData::instance();
    if (widget && colors) {
        Color colour = (*colors).*entry;
        if (alpha) {
            colour.a = *alpha;
        }
        widget->SetColor(colour);
    }
}

/// A label's colour, and its outline or shadow colour.
inline void Paint(const Ref<Label>& label, PaletteEntry entry, PaletteEntry effect) {
    const Ref<ColorData> colors = ColorData::instance();
    if (label && colors) {
        label->SetColor((*colors).*entry);
        label->SetEffectColor((*colors).*effect);
    }
}

inline void PaintEffect(const Ref<Label>& label, PaletteEntry effect) {
    const Ref<ColorData> colors = ColorData::instance();
    if (label && colors) {
        label->SetEffectColor((*colors).*effect);
    }
}

// The navigation that the cloud-save popups share; without a screen controller each does nothing.

/// Slides the top bar in or out, while a popup waits for a sign-in.
void ShowTopBar(bool shown);
/// Pushes the table of every figure in front, telling analytics which popup it came from.
void OpenAdvancedComparison(const char* source);
/// The cloud-save banner for that state.
void QueueCloudSaveSlideIn(CloudSaveState state);
/// The banner that tells how a conflict was settled, with the text of that id.
void QueueCloudSaveMessage(std::string_view textId);
/// A sign-in that leaves the cloud save as it was has failed. The state's banner comes by itself only with a change of
/// state, so this tells the player instead.
void AnnounceFailureIfUnchanged(CloudSaveState before);

/// A button's normal look, or its look while it may not be pressed.
void SetButtonAvailable(const Ref<UIButtonOverlayOff>& overlay, bool available);

/// Whether the game service's sign-in must happen in its own popup: it is supported, nobody is signed in, and it
/// offers no view of its own.
bool NeedsGameServicePopup();

/// Waits frame by frame while the celebration of the first sync is the popup in front.
Routine WhileCelebrating();

/// Tells analytics that the player switched the cloud save on from `source`, signed in to the phone's account or not.
void ReportCloudSaveEnabled(const std::string& source, bool nativeLoggedIn);

/// Takes away the children of a layout's object at once, so that the next alignment counts only the new ones.
void ClearLayout(const Ref<Layout>& layout);

}  // namespace zemlin
