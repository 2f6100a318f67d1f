#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}

namespace zemlin {

class SecretPopup;

ENGINE_ENUM(SecretCellType, Info = 0, Subtitle = 1, EndList = 2, DoubleInfo = 3);

/// One row of the support page's list.
struct SecretCell {
    SecretCellType cellType = SecretCellType::Info;
    std::string cellInfo;
    std::string cellValue;
    std::string cellTitle;
    std::string cellInfo2;
    std::string cellValue2;
    Callback<> OnUpdateCell;

    void UpdateCell() const {
        if (OnUpdateCell) {
            OnUpdateCell();
        }
    }
};

/// On each of the page's cell templates: the labels that a row fills.
class SecretHelper : public Component {
public:
    static void Describe(TypeBuilder<SecretHelper>& type);

    void UpdateInfo(const std::string& info, const std::string& value);
    void UpdateTitle(const std::string& title);
    void UpdateInfoDouble(const std::string& info, const std::string& value, const std::string& info2,
                          const std::string& value2);

private:
    Ref<Label> _secretValue;
    Ref<Label> _secretInfo;
    Ref<Label> _secretTitle;
    Ref<Label> _secretInfo2;
    Ref<Label> _secretValue2;
};

/// What a recycled row keeps to be filled again.
struct SecretCellReferences {
    Ref<SecretHelper> secretHelper;
};

/// The button that copies the whole page.
class SecretPopupCopyButton : public Component {
public:
    static void Describe(TypeBuilder<SecretPopupCopyButton>& type);

    void OnClick();

private:
    Ref<SecretPopup> _secretPopUpScreen;
};

}  // namespace zemlin
