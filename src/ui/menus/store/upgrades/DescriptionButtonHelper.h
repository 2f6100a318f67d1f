#pragma once

#include "data/catalogues/UpgradeType.h"
#include "ui/buttons/UIBasicButton.h"

namespace zemlin {

/// The information button beside a box in the boosts' lists, which shows what the box may hold.
class DescriptionButtonHelper : public UIBasicButton {
public:
    static void Describe(TypeBuilder<DescriptionButtonHelper>& type);

    void Init(UpgradeType type) { _type = type; }
    void Send() override;

private:
    UpgradeType _type = UpgradeType::mysterybox;
};

}  // namespace zemlin
