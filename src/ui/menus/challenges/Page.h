#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/menus/footers/FooterButton.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

class PageTop;
class TimerHelper;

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

    static constexpr int FOOTER_BUTTON_WIDTH = 72;  ///< Pixels of the page's footer button.

protected:
    /// Gives the page the guide's height and top edge, less a cut-out.
    void TopAlign(Ref<Widget> pageGuideWidget);

    /// A footer button in the challenges' colours and width; the page adds its icon, title and breadcrumbs.
    static FooterButton::FooterPayload ChallengesFooterPayload();
    /// A copy of the timer template in the header's item slot; none without a template or a slot.
    static Ref<TimerHelper> MakeSlotTimer(PageTop& top, const Ref<TimerHelper>& timerPrefab);
};

}  // namespace zemlin
