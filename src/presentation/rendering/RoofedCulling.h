#pragma once

#include <deque>

#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"

namespace zemlin {

class Route;
class Theme;

/// Tells the environment shaders where the track runs under a roof, so that they leave out what the sky would have
/// shown there: wires, distant scenery and the like.
///
/// As the track is laid ahead, each stretch of roofed segments becomes a culling block: a box from a start to an end in
/// game z and height. Two blocks are published as global shader values, the one the runner is in or coming to and the
/// one after it, together with the floating origin's offset, by which the shaders turn world z into game z. The theme
/// says which environment types count as roofed: high ones hide everything up to 1000 above the ground, low ones up to
/// 90, and custom ones their own box.
///
/// A plain object, owned by the runner's effects for the application's life. Main thread only.
class RoofedCulling : public Object {
public:
    static constexpr const char* CurrentCullingKeyword = "_RoofedCullCurrent";
    static constexpr const char* NextCullingKeyword = "_RoofedCullNext";
    static constexpr const char* GamePositionOffsetZKeyword = "_RoofedCullingGamePositionOffsetZ";

    /// A box along the track in game coordinates: z in world units from the track's start, y in world units of height.
    class CullingBlock {
    public:
        float CullStartGameZ() const { return _value.x; }
        float CullStartGameY() const { return _value.y; }
        float CullEndGameZ() const { return _value.z; }
        float CullEndGameY() const { return _value.w; }
        void SetCullStartGameZ(float z) { _value.x = z; }
        void SetCullStartGameY(float y) { _value.y = y; }
        void SetCullEndGameZ(float z) { _value.z = z; }
        void SetCullEndGameY(float y) { _value.w = y; }

        /// Start z, start y, end z, end y: the order that the shaders read.
        Vec4 ToVector4() const { return _value; }

        /// Opened by a type of the theme's low list.
        bool Low = false;
        /// Its end is fixed. Only the last block of the queue can be open, and its end follows the segments that join
        /// it.
        bool Finalized = false;

    private:
        Vec4 _value{0};
    };

    /// A roofed environment type with a box of its own, instead of the high or low one.
    struct CustomRoofedCulling {
        static void Describe(TypeBuilder<CustomRoofedCulling>& type);

        zemlin::EnvironmentType EnvironmentType = zemlin::EnvironmentType::None;
        /// Start z from the segment's start, start y, end z from the segment's start, end y.
        Vec4 CullingBounds{0};
    };

    /// How a segment's environment type is culled.
    struct Evaluation {
        bool cull = false;
        bool low = false;
        bool custom = false;
        Vec4 customBounds{0};
    };

    RoofedCulling();

    /// Starts following the track and the runs, for the current theme. Call once.
    void Initialize();
    /// Each frame.
    void UpdateCulling();

    const Shared<CullingBlock>& CurrentCullingBlock() const { return _currentCullingBlock; }
    const Shared<CullingBlock>& NextCullingBlock() const { return _nextCullingBlock; }
    /// Each also publishes the block at once.
    void SetCurrentCullingBlock(Shared<CullingBlock> block);
    void SetNextCullingBlock(Shared<CullingBlock> block);

    void RouteChunk_OnEnvironmentSegmentSpawned(EnvironmentKind environmentKind, int gamePositionZ, Route& route);
    void Game_OnGameStarted();
    void Game_OnGameEnded();

    Evaluation EvaluateEnvironment(zemlin::EnvironmentType environmentType) const;
    static Shared<CullingBlock> GenerateCullingBlock(float gamePositionZ, bool low);
    static Shared<CullingBlock> GenerateCustomCullingBlock(float gamePositionZ, Vec4 cullingBounds);

    /// Nearest first.
    const std::deque<Shared<CullingBlock>>& CullingBlocks() const { return _cullingBlockList; }

private:
    /// While it is not finalised, the last block's end moves on to each new segment.
    void MoveOpenEnd(CullingBlock& block, float gamePositionZ);
    void PublishFromHead();
    void PublishBoth(const Shared<CullingBlock>& block);
    void DropPassedBlock();

    std::deque<Shared<CullingBlock>> _cullingBlockList;
    Shared<CullingBlock> _currentCullingBlock;
    Shared<CullingBlock> _nextCullingBlock;
    Shared<CullingBlock> _emptyCullingblock;  ///< Published during a run while nothing roofed lies ahead.
    Shared<CullingBlock> _menuCullingblock;   ///< Published while there is no run.
    Ref<zemlin::Theme> _theme;
};

}  // namespace zemlin
