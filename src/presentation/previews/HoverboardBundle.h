#pragma once

#include <string>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/BoardAbility.h"

namespace zemlin {

class CharacterModel;

/// The root of every board's template: the board's own model and up to three custom sets. Set 0 is the board's own
/// look; set 1 belongs to the board's theme of UI order 0, set 2 to that of UI order 1. Each set may replace the base
/// model, add parts and effects, and gives one ability. The models are made on demand, for a run or for a menu.
class HoverboardBundle : public Component {
public:
    struct CustomSet {
        static void Describe(TypeBuilder<CustomSet>& type);

        BoardAbility ability = BoardAbility::None;
        Ref<SceneObject> baseModelTemplate;  ///< Replaces the board's own model.
        Ref<SceneObject> modelTemplate;      ///< Parts added to the board.
        Ref<SceneObject> VanityFxTemplate;
        Ref<SceneObject> VanityMenuFxTemplate;
        bool useDefaultmodel = true;   ///< False when this set's look replaces set 0.
        bool useSuperSneakers = true;  ///< A jumper set also shows the runner's super sneakers.
        Ref<SceneObject> ExtraFXTemplate;
        Ref<SceneObject> ExtraMenuFXTemplate;
    };

    static void Describe(TypeBuilder<HoverboardBundle>& type);

    const std::vector<CustomSet>& CustomSets() const { return customSets; }
    /// Whether the board's own set counts, given which of its two themes are on (equipped, or on show, as the caller
    /// decides): not when a theme that is on replaces the board's look, and never on a board without sets.
    bool OwnSetCounts(bool firstThemeOn, bool secondThemeOn) const;
    /// Read from the template's text once; a name that is no board's fails here.
    BoardId boardId();
    Ref<zemlin::CharacterModel> Charactermodel() const { return _charactermodel; }
    void SetCharactermodel(Ref<zemlin::CharacterModel> model) { _charactermodel = model; }

    Ref<SceneObject> GetTemplate() const { return modelTemplate; }
    void AddModel(bool isMenu);
    /// The menu's own model of the board where it has one; else `AddModel` for a menu.
    void AddCustomPreviewModel();
    void AddCustomBaseModel(int index, bool isMenu);
    void AddCustomSetModelAndEffect(int index, bool isMenu, bool addEffect);
    /// A copy under the bundle's own object, at its origin.
    Ref<SceneObject> InstatiateAndParentModelTemplate(const Ref<SceneObject>& prototype);

    std::vector<CustomSet> customSets;
    Ref<SceneObject> modelTemplate;
    Ref<SceneObject> previewModelTemplate;

private:
    std::string _serializedBoardId;
    bool converted = false;
    BoardId _boardId = BoardId::normal;
    Ref<zemlin::CharacterModel> _charactermodel;
};

}  // namespace zemlin
