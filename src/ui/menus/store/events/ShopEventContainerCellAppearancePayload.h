#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What the button of a store event cell does.
ENGINE_ENUM(EventCellButtonAction, RedirectToScreen = 0, OpenPopup = 1, Buy = 2);

/// The look of one limited-deal cell of the store, and what its button does. Written inside an event-sale asset or a
/// promotion.
struct ShopEventContainerCellAppearancePayload {
    static void Describe(TypeBuilder<ShopEventContainerCellAppearancePayload>& type);

    Color fillTopColor = Color::BLACK;
    Color fillBottomColor = Color::WHITE;
    Color titleColor = Color::BLACK;
    Color titleEffectColor = Color::WHITE;
    Color subtitleColor = Color::BLACK;
    Color subtitleEffectColor = Color::WHITE;
    Color boardThemeColor = Color::BLACK;
    Color boardThemeEffectColor = Color::WHITE;
    Color bannerColorTop = Color::WHITE;
    Color bannerColorBottom = Color::WHITE;
    Color bannerTextColor = Color::WHITE;
    bool canBeWide = true;  ///< The store decides whether it gets a wide slot.
    EventCellButtonAction buttonAction = EventCellButtonAction::RedirectToScreen;
    std::string popupID;   ///< The popup that `OpenPopup` opens.
    int cellPriority = 0;  ///< The store orders its cells by it, lowest first.
};

}  // namespace zemlin
