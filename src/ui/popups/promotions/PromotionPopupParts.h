#pragma once

// What the three promotion popups do alike: a background in the promotion's colours with its flash and beams, a
// countdown to the promotion's end, and a sticker. Each part may be missing from a template and is then passed over.

#include "engine/math/Color.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "ui/layout/HorizontalLayout.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
class TextureWidget;
class Transform;
}  // namespace engine

namespace zemlin {

class Layout;
class PromotionDefinition;
class TimerHelper;

/// Each sprite directly under the background takes the flash colour if it is the flash, else the beam colour.
void ColorPromotionBeams(const Ref<Sprite>& background, const Ref<Sprite>& flash, Color flashColor, Color beamColor);

/// A countdown made from its template under the container, not yet started.
Ref<TimerHelper> CreatePromotionTimer(const Ref<SceneObject>& prefab, const Ref<Transform>& container, Color content,
                                      Color background, HorizontalAlignment alignment);

/// Counts down the time the promotion has left, then lays out what holds the countdown.
void StartPromotionTimer(const Ref<TimerHelper>& timer, const PromotionDefinition& promotion,
                         const Ref<Layout>& timerLayout);

/// The promotion's own title and subtitle, in its colours.
void ShowPromotionTitles(const Ref<Label>& title, const Ref<Label>& subtitle, const PromotionDefinition& promotion);

/// Shows the promotion's sticker picture; a placed sticker also takes the promotion's position and size.
void ShowPromotionSticker(const Ref<TextureWidget>& sticker, const PromotionDefinition& promotion, bool placed);

}  // namespace zemlin
