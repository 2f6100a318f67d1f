#pragma once

#include <optional>
#include <vector>

#include "data/texts/Locale.h"
#include "engine/math/Color.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Shared.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class LanguageSelectionPopup;

namespace TScrollView {
class ScrollView;
}

/// A cell of the language list: the language's own name, and a tick for the one that the game speaks.
class LanguageCellController : public Component {
public:
    static void Describe(TypeBuilder<LanguageCellController>& type);

    static constexpr char SPRITENAME_SELECTED[] = "icon_character_selected";

    LanguageCellController();

    /// None for an empty cell.
    void UpdateContent(std::optional<LocalizationManager::Locale> locale);
    const std::optional<LocalizationManager::Locale>& locale() const { return _locale; }
    bool isSelected() const { return _selected; }

private:
    Color _normalTextColor;
    Color _selectedTextColor;
    Ref<Label> _languageLabel;
    Ref<Sprite> _statusSprite;
    std::optional<LocalizationManager::Locale> _locale;
    bool _selected = false;
};

/// Binds the offered languages, and the empty cells after them, into the list.
class LanguageListAdapter : public TScrollView::ListAdapter<std::optional<LocalizationManager::Locale>> {
public:
    LanguageListAdapter(std::vector<std::optional<LocalizationManager::Locale>> locales, Ref<SceneObject> languageCell,
                        Ref<LanguageSelectionPopup> languagePopup);

    Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                bool isMeasurePass) override;

private:
    Ref<SceneObject> _languageCell;
    Ref<LanguageSelectionPopup> _languagePopup;
};

/// "LanguageSelectionPopup": the languages that the game offers. Picking another one asks first, through the
/// confirmation's language question; picking the current one only makes it the player's explicit choice.
class LanguageSelectionPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<LanguageSelectionPopup>& type);

    /// The list always shows at least this many cells.
    static constexpr int MINIMUM_CELLS = 7;

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;

    void OnClickContainer(Ref<SceneObject> cell);

private:
    Shared<LanguageListAdapter> _adapter;
    Ref<SceneObject> _languageCell;
    Ref<TScrollView::ScrollView> _languageListView;
    Ref<Label> _popupSubtitle;
    Ref<Label> _popupTitle;
};

/// "ConnectGameCenterPopup": Game Center must be connected before the cloud can save there.
class ConnectGameCenterPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<ConnectGameCenterPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void OkButtonPressed();

private:
    Ref<Label> _descriptionLabel;
    Ref<Label> _titleLabel;
    Ref<Label> _okButtonLabel;
    Ref<Sprite> _descriptionBackground;
};

}  // namespace zemlin
