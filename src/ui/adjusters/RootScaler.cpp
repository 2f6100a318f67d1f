#include "ui/adjusters/RootScaler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/WidgetRoot.h"

namespace zemlin {

ENGINE_REGISTER(RootScaler);

namespace {

constexpr float TALL_ASPECT = 1.5f;  ///< Height over width above which a screen counts as tall.

}  // namespace

void RootScaler::Describe(TypeBuilder<RootScaler>& type) {
    type.Base<Component>();
}

int RootScaler::ManualHeight(int screenWidth, int screenHeight) {
    const bool tall = static_cast<float>(screenHeight) > TALL_ASPECT * static_cast<float>(screenWidth);
    if (tall && screenHeight > STANDARD_HEIGHT && screenWidth > 0) {
        return static_cast<int>(static_cast<float>(screenHeight) /
                                (static_cast<float>(screenWidth) / static_cast<float>(STANDARD_WIDTH)));
    }
    return STANDARD_HEIGHT;
}

void RootScaler::WhenCreated() {
    _myUIRoot = Owner().Get<WidgetRoot>();
    const int width = static_cast<int>(Display::Width());
    const int height = static_cast<int>(Display::Height());
    const bool tall = static_cast<float>(height) > TALL_ASPECT * static_cast<float>(width);
    if (!_myUIRoot || (tall && height <= STANDARD_HEIGHT)) {
        return;  // A tall screen too small to need more room keeps what it has.
    }
    _myUIRoot->SetHeight(ManualHeight(width, height));
}

}  // namespace zemlin
