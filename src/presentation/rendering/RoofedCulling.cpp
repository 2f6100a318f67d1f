/*
 * Tells the shaders, through global values, which two boxes of game z and height to cull: the
 * current one and the next. As segments of track spawn, those whose environment the theme lists
 * open, extend or close blocks in a list that runs in spawn order. `UpdateCulling` publishes from
 * the head of that list and drops the head once the runner is well past it. With nothing listed an
 * empty block is published, and outside a run a block around the menu. `Initialize` has to come
 * first, since it hooks up the events and takes the theme.
 */
#include "presentation/rendering/RoofedCulling.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ShaderValues.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

namespace {

// World units.
constexpr float CULL_BOTTOM_Y = -1000;
// Heights at which a low and a high block end; both kinds start at the same bottom.
constexpr float LOW_ROOF_Y = 90;
constexpr float HIGH_ROOF_Y = 1000;
constexpr float MENU_REACH = 1000;  ///< Of the block that hides the same around the menu in every direction.
/// A block stays published until the runner is this far past its end: one block of track.
constexpr int PASSED_MARGIN = 90;

// The vector holds start z, start y, end z and end y, in that order. Being finalized, the block is
// never extended by later segments.
Shared<RoofedCulling::CullingBlock> FinalizedBlock(Vec4 value) {
    const auto block = MakeShared<RoofedCulling::CullingBlock>();
    block->SetCullStartGameZ(value.x);
    block->SetCullStartGameY(value.y);
    block->SetCullEndGameZ(value.z);
    block->SetCullEndGameY(value.w);
    block->Finalized = true;
    return block;
}

bool Lists(const std::vector<EnvironmentType>& types, EnvironmentType type) {
    return std::ranges::find(types, type) != types.end();
}

}  // namespace

void RoofedCulling::CustomRoofedCulling::Describe(TypeBuilder<CustomRoofedCulling>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Field("EnvironmentType", &CustomRoofedCulling::EnvironmentType)
        .Field("CullingBounds", &CustomRoofedCulling::CullingBounds);
}

RoofedCulling::RoofedCulling()
    : _emptyCullingblock(FinalizedBlock(Vec4(0))),
      _menuCullingblock(FinalizedBlock({-MENU_REACH, -MENU_REACH, MENU_REACH, MENU_REACH})) {}

// Without a theme manager at this point the theme is null, and no environment is then culled.
void RoofedCulling::Initialize() {
    RouteChunk::OnEnvironmentSegmentSpawned.Add(this, &RoofedCulling::RouteChunk_OnEnvironmentSegmentSpawned);
    Game::OnGameStarted.Add(this, &RoofedCulling::Game_OnGameStarted);
    Game::OnGameEnded.Add(this, &RoofedCulling::Game_OnGameEnded);
    const Ref<ThemeManager> themes = ThemeManager::Instance();
    _theme = themes ? themes->Theme() : nullptr;
}

void RoofedCulling::SetCurrentCullingBlock(Shared<CullingBlock> block) {
    _currentCullingBlock = std::move(block);
    ShaderValues::Globals().SetVector(CurrentCullingKeyword, _currentCullingBlock->ToVector4());
}

void RoofedCulling::SetNextCullingBlock(Shared<CullingBlock> block) {
    _nextCullingBlock = std::move(block);
    ShaderValues::Globals().SetVector(NextCullingKeyword, _nextCullingBlock->ToVector4());
}

// The lists are tried in order, so an environment in both the high and the low list counts as
// high, and a custom entry matters only for one in neither. Of several custom entries for one
// environment, the first wins.
RoofedCulling::Evaluation RoofedCulling::EvaluateEnvironment(EnvironmentType environmentType) const {
    if (!_theme) {
        return {};
    }
    if (Lists(_theme->RoofedCullingEnvironmentsHigh(), environmentType)) {
        return {.cull = true};
    }
    if (Lists(_theme->RoofedCullingEnvironmentsLow(), environmentType)) {
        return {.cull = true, .low = true};
    }
    for (const CustomRoofedCulling& custom : _theme->RoofedCullingEnvironmentsCustom()) {
        if (custom.EnvironmentType == environmentType) {
            return {.cull = true, .custom = true, .customBounds = custom.CullingBounds};
        }
    }
    return {};
}

// Starts with no length, its end at its own start, and is left open for later segments to push the
// end onward.
Shared<RoofedCulling::CullingBlock> RoofedCulling::GenerateCullingBlock(float gamePositionZ, bool low) {
    const auto block = MakeShared<CullingBlock>();
    block->SetCullStartGameZ(gamePositionZ);
    block->SetCullStartGameY(CULL_BOTTOM_Y);
    block->SetCullEndGameZ(gamePositionZ);
    block->SetCullEndGameY(low ? LOW_ROOF_Y : HIGH_ROOF_Y);
    block->Low = low;
    return block;
}

