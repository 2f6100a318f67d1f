/*
 * Paints a bar of four tabs so that one looks selected and the rest do not. A tap handler or the
 * creation hook calls SetTabActivation, which passes the parts of the tabs to ShowTab; that swaps
 * the two backgrounds and has SetLabelActive colour the label. No field stores the current tab, so
 * the choice lives only in what is shown.
 */
#include "debug/support/SecretPopupTabHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(SecretPopupTabHelper);

namespace {

constexpr Color ACTIVE_TEXT = Color32{28, 103, 156, 255}.ToColor();
constexpr Color ACTIVE_EFFECT = Color::WHITE;
constexpr Color INACTIVE_TEXT = Color::WHITE;
constexpr Color INACTIVE_EFFECT = Color::BLACK;

// The two backgrounds get opposite states, so one hides as the other appears. A part that is unset
// is skipped, so a tab can do without a label or a background.
void ShowTab(const Ref<SceneObject>& activeBackground, const Ref<SceneObject>& inactiveBackground,
             const Ref<Label>& label, bool active) {
    if (activeBackground) {
        activeBackground->SetActive(active);
    }
    if (inactiveBackground) {
        inactiveBackground->SetActive(!active);
    }
    if (label) {
        SecretPopupTabHelper::SetLabelActive(*label, active);
    }
}

}  // namespace

void SecretPopupTabHelper::Describe(TypeBuilder<SecretPopupTabHelper>& type) {
    type.Base<Component>()
        .Field("_tab1ActiveBG", &SecretPopupTabHelper::_tab1ActiveBG)
        .Field("_tab1InactiveBG", &SecretPopupTabHelper::_tab1InactiveBG)
        .Field("_tab1Label", &SecretPopupTabHelper::_tab1Label)
        .Field("_tab2ActiveBG", &SecretPopupTabHelper::_tab2ActiveBG)
        .Field("_tab2InactiveBG", &SecretPopupTabHelper::_tab2InactiveBG)
        .Field("_tab2Label", &SecretPopupTabHelper::_tab2Label)
        .Field("_tab3ActiveBG", &SecretPopupTabHelper::_tab3ActiveBG)
        .Field("_tab3InactiveBG", &SecretPopupTabHelper::_tab3InactiveBG)
        .Field("_tab3Label", &SecretPopupTabHelper::_tab3Label)
        .Field("_tab4ActiveBG", &SecretPopupTabHelper::_tab4ActiveBG)
        .Field("_tab4InactiveBG", &SecretPopupTabHelper::_tab4InactiveBG)
        .Field("_tab4Label", &SecretPopupTabHelper::_tab4Label)
        .Handler("Tab1Tapped", &SecretPopupTabHelper::Tab1Tapped)
        .Handler("Tab2Tapped", &SecretPopupTabHelper::Tab2Tapped)
        .Handler("Tab3Tapped", &SecretPopupTabHelper::Tab3Tapped)
        .Handler("Tab4Tapped", &SecretPopupTabHelper::Tab4Tapped);
}

void SecretPopupTabHelper::WhenCreated() {
    SetTabActivation(Tabs::Tab1);
}

// Turns the four tabs off first and then turns the chosen one on. For Tab2, the first loop leaves
// all four inactive and the second lights the second row alone. A value that matches no row would
// leave the whole bar inactive.
void SecretPopupTabHelper::SetTabActivation(Tabs tab) {
    // The rows hold references to the members, not copies, so the table must not outlive this
    // call. A further tab needs a row here as well as its fields and its enum value.
    const struct {
        Tabs tab;
        const Ref<SceneObject>& active;
        const Ref<SceneObject>& inactive;
        const Ref<Label>& label;
    } tabs[] = {
        {Tabs::Tab1, _tab1ActiveBG, _tab1InactiveBG, _tab1Label},
        {Tabs::Tab2, _tab2ActiveBG, _tab2InactiveBG, _tab2Label},
        {Tabs::Tab3, _tab3ActiveBG, _tab3InactiveBG, _tab3Label},
        {Tabs::Tab4, _tab4ActiveBG, _tab4InactiveBG, _tab4Label},
    };
    for (const auto& each : tabs) {
        ShowTab(each.active, each.inactive, each.label, false);
    }
    for (const auto& each : tabs) {
        if (each.tab == tab) {
            ShowTab(each.active, each.inactive, each.label, true);
        }
    }
}

void SecretPopupTabHelper::SetLabelActive(Label& label, bool active) {
    label.SetColor(active ? ACTIVE_TEXT : INACTIVE_TEXT);
    label.SetEffectColor(active ? ACTIVE_EFFECT : INACTIVE_EFFECT);
}

}  // namespace zemlin
