#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/menus/footers/FooterButton.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

/// One page of the challenges screen. The screen makes it on its first selection and then only shows and hides it.
class Page : public Component {
public:
    static void Describe(TypeBuilder<Page>& type);

    /// Once, right after the screen made the page.
    virtual void Init(Ref<Widget> pageGuideWidget) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void GainFocus() {}
    virtual void LoseFocus() {}
    virtual FooterButton::FooterPayload GetButtonPayload() const = 0;

    /// Where the page makes its header.
    Ref<Widget> topContainer;

protected:
    /// Gives the page the guide's height and top edge, less a cut-out.
    void TopAlign(Ref<Widget> pageGuideWidget);
};

}  // namespace zemlin
