#pragma once

#include <optional>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "engine/math/Color.h"
#include "engine/render/QuadBatch.h"
#include "engine/widgets/AnchoredRect.h"

namespace engine {

class Material;
class Panel;
class Texture;

/// Which side, if any, decides the other.
ENGINE_ENUM(AspectLock, Free, FromWidth, FromHeight);

/// A rectangle of the interface, in whole units, around its object's origin as its pivot says. A plain one draws
/// nothing but can be measured, anchored to and faded. The nearest panel above draws it, while it is enabled and its
/// object is active: by depth, and within one depth in the order of the tree. Widgets.h has the whole picture.
class Widget : public AnchoredRect {
public:
    static void Describe(TypeBuilder<Widget>& type);

    Event<> OnResized;

    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    glm::ivec2 Size() const;
    /// Never below 0. Anchors are adjusted to keep the new size.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }

    Pivot GetPivot() const { return _pivot; }
    /// The rectangle stays where it is, so the object moves.
    void SetPivot(Pivot pivot);

    /// Width over height: the one that is locked, or else the one it has.
    float AspectRatio() const;
    void LockAspect(AspectLock lock, float ratio);
    void FreeAspect() { _aspectLock = AspectLock::Free; }

    /// Moves the object, and the anchors with it.
    void MoveBy(Vec2 offset);

    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const final { return _color.a; }
    void SetAlpha(float alpha) final { _color.a = alpha; }

    /// Whether the object's box collider is kept the size of the widget.
    void SetFitsCollider(bool fits);

    Rect LocalRect() const final;

    /// The panel that draws it: on its own object, or the nearest above.
    Ref<Panel> GetPanel() const;
    /// The queue that it was last drawn in; none while it draws nothing. A material with this queue plus or minus 2 is
    /// drawn just after or just before it.
    std::optional<int> RenderQueue() const;

protected:
    /// What a widget's quads are drawn with. Widgets that agree can share a draw.
    struct Paint {
        Ref<Texture> texture;
        Ref<Material> material;

        bool operator==(const Paint&) const = default;
    };

    void WhenEnabled() override;

    /// Appends its quads, in its object's space, with `tint` applied. Alpha is applied afterwards.
    virtual Paint Build(std::vector<QuadVertex>& /*quads*/, Color /*tint*/) { return {}; }
    /// Asked each frame, for reasons to build again that no setter knows of.
    virtual bool IsBuildOutdated() { return false; }
    /// What its alpha comes to on screen, its parents' and panels' included, in the frame being drawn.
    float PlacedAlpha() const { return _placedAlpha; }
    /// Whether it must start on a whole pixel.
    virtual bool SnapsToPixels() const { return false; }
    /// The size that it takes when it is given one, for a widget whose content has a say.
    virtual glm::ivec2 FittedSize(glm::ivec2 given) const { return given; }

    void Rebuild() { _isBuilt = false; }
    /// To be called when `FittedSize` may answer differently.
    void Refit();

    /// Assigns a value that the quads depend on.
    template <class Field>
    void Change(Field& field, const Field& value) {
        if (field != value) {
            field = value;
            Rebuild();
        }
    }

private:
    friend class Panel;

    Rect RectInParent() const final;
    void Occupy(const Rect& inParent) final;

    glm::ivec2 Constrained(glm::ivec2 wanted) const;
    bool Resize(glm::ivec2 wanted);
    void AnnounceResize();
    void FitCollider();

    /// Brings `_placed` up to date. Answers whether it changed.
    bool Refresh(const Panel& panel, float alpha);
    bool RefreshQuads();
    void Place(float pixelsPerUnit);

    mutable int _width = 100;
    mutable int _height = 100;
    mutable bool _isFitted = false;  ///< A size from content is fitted when it is first asked for.
    Pivot _pivot = Pivot::Centre;
    int _depth = 0;
    Color _color = Color::WHITE;
    AspectLock _aspectLock = AspectLock::Free;
    float _aspectRatio = 1;
    bool _fitsCollider = false;

    bool _isBuilt = false;
    Rect _builtRect;
    Color _builtTint;
    Paint _paint;
    std::vector<QuadVertex> _quads;

    InstanceId _placedIn = 0;  ///< The panel.
    std::uint32_t _placedVersion = 0;
    float _placedAlpha = 0;
    Mat4 _toPanel;
    std::vector<QuadVertex> _placed;  ///< The quads in the panel's space, faded.
    Rect _placedExtent;
};

}  // namespace engine
