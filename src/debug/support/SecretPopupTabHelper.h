/*
 * Declares a component that keeps one of four tabs highlighted. The tap handlers pass their own
 * tab to SetTabActivation, which restyles the whole bar through the references held here.
 */
#pragma once

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}

namespace zemlin {

/// The support page's tab bar: the tab on screen stands out in its own colours.
class SecretPopupTabHelper : public Component {
public:
    static void Describe(TypeBuilder<SecretPopupTabHelper>& type);

    ENGINE_NESTED_ENUM(Tabs, Tab1 = 0, Tab2 = 1, Tab3 = 2, Tab4 = 3);

    void Tab1Tapped() { SetTabActivation(Tabs::Tab1); }
    void Tab2Tapped() { SetTabActivation(Tabs::Tab2); }
    void Tab3Tapped() { SetTabActivation(Tabs::Tab3); }
    void Tab4Tapped() { SetTabActivation(Tabs::Tab4); }

    void SetTabActivation(Tabs tab);
    // Static and public because it needs nothing but the label, and the free function ShowTab in
    // the source file calls it from outside the class.
    static void SetLabelActive(Label& label, bool active);

private:
    void WhenCreated() override;

    Ref<SceneObject> _tab1ActiveBG;
    Ref<SceneObject> _tab1InactiveBG;
    Ref<Label> _tab1Label;
    Ref<SceneObject> _tab2ActiveBG;
    Ref<SceneObject> _tab2InactiveBG;
    Ref<Label> _tab2Label;
    Ref<SceneObject> _tab3ActiveBG;
    Ref<SceneObject> _tab3InactiveBG;
    Ref<Label> _tab3Label;
    Ref<SceneObject> _tab4ActiveBG;
    Ref<SceneObject> _tab4InactiveBG;
    Ref<Label> _tab4Label;
};

}  // namespace zemlin
