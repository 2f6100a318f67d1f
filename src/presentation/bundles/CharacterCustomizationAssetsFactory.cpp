/*
 * Turns a character name and an outfit number into a bundle name and requests that bundle through
 * `Factories`.
 */
#include "presentation/bundles/CharacterCustomizationAssetsFactory.h"

#include "presentation/bundles/CharacterCustomizationBundle.h"
#include "presentation/bundles/Factories.h"

namespace zemlin {

void CharacterCustomizationAssetsFactory::GetAssetTemplate(const std::string& name, int customizedVersion,
                                                           bool asynchronous,
                                                           Callback<Ref<CharacterCustomizationBundle>> handler) {
    // The number is always appended, even 0: a name "x" gives "x_0" for outfit 0 and "x_2" for
    // outfit 2.
    Factories::Instance()->CharacterCustomizationBundle().RequestItemInstance(
        name + "_" + std::to_string(customizedVersion), std::move(handler), asynchronous);
}

}  // namespace zemlin
