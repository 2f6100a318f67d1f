/*
 * Passes a request by model name to the `CharacterAssetsBundle` source in `Factories`, moving the
 * handler on, so nothing is kept here.
 */
#include "presentation/bundles/CharacterAssetFactory.h"

#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/Factories.h"

namespace zemlin {

void CharacterAssetFactory::GetAssetTemplate(const std::string& modelName, bool asynchronous,
                                             Callback<Ref<CharacterAssetsBundle>> handler) {
    Factories::Instance()->CharacterAssetsBundle().RequestItemInstance(modelName, std::move(handler), asynchronous);
}

}  // namespace zemlin