// The z bounds are offsets from the segment's start, while the heights are used as they are:
// bounds of 10, 0, 80, 60 at z 900 give a block from z 910 to 980, between heights 0 and 60.
Shared<RoofedCulling::CullingBlock> RoofedCulling::GenerateCustomCullingBlock(float gamePositionZ, Vec4 cullingBounds) {
    return FinalizedBlock(
        {cullingBounds.x + gamePositionZ, cullingBounds.y, cullingBounds.z + gamePositionZ, cullingBounds.w});
}

void RoofedCulling::RouteChunk_OnEnvironmentSegmentSpawned(EnvironmentKind environmentKind, int gamePositionZ,
                                                           Route& route) {
    // Segments of other routes neither open nor close a block.
    if (route.Type() != RouteType::Default) {
        return;
    }
    const Evaluation evaluation = EvaluateEnvironment(environmentKind.Type());
    const auto z = static_cast<float>(gamePositionZ);
    // Only the last block can be open, since a new one is added only after the one before it is
    // finalized.
    const bool isOpen = !_cullingBlockList.empty() && !_cullingBlockList.back()->Finalized;
    if (!evaluation.cull) {
        if (isOpen) {
            _cullingBlockList.back()->Finalized = true;
            // The first segment that is not culled ends the block where that segment begins. Low
            // segments at 0, 90 and 180 followed by an unlisted one at 270 make a single block
            // from 0 to 270.
            MoveOpenEnd(*_cullingBlockList.back(), z);
        }
        return;
    }
    if (isOpen) {
        CullingBlock& open = *_cullingBlockList.back();
        MoveOpenEnd(open, z);
        // The same kind of roof goes on, so the open block serves for this segment too. A change
        // between low and high, or a custom environment, closes it here and starts another at the
        // same z.
        if (!evaluation.custom && evaluation.low == open.Low) {
            return;
        }
        open.Finalized = true;
    }
    _cullingBlockList.push_back(evaluation.custom ? GenerateCustomCullingBlock(z, evaluation.customBounds)
                                                  : GenerateCullingBlock(z, evaluation.low));
}

void RoofedCulling::MoveOpenEnd(CullingBlock& block, float gamePositionZ) {
    block.SetCullEndGameZ(gamePositionZ);
    // The shaders hold a copy of the values, so when the block on show grows it has to be sent
    // again.
    if (&block == _currentCullingBlock.Get()) {
        SetCurrentCullingBlock(_currentCullingBlock);
    }
}

void RoofedCulling::Game_OnGameStarted() {
    // Takes the menu's block out of the next slot. A list with a single block publishes only the
    // current one, which would leave the menu's wide reach in force as the next.
    SetNextCullingBlock(_emptyCullingblock);
}

void RoofedCulling::Game_OnGameEnded() {
    // Blocks of the finished run must not lead the list of the next one; the menu's block is
    // published by the next update outside a run.
    _cullingBlockList.clear();
}

void RoofedCulling::UpdateCulling() {
    const Ref<Game> game = Game::Instance();
    if (game && game->IsInGame.Value()) {
        if (_cullingBlockList.empty()) {
            if (_currentCullingBlock != _emptyCullingblock) {
                PublishBoth(_emptyCullingblock);
            }
        } else if (_cullingBlockList.front() != _currentCullingBlock) {
            PublishFromHead();
        }
    } else if (_currentCullingBlock != _menuCullingblock) {
        PublishBoth(_menuCullingblock);
    }
    // Has to follow the choice above, which makes sure that there is a current block for it to
    // read.
    DropPassedBlock();
    ShaderValues::Globals().SetNumber(GamePositionOffsetZKeyword, GamePositionRoot::Instance()->CurrentGameOffsetZ());
}

void RoofedCulling::PublishFromHead() {
    SetCurrentCullingBlock(_cullingBlockList.front());
    if (_cullingBlockList.size() > 1) {
        SetNextCullingBlock(_cullingBlockList[1]);
    }
}

void RoofedCulling::PublishBoth(const Shared<CullingBlock>& block) {
    SetCurrentCullingBlock(block);
    SetNextCullingBlock(block);
}

void RoofedCulling::DropPassedBlock() {
    const Ref<Character> runner = Character::Instance();
    if (!runner) {
        return;
    }
    const int runnerZ = static_cast<int>(std::floor(runner->GamePosition().z));
    // With a block that ends at 500, a runner at 590.9 counts as 590 and the block stays; at 591
    // it goes.
    if (_currentCullingBlock->CullEndGameZ() >= static_cast<float>(runnerZ - PASSED_MARGIN)) {
        return;
    }
    // The current block may be the empty or the menu one, which is not in the list, so the head is
    // removed only if it is the block that was passed.
    if (!_cullingBlockList.empty() && _cullingBlockList.front() == _currentCullingBlock) {
        _cullingBlockList.pop_front();
    }
    if (!_cullingBlockList.empty()) {
        PublishFromHead();
    } else if (_currentCullingBlock != _emptyCullingblock) {
        PublishBoth(_emptyCullingblock);
    }
}

}  // namespace zemlin
