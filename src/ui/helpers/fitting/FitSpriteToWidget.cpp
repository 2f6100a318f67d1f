/*
 * Sizes and places a sprite against a container in two steps. FitNow brings the sprite back to its
 * natural size, works out its native size and moves it to the container's position. Fit then
 * applies one rule, using the native size for the aspect ratio and the container for the target.
 */
#include "ui/helpers/fitting/FitSpriteToWidget.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"

namespace zemlin {

ENGINE_REGISTER(FitSpriteToWidget);

void FitSpriteToWidget::Describe(TypeBuilder<FitSpriteToWidget>& type) {
    type.Base<Component>()
        .Field("_spriteToFit", &FitSpriteToWidget::_spriteToFit)
        .Field("_widgetContainer", &FitSpriteToWidget::_widgetContainer)
        .Field("fittingMode", &FitSpriteToWidget::fittingMode)
        .Field("_execute", &FitSpriteToWidget::_execute);
}

void FitSpriteToWidget::FitNow() {
    if (!_spriteToFit || !_widgetContainer) {
        return;
    }
    // Undoes the aspect lock of an earlier fit before the natural size is taken. MaxSize later
    // compares the container with the size left here.
    _spriteToFit->FreeAspect();
    _spriteToFit->UseNaturalSize();
    int nativeWidth = _spriteToFit->Width();
    int nativeHeight = _spriteToFit->Height();
    // For an atlas picture the native size counts the padding and the atlas's pixel size.
    // Fractions are cut off: 101 padded pixels at 0.5 give 50.
    if (const AtlasSprite* picture = _spriteToFit->Picture()) {
        const float pixelSize = _spriteToFit->Atlas()->pixelSize;
        nativeWidth = static_cast<int>(static_cast<float>(picture->PaddedWidth()) * pixelSize);
        nativeHeight = static_cast<int>(static_cast<float>(picture->PaddedHeight()) * pixelSize);
    }
    _spriteToFit->Node().SetPosition(_widgetContainer->Node().Position());
    if (nativeHeight > 0) {
        _spriteToFit->LockAspect(AspectLock::Free, static_cast<float>(nativeWidth) / static_cast<float>(nativeHeight));
    }
    Fit(fittingMode, nativeWidth, nativeHeight);
}

// Needs both references set, which FitNow checks. For a 200 by 100 sprite in a 100 by 100
// container, Constrain goes by width and gives 100 by 50, inside the container; Fill goes by
// height and gives 200 by 100, covering it.
void FitSpriteToWidget::Fit(FittingMode mode, int nativeWidth, int nativeHeight) {
    Sprite& sprite = *_spriteToFit;
    const Widget& container = *_widgetContainer;
    // A native height of 0 counts as square, which avoids dividing by zero.
    const float spriteAspect =
        nativeHeight > 0 ? static_cast<float>(nativeWidth) / static_cast<float>(nativeHeight) : 1;
    const auto fromWidth = [&] {
        sprite.LockAspect(AspectLock::FromWidth, spriteAspect);
        sprite.SetWidth(container.Width());
    };
    const auto fromHeight = [&] {
        sprite.LockAspect(AspectLock::FromHeight, spriteAspect);
        sprite.SetHeight(container.Height());
    };
    switch (mode) {
        case FittingMode::Constrain:
            spriteAspect >= container.AspectRatio() ? fromWidth() : fromHeight();
            break;
        case FittingMode::Fill:
            spriteAspect < container.AspectRatio() ? fromWidth() : fromHeight();
            break;
        case FittingMode::FitWidth:
            fromWidth();
            break;
        case FittingMode::FitHeight:
            fromHeight();
            break;
        case FittingMode::Stretch:
            sprite.FreeAspect();
            sprite.SetSize(container.Width(), container.Height());
            break;
        case FittingMode::PixelPerfect:
            sprite.FreeAspect();
            sprite.SetSize(nativeWidth, nativeHeight);
            break;
        case FittingMode::MaxSize:
            // Shrinks a sprite that is too large in either direction and leaves a smaller one at
            // native size. Neither rule it hands over to calls Fit again.
            if (container.Width() < sprite.Width() || container.Height() < sprite.Height()) {
                Fit(FittingMode::Constrain, nativeWidth, nativeHeight);
            } else {
                Fit(FittingMode::PixelPerfect, nativeWidth, nativeHeight);
            }
            break;
    }
}

}  // namespace zemlin
