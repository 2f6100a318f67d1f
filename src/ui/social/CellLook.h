#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/UsingEngine.h"
#include "social/friends/Friend.h"
#include "ui/colors/ColorData.h"

namespace zemlin {

/// Small steps that the rows of the friends lists share. Every widget a row refers to may be left out of a template.

/// A colour of the palette; white while the palette is missing, so that a row stays legible.
inline Color PaletteColor(Color ColorData::* entry) {
    const Ref<ColorData> colors = ColorData::instance();
    return colors ? (*colors).*entry : Color::WHITE;
}

/// Shows or hides the widget's whole scene object.
template <class T>
void ShowPart(const Ref<T>& widget, bool shown) {
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}

template <class T>
bool PartShown(const Ref<T>& widget) {
    return widget && widget->Owner().IsActive();
}

/// The picture that a friend's row shows: the social network's whenever the friend has that profile, even before its
/// picture has arrived, else the game service's.
inline Ref<Texture> RowPicture(const Friend& shown) {
    return shown.image();
}

inline void WriteLabel(const Ref<Label>& label, const std::string& text, Color color) {
    if (label) {
        label->SetText(text);
        label->SetColor(color);
    }
}

/// A list entry of a kind that its adapter has no row for.
void LogNoCellMatch(std::string_view typeName);

/// A touch on a row's collider drags the list; the rows of a locked list keep still.
void AllowDragging(SceneObject& row, bool allowed);

/// A touch between the rows of the list on that object, or below its last, drags the list through the grip behind
/// them; the grip of a locked list keeps still, as its rows do.
void AllowDraggingBetweenRows(SceneObject& list, bool allowed);

}  // namespace zemlin
