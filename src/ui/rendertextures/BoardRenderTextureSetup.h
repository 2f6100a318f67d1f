#pragma once

#include "data/catalogues/BoardId.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace zemlin {

class HoverboardBundle;

/// Shows boards in a render texture: each object that is a board's template gets the board's model, and, when asked,
/// the parts and menu effects of its abilities.
class BoardRenderTextureSetup : public RenderTextureSetupBase {
public:
    static void Describe(TypeBuilder<BoardRenderTextureSetup>& type);

    /// Where a store event cell shows its model, in a normal and in a wide cell.
    class EventModelInfo : public Object {
    public:
        static void Describe(TypeBuilder<EventModelInfo>& type);

        /// Both placements start as the store's promotion place.
        EventModelInfo();
        virtual ~EventModelInfo() = default;

        virtual RenderTextureObject GetRenderTextureObject(bool isWideContainer) const;
        virtual Ref<SceneObject> GetPrefab() const = 0;

        Vec3 position{0};
        Vec3 rotation{0};  ///< Degrees.
        Vec3 scale{1};
        bool useWideCellSettings = false;
        Vec3 secondaryPosition{0};
        Vec3 secondaryRotation{0};
        Vec3 secondaryScale{1};
    };

    /// A board, with the clip that it plays.
    class EventModelBoard : public EventModelInfo {
    public:
        static void Describe(TypeBuilder<EventModelBoard>& type);

        RenderTextureObject GetRenderTextureObject(bool isWideContainer) const override;
        Ref<SceneObject> GetPrefab() const override;

        BoardId boardID{};
        Ref<MotionClip> animationClip;
    };

    using RenderTextureSetupBase::Setup;
    void Setup(bool showBoardAbilities, Ref<TextureWidget> widget, std::vector<RenderTextureObject> objects,
               std::optional<CameraSettings> overrideCameraSettings, bool copySettings);
    void OnSetup() override;

    Ref<SceneObject> boardParent() const { return _boardParent; }

private:
    bool _showBoardAbilities = false;
    Ref<HoverboardBundle> _boardBundle;
    Ref<SceneObject> _boardParent;
};

}  // namespace zemlin
