#pragma once

#include <string>

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SceneObject;
class Widget;
}  // namespace engine

namespace zemlin {

class TimerHelper;

// What the two limited-offer popups build alike.

/// A select button at the slot's origin, as wide as the slot; none when either is unset.
Ref<SceneObject> InstantiateSelectButton(const Ref<SceneObject>& prefab, const Ref<Widget>& slot);
/// The countdown in the offer's sticker colours; none when either is unset.
Ref<TimerHelper> InstantiateOfferTimer(const Ref<SceneObject>& prefab, const Ref<Widget>& slot);
/// Appends one "key;" and one "yes;" or "no;" to the parallel lists of a closing popup's analytics.
void AppendAnalyticsPair(std::string& keys, std::string& values, const std::string& key, bool bought);

}  // namespace zemlin
