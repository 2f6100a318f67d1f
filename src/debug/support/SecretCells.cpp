/*
 * Fills the labels of the support page's cell templates and forwards the copy button's click to
 * the page. The adapter of the page finds the SecretHelper in a cell and calls the update method
 * that fits the row's type.
 */
#include "debug/support/SecretCells.h"

#include "debug/support/SecretPopup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(SecretHelper);
ENGINE_REGISTER(SecretPopupCopyButton);

namespace {

// A template carries only the labels its kind of row needs, so a label that is not set is skipped.
void Write(const Ref<Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void SecretHelper::Describe(TypeBuilder<SecretHelper>& type) {
    type.Base<Component>()
        .Field("_secretValue", &SecretHelper::_secretValue)
        .Field("_secretInfo", &SecretHelper::_secretInfo)
        .Field("_secretTitle", &SecretHelper::_secretTitle)
        .Field("_secretInfo2", &SecretHelper::_secretInfo2)
        .Field("_secretValue2", &SecretHelper::_secretValue2);
}

void SecretHelper::UpdateInfo(const std::string& info, const std::string& value) {
    Write(_secretInfo, info);
    Write(_secretValue, value);
}

void SecretHelper::UpdateTitle(const std::string& title) {
    Write(_secretTitle, title);
}

// The first pair goes through UpdateInfo, so a double row uses the same two labels for it as a
// single row does.
void SecretHelper::UpdateInfoDouble(const std::string& info, const std::string& value, const std::string& info2,
                                    const std::string& value2) {
    UpdateInfo(info, value);
    Write(_secretInfo2, info2);
    Write(_secretValue2, value2);
}

void SecretPopupCopyButton::Describe(TypeBuilder<SecretPopupCopyButton>& type) {
    type.Base<Component>()
        .Field("_secretPopUpScreen", &SecretPopupCopyButton::_secretPopUpScreen)
        .Handler("OnClick", &SecretPopupCopyButton::OnClick);
}

void SecretPopupCopyButton::OnClick() {
    if (_secretPopUpScreen) {
        _secretPopUpScreen->CopyToClipboard();
    }
}

}  // namespace zemlin
