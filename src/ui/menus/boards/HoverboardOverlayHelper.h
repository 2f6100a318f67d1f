#pragma once

#include <optional>

#include "data/catalogues/BoardId.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace zemlin {

/// What the board strip draws over one board model: one bubble at most on top (event, gift, new or limited, in that
/// order of precedence) and a marker below (trial, selected or owned). It follows its model on screen, but works out
/// where only in frames in which the strip moved it.
class HoverboardOverlayHelper : public Component {
public:
    static void Describe(TypeBuilder<HoverboardOverlayHelper>& type);

    void Init(int index, BoardId id, Ref<Transform> transformToTrack);
    /// The centred board shows no bubble.
    void RefreshSelected(bool selected);
    void RefreshBottomIndicators();
    void SelectedInMenu();
    void RefreshEvent();
    static std::optional<BoardId> EventBoard();
    static bool IsBoardFree(BoardId boardId);
    static bool BoardHasFreeThemes(BoardId boardId);
    void HandleBoardUnlock(BoardId boardID);
    /// In units of one and a half cells from the centre.
    void SetCurrentDistFromCenter(float distance);

    int GetIndex() const { return _placementIndex; }
    BoardId GetBoardType() const { return _cachedBoardId; }

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void LateInFrame() override;

    BoardId _cachedBoardId = BoardId::normal;
    int _placementIndex = 0;
    bool _currentlySelected = false;
    Ref<Transform> _trackerTransform;
    Ref<Camera> _3DClipCam;
    Ref<Camera> _2DOverlayCam;
    float _topOverlayMinX = 100;  ///< Local y of the top part one and a half cells away.
    float _topOverlayMaxX = 110;  ///< Local y of the top part at the centre.
    float _currentDistFromCenter = 0;
    bool _dirtyDist = false;
    bool _hasEventBeenTried = false;
    std::optional<BoardId> _eventBoardId;
    Ref<Transform> _topOverlay;
    Ref<Sprite> _newBubble;
    Ref<Sprite> _limitedBubble;
    Ref<Sprite> _limitedIcon;
    Ref<Sprite> _giftBubble;
    Ref<Sprite> _eventBubble;
    Ref<Transform> _bottomOverlay;
    Ref<Sprite> _ownedSprite;
    Ref<Sprite> _selectedSprite;
    Ref<Sprite> _trialSprite;
    bool _boardIsOwned = false;
    bool _shouldShowTrial = false;
    bool _shouldShowSelected = false;
};

}  // namespace zemlin
