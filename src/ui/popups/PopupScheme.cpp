/*
 * Restyles the widgets of one popup in place, in steps that skip a part whose reference is empty.
 * ResetReferences fills the four sprite references, and the Setup methods then work on them. The
 * outline and the close button are anchored to the body, so the body needs its final size first.
 * SetupCloseButton belongs last, since it places itself on the body and hands its click handlers
 * to the background. Exceptions for single popups are looked up by the name of the object that
 * carries the scheme.
 */
#include "ui/popups/PopupScheme.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Button.h"
#include "engine/widgets/layout/SideAnchor.h"
#include "storage/logging/QuexDebug.h"
#include "ui/buttons/UIButtonChangeScreen.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/buttons/ButtonColor.h"
#include "ui/popups/UIPopup.h"

namespace zemlin {

ENGINE_REGISTER(PopupScheme);

namespace {

// An alpha of 204 out of 255 covers what lies behind at 80%; the opaque one hides it altogether.
constexpr Color32 DEFAULT_BACKGROUND{0, 0, 0, 204};
constexpr Color32 OPAQUE_BACKGROUND{0, 0, 0, 255};
// Higher than HEIGHT_MAX: a body 450 high keeps its height under this limit, where 432 would cut
// it.
constexpr int MUST_ANSWER_HEIGHT = 460;
constexpr int CLOSE_INWARDS = 25;  ///< Units of the close button over the body's corner.
constexpr int CLOSE_OUTWARDS = 7;  ///< Units beyond it, which makes it 32 square.
constexpr Color PRESSED_GREY{0.5f, 0.5f, 0.5f, 1};

/// A button that the toolkit tints gets the game's own press colours instead: white, and grey while held.
void UseOwnPressColors(SceneObject& button, Sprite& face) {
    const Ref<Button> tinted = button.Get<Button>();
    // A button without a face is left alone, so a second pass over the same button changes nothing
    // here.
    if (!tinted || !tinted->Face()) {
        return;
    }
    // Without a face the toolkit has no sprite to tint, so it does not compete with ButtonColor
    // over the same colour.
    tinted->SetFace(nullptr);
    Ref<ButtonColor> colors = button.Get<ButtonColor>();
    if (!colors) {
        colors = button.Add<ButtonColor>();
    }
    colors->Setup(Ref<Widget>(&face), Color::WHITE, PRESSED_GREY);
}

}  // namespace

void PopupScheme::CustomSetup::Describe(TypeBuilder<CustomSetup>& type) {
    type.Field("backgroundColor", &CustomSetup::backgroundColor).Field("maxHeight", &CustomSetup::maxHeight);
}

void PopupScheme::Describe(TypeBuilder<PopupScheme>& type) {
    type.Base<Component>()
        .Field("_size", &PopupScheme::_size)
        .Field("_bgFill", &PopupScheme::_bgFill)
        .Field("_bgOutline", &PopupScheme::_bgOutline)
        .Field("_background", &PopupScheme::_background)
        .Field("_closeButton", &PopupScheme::_closeButton)
        .Field("_outlineAnchor", &PopupScheme::_outlineAnchor)
        .Field("_customSetup", &PopupScheme::_customSetup);
}

OrderedMap<std::string, PopupScheme::CustomSetup> PopupScheme::DefaultCustomSetup() {
    OrderedMap<std::string, CustomSetup> setups;
    setups["ConsentPopup"] = {OPAQUE_BACKGROUND.ToColor(), MUST_ANSWER_HEIGHT};
    setups["AgeRestrictionPopup"] = {OPAQUE_BACKGROUND.ToColor(), MUST_ANSWER_HEIGHT};
    return setups;
}

// Null when the popup's name has no entry. The pointer leads into _customSetup, so it holds only
// while that map is left unchanged. Callers must still test the entry's two fields, since either
// may be unset.
const PopupScheme::CustomSetup* PopupScheme::CustomFor() const {
    const auto found = _customSetup.find(Owner().Name());
    return found == _customSetup.end() ? nullptr : &found->second;
}

// The names are equal alternatives: the first object in tree order that bears one of them wins,
// whatever its place in the list. The start node itself is not tested, and an empty reference
// means no match.
Ref<Transform> PopupScheme::TryFindChild(const Transform& trans, std::initializer_list<std::string_view> names) {
    for (Transform* child : trans.Children()) {
        if (std::find(names.begin(), names.end(), child->Owner().Name()) != names.end()) {
            return Ref<Transform>(child);
        }
        if (const Ref<Transform> below = TryFindChild(*child, names)) {
            return below;
        }
    }
    return {};
}

void PopupScheme::ResetReferences() {
    // A part keeps its earlier reference when no name matches or the matching object has no
    // Sprite. The names that the Setup methods assign are in these lists too, so a later pass
    // still finds renamed parts.
    const auto find = [this](Ref<Sprite>& part, std::initializer_list<std::string_view> names) {
        if (const Ref<Transform> found = TryFindChild(Node(), names)) {
            if (const Ref<Sprite> sprite = found->Owner().Get<Sprite>()) {
                part = sprite;
            }
        }
    };
    find(_background, {"Background", "0Background"});
    find(_bgFill, {"BGFill", "0BGFill", "1BGFill"});
    find(_bgOutline, {"BGOutline", "Outline", "0BGOutline", "1BGOutline", "2BGOutline"});
    find(_closeButton, {"CloseButton", "1CloseButton"});
}

void PopupScheme::SetupBg() {
    if (!_background) {
        return;
    }
    SceneObject& background = _background->Owner();
    background.SetName("Background");
    background.Node().SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
    background.Node().SetSiblingIndex(0);
    _background->SetPivot(Pivot::Centre);
    const CustomSetup* custom = CustomFor();
    _background->SetColor(custom && custom->backgroundColor ? *custom->backgroundColor : DEFAULT_BACKGROUND.ToColor());
    DestroyStretchAndAnchorIfExists(background);
    // Reaches one unit past the popup's node on all four sides.
    SetAnchorsRegular(*_background, Ref<Transform>(&Node()), -1, 1, -1, 1);
    _background->SetAnchorTiming(AnchorTiming::OnEnable);
    _background->UpdateAnchors();
}

void PopupScheme::SetupBgFill() {
    if (!_bgFill) {
        return;
    }
    SceneObject& body = _bgFill->Owner();
    body.SetName("BGFill");
    DestroyStretchAndAnchorIfExists(body);
    // The size set below must not be overruled by anchors left over from the template, so their
    // targets go first.
    RemoveAnchors(*_bgFill);
    body.Node().SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
    _bgFill->SetPivot(Pivot::Centre);
    body.Node().SetLocalPosition({0, 0, 0});
    const CustomSetup* custom = CustomFor();
    const int most = custom && custom->maxHeight ? *custom->maxHeight : HEIGHT_MAX;
    const int width = _size == Size::Large ? WIDTH_LARGE : WIDTH_MEDIUM;
    // The width is forced, but the height is only capped: with the default limit of 432 a body 500
    // high shrinks to 432, and one 300 high stays at 300.
    _bgFill->SetSize(width, std::min(_bgFill->Height(), most));
    _bgFill->UpdateAnchors();
    // Taps on the body stay on it, and never reach the background that closes the popup.
    if (!body.Get<BoxCollider>()) {
        body.Add<BoxCollider>();
    }
    _bgFill->SetFitsCollider(true);
}

void PopupScheme::SetupBgOutline() {
    if (!_bgOutline) {
        return;
    }
    SceneObject& outline = _bgOutline->Owner();
    outline.SetName("BGOutline");
    // An outline that belongs to another panel keeps its parent, and is still anchored to the body
    // below.
    if (_bgFill && IsSamePanel(*_bgOutline)) {
        outline.Node().SetParent(Ref<Transform>(&_bgFill->Node()), Keep::LocalPlacement);
        outline.Node().SetSiblingIndex(0);
    }
    _bgOutline->SetSpriteName("popup_outline");
    if (const Ref<ColorData> colors = ColorData::instance()) {
        _bgOutline->SetColor(colors->stroking);
    }
    _bgOutline->SetPivot(Pivot::Centre);
    DestroyStretchAndAnchorIfExists(outline);
    if (_bgFill) {
        // With the default offsets the outline reaches 2 units past the body on the left and top
        // and 7 on the right and bottom, so a body 280 wide gets an outline 289 wide.
        SetAnchorsRegular(*_bgOutline, Ref<Transform>(&_bgFill->Node()), _outlineAnchor[0], _outlineAnchor[1],
                          _outlineAnchor[2], _outlineAnchor[3]);
    }
    _bgOutline->SetAnchorTiming(AnchorTiming::OnEnable);
    _bgOutline->UpdateAnchors();
}

void PopupScheme::SetupCloseButton() {
    if (!_closeButton) {
        return;
    }
    SceneObject& button = _closeButton->Owner();
    button.SetName("CloseButton");
    UseOwnPressColors(button, *_closeButton);
    if (_bgFill && IsSamePanel(*_closeButton)) {
        button.Node().SetParent(Ref<Transform>(&_bgFill->Node()), Keep::LocalPlacement);
        // Comes after the outline, which SetupBgOutline puts at index 0 of the same parent.
        button.Node().SetSiblingIndex(1);
    }
    _closeButton->SetSpriteName("btn_close");
    _closeButton->SetPivot(Pivot::Centre);
    if (_bgFill) {
        const Ref<Transform> body(&_bgFill->Node());
        // Left and right both hang on the body's right edge, and bottom and top on its top edge,
        // so the button keeps its size whatever the body measures. With the right edge at 140, it
        // spans 115 to 147.
        _closeButton->SetAnchor(Edge::Left, {body, ANCHOR_RIGHT, -CLOSE_INWARDS});
        _closeButton->SetAnchor(Edge::Right, {body, ANCHOR_RIGHT, CLOSE_OUTWARDS});
        _closeButton->SetAnchor(Edge::Bottom, {body, ANCHOR_TOP, -CLOSE_INWARDS});
        _closeButton->SetAnchor(Edge::Top, {body, ANCHOR_TOP, CLOSE_OUTWARDS});
    }
    _closeButton->SetAnchorTiming(AnchorTiming::OnEnable);
    if (!button.Get<BoxCollider>()) {
        button.Add<BoxCollider>();
    }
    _closeButton->SetFitsCollider(true);
    _closeButton->UpdateAnchors();

    Ref<Button> closing = button.Get<Button>();
    // Only a changer that closes the popup is replaced by a plain Button. Once it has been
    // removed, a later pass skips this block and keeps the handler already bound.
    if (const Ref<UIButtonChangeScreen> changer = button.Get<UIButtonChangeScreen>();
        changer && changer->screenChangeType == UIButtonChangeScreen::ScreenChangeType::ClosePopup) {
        const Ref<UIPopup> popup = Owner().Get<UIPopup>();
        if (!popup) {
            QuexDebug::LogError("A UIPopup was not found on " + Owner().Name(), this);
            throw std::runtime_error("Missing UIPopup");
        }
        // Handlers already on the button would run beside the new one, so the mix is refused
        // rather than merged. The sprite and anchors have been changed by the time this throws.
        if (closing && !closing->onClick.empty()) {
            QuexDebug::LogError(
                "Both a ButtonChangeScreen and a UIEventTrigger is on the Close Button. Please verify "
                "manually and consider revising.",
                this);
            throw std::runtime_error("Both ButtonChangeScreen and UIEventTrigger found.");
        }
        // Left in place, it would close a second popup on the same tap.
        DestroyNow(changer);
        if (!closing) {
            closing = button.Add<Button>();
        }
        // The handler is found by its name, so renaming ClosePopup on the popup means changing
        // this text as well.
        closing->onClick.push_back(BoundHandler{.target = popup, .handler = "ClosePopup"});
    }
    if (!_background) {
        return;
    }
    // A tap on the dimmed background does what the close button does.
    Ref<Button> dimmed = _background->Owner().Get<Button>();
    if (!dimmed) {
        dimmed = _background->Owner().Add<Button>();
    }
    // This replaces whatever the background did before, and it is a copy: handlers given to the
    // close button later do not reach the background. Without a Button to copy from, the list is
    // emptied.
    dimmed->onClick = closing ? closing->onClick : std::vector<BoundHandler>{};
    if (!_background->Owner().Get<BoxCollider>()) {
        _background->Owner().Add<BoxCollider>();
    }
    _background->SetFitsCollider(true);
}

// Ties each side to the same side of the target, with offsets rounded to whole units. Positive
// values point right and up, so a negative left or bottom enlarges the widget. Callers still have
// to call UpdateAnchors.
void PopupScheme::SetAnchorsRegular(Widget& widget, Ref<Transform> target, float left, float right, float bottom,
                                    float top) {
    const auto units = [](float offset) { return static_cast<int>(std::lround(offset)); };
    widget.SetAnchor(Edge::Left, {target, ANCHOR_LEFT, units(left)});
    widget.SetAnchor(Edge::Right, {target, ANCHOR_RIGHT, units(right)});
    widget.SetAnchor(Edge::Bottom, {target, ANCHOR_BOTTOM, units(bottom)});
    widget.SetAnchor(Edge::Top, {target, ANCHOR_TOP, units(top)});
}

void PopupScheme::RemoveAnchors(Widget& widget) {
    for (const Edge edge : {Edge::Left, Edge::Right, Edge::Bottom, Edge::Top}) {
        widget.SetAnchorTarget(edge, nullptr);
    }
}

void PopupScheme::DestroyStretchAndAnchorIfExists(SceneObject& object) {
    if (const Ref<SideAnchor> anchor = object.Get<SideAnchor>()) {
        // Removed at once, so that it is gone before the caller sets and updates the new anchors.
        DestroyNow(anchor);
    }
}

// False as well when the popup has no panel above it, in which case the outline and close button
// are not moved to the body.
bool PopupScheme::IsSamePanel(const Widget& widget) const {
    const Ref<Panel> own = Owner().GetInParents<Panel>();
    return own && widget.GetPanel() == own;
}

}  // namespace zemlin
