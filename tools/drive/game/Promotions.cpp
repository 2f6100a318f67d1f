#include <stdexcept>
#include <string>
#include <vector>

#include "drive/Vocabulary.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "meta/events/promotions/PromotionDefinition.h"
#include "meta/events/promotions/PromotionManager.h"

namespace zemlin::drive {
namespace {

/// Makes one of the promotion popups' test promotions the current one, by its name under "Promotions", so that its
/// popup can be opened and looked at. The game ships none; the tests' content is baked beside the programs.
void SwitchOnPromotion(const std::string& name) {
    std::vector<std::string> folders = Resources::SearchFolders();
    folders.push_back(Folders::Program() + "/test-resources/ui/PromotionTests");
    folders.push_back(Folders::Program() + "/test-resources/ui");  // The pictures they hold inline.
    Resources::SetSearchFolders(std::move(folders));
    const Ref<PromotionDefinition> promotion = Resources::Load<PromotionDefinition>("Promotions/" + name);
    if (!promotion) {
        throw std::runtime_error("There is no promotion '" + name + "'; the interface tests' content may be unbaked.");
    }
    promotion->SetIsEnabled(true);
    PromotionManager::Instance().LoadPromotion(true);
    PromotionManager::Instance().StartTimer();
}

const Teach PROMOTION(Deed{"promotion", &SwitchOnPromotion});

}  // namespace
}  // namespace zemlin::drive
