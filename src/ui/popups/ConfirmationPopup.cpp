#include "ui/popups/ConfirmationPopup.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ConfirmationPopup);

void ConfirmationPopup::Describe(TypeBuilder<ConfirmationPopup>& type) {
    type.Base<UIPopup>()
        .Field("_title", &ConfirmationPopup::_title)
        .Field("_description", &ConfirmationPopup::_description)
        .Field("_greenButtonText", &ConfirmationPopup::_greenButtonText)
        .Field("_redButtonText", &ConfirmationPopup::_redButtonText)
        .Handler("GreenClicked", &ConfirmationPopup::GreenClicked)
        .Handler("RedClicked", &ConfirmationPopup::RedClicked);
}

// TODO(popups): the variant table, its texts and the five answers
void ConfirmationPopup::Init() {}

void ConfirmationPopup::Show() {}

void ConfirmationPopup::ClosePopup() {
    UIPopup::ClosePopup();
}

void ConfirmationPopup::GreenClicked() {}

void ConfirmationPopup::RedClicked() {}

void ConfirmationPopup::CreateInstance() {}

void ConfirmationPopup::SetVariants() {}

bool ConfirmationPopup::IsVariantValid() {
    return false;
}

std::string ConfirmationPopup::GetLanguageDescriptionText() const {
    return {};
}

}  // namespace zemlin
