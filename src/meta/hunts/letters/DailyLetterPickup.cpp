#include "meta/hunts/letters/DailyLetterPickup.h"

#include "engine/reflect/TypeBuilder.h"
#include "meta/hunts/DailyLetterPickupManager.h"

namespace zemlin {

ENGINE_REGISTER(DailyLetterPickup);

void DailyLetterPickup::Describe(TypeBuilder<DailyLetterPickup>& type) {
    type.Base<LetterPickup>();
}

void DailyLetterPickup::WhenCreated() {
    DailyLetterPickupManager::Instance()->InitializePickup(*this);
}

void DailyLetterPickup::OnActivate() {
    LetterPickup::OnActivate();
    SetLetter(DailyLetterPickupManager::Instance()->Letter());
}

}  // namespace zemlin
