// Walks the shipped sections lane by lane with the runner's own measures, at every speed at which each may come: every
// stretch must be passable from any lane, and none may let a runner that never moves live for long.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "foundation/application/Layers.h"
#include "powerups/coins/CoinCurve.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "track/curves/CurvePoint.h"
#include "track/objects/Mirror.h"
#include "track/objects/trains/MovingTrain.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteSection.h"
#include "track/selectors/Randomizer.h"

namespace zemlin {
namespace {

// The runner's measures, from the run's tuning: 8 units a metre.
constexpr float GROUND = 0.6f;
constexpr float GRAVITY = 200;
constexpr float JUMP_HEIGHT = 20;
constexpr float ROLL_SECONDS = 0.6f;
constexpr float STANDING = 10;        ///< Height of the controller.
constexpr float ROLLING = 4;          ///< Height of the squeezed controller.
constexpr float RADIUS = 1.5f;        ///< Of the controller, along z.
constexpr int LANE_CHANGE = 30;       ///< Units of z that a lane change takes, whatever the speed.
constexpr int LEAVES_LANE_BY = 18;    ///< Until here along a lane change the runner still touches its old lane,
constexpr int ENTERS_LANE_FROM = 12;  ///< and from here the new one.
/// A lane change counts only if it also works when it starts this many units later: a gap that opens for a frame or
/// two is no way out for a player, nor for the bot, which looks every tenth of a second.
constexpr int REACTION = 12;
constexpr float MIN_SPEED = 110;
constexpr float MAX_SPEED = 220;
constexpr float RAMP_SECONDS = 200;
constexpr int LEAD_IN = 60;  ///< Open track before what is walked, to start a move in.
constexpr float EPSILON = 0.05f;

template <class T>
const T& FieldOf(const Object& owner, std::string_view name) {
    return *Type::Of(owner).FindMember(name)->Get(TypedPointer::ToObject(owner)).template As<T>();
}

/// The speed of the run when it reaches game z, at the speed ramp's defaults.
float SpeedAt(float z) {
    const float gain = (MAX_SPEED - MIN_SPEED) / RAMP_SECONDS / 2;
    const float t = (-MIN_SPEED + std::sqrt(MIN_SPEED * MIN_SPEED + 4 * gain * z)) / (2 * gain);
    return std::min(MAX_SPEED, MIN_SPEED + 2 * gain * t);
}

enum class Kind { Solid, Roof, Ramp, Stumble };

/// The mirror and the layout of a choice that a piece of a chunk moves or comes with.
struct Placement {
    const Mirror* mirror = nullptr;
    const Randomizer* choice = nullptr;
    const Transform* layout = nullptr;
};

/// What a chunk holds on one lane, in its own coordinates, with the variant that it belongs to.
struct Piece {
    Kind kind;
    int lane;  ///< 0 to 2, left to right.
    float front, back, bottom, top;
    Placement placement;
    std::string name;
    bool moving = false;  ///< An oncoming train, whose box is where it meets the runner.
};

/// Where a coin of a line or an arc lies, at the slowest speed, for which the lines are drawn.
struct CoinSpot {
    Vec3 at;
    Placement placement;
    std::string line;
};

/// One way that a chunk's selectors and mirrors can come out.
struct Variant {
    std::map<const Randomizer*, const Transform*> layouts;
    std::set<const Mirror*> flipped;

    /// Whether what stands there comes into play in this variant.
    bool Has(const Placement& placement) const {
        return !placement.choice || layouts.at(placement.choice) == placement.layout;
    }
    bool Flips(const Placement& placement) const { return placement.mirror && flipped.contains(placement.mirror); }
};

struct ChunkLayout {
    std::string name;
    int length = 0;
    std::vector<Piece> pieces;
    std::vector<Variant> variants;
    std::vector<std::string> faults;  ///< Found while reading it.
    std::vector<CoinSpot> coins;
};

int LaneOf(float x) {
    return static_cast<int>(std::lround(x / 20)) + 1;
}

Placement PlacementOf(Ref<Transform> piece, const Transform& chunk) {
    Placement placement;
    for (Ref<Transform> node = piece; node && node.Get() != &chunk; node = node->Parent()) {
        if (const Ref<Mirror> mirror = node->Owner().Get<Mirror>()) {
            placement.mirror = mirror.Get();
        }
        const Ref<Transform> parent = node->Parent();
        if (const Ref<Randomizer> choice = parent ? parent->Owner().Get<Randomizer>() : Ref<Randomizer>()) {
            placement.choice = choice.Get();
            placement.layout = node.Get();
        }
    }
    return placement;
}

/// The coins of a line or an arc, a spacing apart along z on the straight pieces between its points.
std::vector<Vec3> CoinsOf(const CoinCurve& curve) {
    std::vector<std::pair<float, Vec3>> points;
    for (const Ref<CurvePoint>& point : curve.Owner().GetAll<CurvePoint>(Reach::Subtree, Inactive::Include)) {
        points.emplace_back(point->t, point->Node().Position());
    }
    std::ranges::stable_sort(points, {}, &std::pair<float, Vec3>::first);
    std::vector<Vec3> coins;
    if (points.empty()) {
        return coins;
    }
    const float spacing = curve.UnscaledCoinSpacing();
    for (float z = points.front().second.z; z <= points.back().second.z + EPSILON; z += spacing) {
        auto after = std::ranges::find_if(points, [z](const auto& point) { return point.second.z >= z - EPSILON; });
        if (after == points.begin()) {
            coins.push_back(after->second);
            continue;
        }
        const Vec3 a = std::prev(after)->second;
        const Vec3 b = after->second;
        coins.push_back(a + (b - a) * ((z - a.z) / (b.z - a.z)));
    }
    return coins;
}

ChunkLayout Read(const Ref<RouteChunk>& source) {
    const Layers& layers = Layers::Instance();
    ChunkLayout chunk;
    const auto instance = Instantiate(source);
    chunk.name = instance->Node().Name();
    chunk.length = instance->Length();
    std::vector<const Randomizer*> choices;
    std::vector<const Mirror*> mirrors;
    for (const Ref<Randomizer>& choice : instance->Owner().GetAll<Randomizer>(Reach::Subtree, Inactive::Include)) {
        choices.push_back(choice.Get());
    }
    for (const Ref<Mirror>& mirror : instance->Owner().GetAll<Mirror>(Reach::Subtree, Inactive::Include)) {
        mirrors.push_back(mirror.Get());
    }
    for (const Ref<Collider>& collider : instance->Owner().GetAll<Collider>(Reach::Subtree, Inactive::Include)) {
        const int layer = collider->Owner().Layer();
        const Bounds bounds = collider->WorldBounds();
        Piece piece{Kind::Solid,    LaneOf(bounds.centre.x), bounds.Min().z,
                    bounds.Max().z, bounds.Min().y,          bounds.Max().y};
        piece.name = collider->Owner().Name();
        piece.placement = PlacementOf(collider->Node(), instance->Node());
        if (const Ref<MovingTrain> train = collider->Owner().Get<MovingTrain>()) {
            piece.moving = true;
            // Its box is shortened to the closing speed when it comes into play.
            const float shrink = 1 + FieldOf<float>(*train, "speed");
            const float cars = FieldOf<float>(*train, "trainCount");
            const float anchor = collider->Node().Position().z;
            piece.front = anchor + 1 / shrink;
            piece.back = anchor + (cars * 60 + 1) / shrink;
            piece.bottom = GROUND;
            piece.top = GROUND + 29.2f;
            const float free = anchor + 1000 * (shrink - 1) + cars * 60;
            if (free > chunk.length) {
                chunk.faults.push_back(piece.name + ": its lane must stay free to " + std::to_string(free) +
                                       ", past the chunk's end");
            }
        } else if (layer == layers.Ramp) {
            piece.kind = Kind::Ramp;
        } else if (layer != layers.Hit) {
            continue;
        } else if (collider->IsTrigger()) {
            piece.kind = Kind::Stumble;
        } else if (collider->Owner().Tag() == "HitTrain") {
            piece.kind = Kind::Roof;
        }
        chunk.pieces.push_back(piece);
    }
    for (const Ref<CoinCurve>& curve : instance->Owner().GetAll<CoinCurve>(Reach::Subtree, Inactive::Include)) {
        const Placement placement = PlacementOf(curve->Node(), instance->Node());
        for (const Vec3& at : CoinsOf(*curve)) {
            CoinSpot coin;
            coin.placement = placement;
            coin.at = at;
            coin.line = curve->Owner().Name();
            chunk.coins.push_back(coin);
        }
    }
    chunk.variants = {Variant{}};
    for (const Randomizer* choice : choices) {
        std::vector<Variant> more;
        for (const Variant& variant : chunk.variants) {
            for (const Transform* layout : choice->Node().Children()) {
                Variant next = variant;
                next.layouts[choice] = layout;
                more.push_back(next);
            }
        }
        chunk.variants = more;
    }
    for (const Mirror* mirror : mirrors) {
        std::vector<Variant> more = chunk.variants;
        for (Variant variant : chunk.variants) {
            variant.flipped.insert(mirror);
            more.push_back(variant);
        }
        chunk.variants = more;
    }
    return chunk;
}

/// The chunks of a stretch laid end to end, each as one of its variants, as cells of one unit along each lane.
class Stretch {
public:
    void Add(const ChunkLayout& chunk, const Variant& variant) {
        const int start = _length;
        _length += chunk.length;
        for (Lane& lane : _lanes) {
            lane.cells.resize(_length + LEAD_IN + 1);
            lane.roof.resize(_length + LEAD_IN + 1, -1);
        }
        for (const Piece& piece : chunk.pieces) {
            if (!variant.Has(piece.placement)) {
                continue;
            }
            const int lane = variant.Flips(piece.placement) ? 2 - piece.lane : piece.lane;
            const float front = LEAD_IN + start + piece.front;
            const float back = LEAD_IN + start + piece.back;
            Lane& cells = _lanes.at(lane);
            for (int z = std::max(0, static_cast<int>(std::floor(front - RADIUS)));
                 z <= std::min(End(), static_cast<int>(std::ceil(back + RADIUS))); ++z) {
                cells.cells[z].push_back({piece.bottom, piece.top, piece.kind});
            }
            if (piece.kind == Kind::Roof) {
                for (int z = static_cast<int>(std::ceil(front)); z <= std::min(End(), static_cast<int>(back)); ++z) {
                    cells.roof[z] = std::max(cells.roof[z], piece.top);
                }
            }
            if (piece.kind == Kind::Ramp) {
                cells.ramps.push_back({static_cast<int>(std::lround(front)), static_cast<int>(std::lround(back))});
            }
        }
    }

    int End() const { return LEAD_IN + _length; }

    /// Nothing in the lane at z between these heights, the ground and roofs that the runner stands on aside.
    bool Clear(int lane, int z, float bottom, float top) const {
        if (z > End()) {
            return true;
        }
        for (const Cell& cell : _lanes[lane].cells[z]) {
            if (bottom < cell.top - EPSILON && top > cell.bottom + EPSILON) {
                return false;
            }
        }
        return true;
    }
    float Roof(int lane, int z) const { return z > End() ? -1 : _lanes[lane].roof[z]; }
    /// Where a ramp that begins just ahead of z ends.
    std::optional<int> RampAhead(int lane, int z) const {
        for (const auto& [front, back] : _lanes[lane].ramps) {
            if (front > z && front <= z + 1 + static_cast<int>(RADIUS) + 1) {
                return back;
            }
        }
        return std::nullopt;
    }
    bool Lethal(int lane, int z, float bottom, float top) const {
        for (const Cell& cell : _lanes[lane].cells[std::min(z, End())]) {
            if (cell.kind != Kind::Stumble && bottom < cell.top - EPSILON && top > cell.bottom + EPSILON) {
                return true;
            }
        }
        return false;
    }

private:
    struct Cell {
        float bottom, top;
        Kind kind;
    };
    struct Lane {
        std::vector<std::vector<Cell>> cells;
        std::vector<float> roof;
        std::vector<std::pair<int, int>> ramps;
    };
    std::array<Lane, 3> _lanes;
    int _length = 0;
};

/// From which lanes at the start of a stretch a runner at this speed gets to its end without a stumble or a crash.
class Walk {
public:
    Walk(const Stretch& stretch, float speed) : _stretch(stretch), _speed(speed), _end(stretch.End()) {
        for (auto& mode : _good) {
            for (auto& lane : mode) {
                lane.assign(_end + 1, false);
            }
        }
        for (int z = _end; z >= 0; --z) {
            for (int lane = 0; lane < 3; ++lane) {
                _good[GROUND_MODE][lane][z] = z == _end || FromGround(lane, z);
                _good[ROOF_MODE][lane][z] = _stretch.Roof(lane, z) > 0 && (z == _end || FromRoof(lane, z));
            }
        }
    }

    bool PassableFrom(int lane) const { return _good[GROUND_MODE][lane][0]; }

private:
    static constexpr int GROUND_MODE = 0;
    static constexpr int ROOF_MODE = 1;

    bool Good(int mode, int lane, int z) const { return _good[mode][lane][std::min(z, _end)]; }

    float Seconds(int units) const { return static_cast<float>(units) / _speed; }

    bool FromGround(int lane, int z) const {
        const Stretch& s = _stretch;
        if (s.Clear(lane, z + 1, GROUND, GROUND + STANDING) && Good(GROUND_MODE, lane, z + 1)) {
            return true;
        }
        if (const auto top = s.RampAhead(lane, z)) {
            if (s.Roof(lane, *top + 2) > 0 ? Good(ROOF_MODE, lane, *top + 2) : Fall(lane, *top, 29.8f)) {
                return true;
            }
        }
        const float rise = std::sqrt(2 * GRAVITY * JUMP_HEIGHT);
        const int jump = static_cast<int>(std::lround(2 * rise / GRAVITY * _speed));
        if (Along(lane, z, jump,
                  [&](int k) {
                      const float t = Seconds(k);
                      const float feet = GROUND + std::max(0.0f, rise * t - GRAVITY * t * t / 2);
                      return std::pair(feet, feet + STANDING);
                  }) &&
            Good(GROUND_MODE, lane, z + jump)) {
            return true;
        }
        const int roll = static_cast<int>(std::lround(ROLL_SECONDS * _speed));
        if (Along(lane, z, roll, [](int) { return std::pair(GROUND, GROUND + ROLLING); }) &&
            Good(GROUND_MODE, lane, z + roll)) {
            return true;
        }
        for (const int next : {lane - 1, lane + 1}) {
            if (next < 0 || next > 2) {
                continue;
            }
            const int leavesBy = LEAVES_LANE_BY + REACTION;
            bool clear = true;
            for (int k = 1; k <= std::max(LANE_CHANGE, leavesBy) && clear; ++k) {
                clear = (k > leavesBy || s.Clear(lane, z + k, GROUND, GROUND + STANDING)) &&
                        (k < ENTERS_LANE_FROM || k > LANE_CHANGE || s.Clear(next, z + k, GROUND, GROUND + STANDING));
            }
            if (clear && Good(GROUND_MODE, next, z + LANE_CHANGE)) {
                return true;
            }
        }
        return false;
    }

    bool FromRoof(int lane, int z) const {
        const Stretch& s = _stretch;
        const float feet = s.Roof(lane, z);
        if (s.Roof(lane, z + 1) > 0) {
            if (s.Clear(lane, z + 1, feet, feet + STANDING) && Good(ROOF_MODE, lane, z + 1)) {
                return true;
            }
        } else if (Fall(lane, z, feet)) {
            return true;
        }
        for (const int next : {lane - 1, lane + 1}) {
            if (next < 0 || next > 2) {
                continue;
            }
            bool clear = true;
            for (int k = 1; k <= LANE_CHANGE && clear; ++k) {
                clear = (k > LEAVES_LANE_BY || s.Roof(lane, z + k) > 0) &&
                        (k < ENTERS_LANE_FROM || s.Clear(next, z + k, feet, feet + STANDING));
            }
            if (!clear) {
                continue;
            }
            if (s.Roof(next, z + LANE_CHANGE) > 0 ? Good(ROOF_MODE, next, z + LANE_CHANGE)
                                                  : Fall(next, z + LANE_CHANGE, feet)) {
                return true;
            }
        }
        return false;
    }

    /// Off the end of a roof, from the height of the feet, and on along the ground.
    bool Fall(int lane, int z, float from) const {
        for (int k = 1;; ++k) {
            const float t = Seconds(k);
            const float feet = std::max(GROUND, from - GRAVITY * t * t / 2);
            if (!_stretch.Clear(lane, z + k, feet, feet + STANDING)) {
                return false;
            }
            if (feet <= GROUND || z + k >= _end) {
                return Good(GROUND_MODE, lane, z + k);
            }
        }
    }

    template <class Heights>
    bool Along(int lane, int z, int units, Heights heights) const {
        for (int k = 1; k <= units; ++k) {
            const auto [bottom, top] = heights(k);
            if (!_stretch.Clear(lane, z + k, bottom, top)) {
                return false;
            }
        }
        return true;
    }

    const Stretch& _stretch;
    float _speed;
    int _end;
    std::array<std::array<std::vector<bool>, 3>, 2> _good;
};

/// Whether a runner that never moves from this lane meets something that ends its run.
bool KillsWhoStays(const Stretch& stretch, int lane) {
    float feet = GROUND;
    float fallFrom = 0;  ///< The height of the roof that the runner last ran off.
    int fallStart = -1;
    for (int z = 1; z <= stretch.End(); ++z) {
        const bool onRoof = stretch.Roof(lane, z) > 0 && feet >= stretch.Roof(lane, z);
        if (feet <= GROUND) {
            if (const auto top = stretch.RampAhead(lane, z - 1)) {
                z = *top + 2;
                feet = std::max(GROUND, stretch.Roof(lane, z));
                continue;
            }
        } else if (!onRoof) {
            if (fallStart < 0) {
                fallStart = z - 1;
                fallFrom = feet;
            }
            const float t = static_cast<float>(z - fallStart) / MIN_SPEED;
            feet = std::max(GROUND, fallFrom - GRAVITY * t * t / 2);
        }
        if (feet <= GROUND) {
            fallStart = -1;
        }
        if (stretch.Lethal(lane, z, feet, feet + STANDING)) {
            return true;
        }
    }
    return false;
}

struct Chunks {
    std::map<const RouteChunk*, ChunkLayout> read;

    const ChunkLayout& Of(const Ref<RouteChunk>& chunk) {
        auto found = read.find(chunk.Get());
        if (found == read.end()) {
            found = read.emplace(chunk.Get(), Read(chunk)).first;
        }
        return found->second;
    }
};

std::vector<Ref<RouteChunk>> Pool(const WeightRandomizedRouteChunkContainter& pool) {
    std::vector<Ref<RouteChunk>> chunks;
    for (const auto& entry : pool.Entries()) {
        chunks.push_back(entry->Prefab);
    }
    return chunks;
}

/// Every two chunks that the section can lay one after the other, and each one alone.
std::vector<std::vector<Ref<RouteChunk>>> Neighbours(RouteSection& section) {
    const auto starts = Pool(section.StartChunks());
    const auto mids = Pool(section.MidChunks());
    const auto ends = Pool(section.EndChunks());
    const int count = FieldOf<int>(section, "_middleChunkCountMin");
    std::vector<std::vector<Ref<RouteChunk>>> pairs;
    const auto pair_up = [&](const auto& first, const auto& second) {
        for (const auto& a : first) {
            for (const auto& b : second) {
                pairs.push_back({a, b});
            }
        }
    };
    const auto& afterStart = !mids.empty() ? mids : ends;
    pair_up(starts, afterStart);
    if (count > 1) {
        pair_up(mids, mids);
    }
    if (!mids.empty()) {
        pair_up(mids, ends);
    }
    for (const auto* pool : {&starts, &mids, &ends}) {
        for (const auto& chunk : *pool) {
            pairs.push_back({chunk});
        }
    }
    return pairs;
}

std::vector<float> SpeedsFrom(float z) {
    std::vector<float> speeds = {SpeedAt(z)};
    for (float speed = 120; speed <= MAX_SPEED; speed += 20) {
        if (speed > speeds.front()) {
            speeds.push_back(speed);
        }
    }
    if (speeds.back() < MAX_SPEED) {
        speeds.push_back(MAX_SPEED);
    }
    return speeds;
}

/// The sections that only the start of a run, its tutorial or the end of a flight lay.
bool IsOpening(const std::string& name) {
    return name == "Start" || name == "Tutorial" || name == "JetpackEnd" || name == "Fallback";
}

// Hand-made stretches whose answers were worked out on paper, to show that the walk finds faults where there are some.
Piece Train(int lane, float front, int cars) {
    return {Kind::Roof, lane, front, front + 60.0f * cars, GROUND, GROUND + 29.2f};
}
Piece Jump(int lane, float z) {
    return {Kind::Solid, lane, z - 1, z + 1, GROUND, 12};
}
Piece Roll(int lane, float z) {
    return {Kind::Solid, lane, z - 1, z + 1, 8, 30};
}
Piece Ramp(int lane, float front) {
    return {Kind::Ramp, lane, front, front + 60, GROUND, GROUND + 29.2f};
}
Piece Bush(int lane, float z) {
    return {Kind::Stumble, lane, z - 4, z + 4, GROUND, 7.6f};
}

TEST(PassableTrack, TheWalkFindsAWayOnlyWhereThereIsOne) {
    const struct {
        const char* stretch;
        std::vector<Piece> pieces;
        std::array<bool, 3> passable;  ///< From each lane, at every speed.
    } cases[] = {
        {"a wall of trains", {Train(0, 120, 3), Train(1, 120, 3), Train(2, 120, 3)}, {false, false, false}},
        {"two trains and a jump", {Train(0, 120, 3), Train(1, 120, 3), Jump(2, 200)}, {true, true, true}},
        // Still in the air from the jump when the bar comes: neither over it nor under it.
        {"a roll right after a jump",
         {Train(0, 60, 5), Train(2, 60, 5), Jump(1, 150), Roll(1, 170)},
         {false, false, false}},
        {"a roll well after a jump",
         {Train(0, 60, 5), Train(2, 60, 5), Jump(1, 100), Roll(1, 330)},
         {true, true, true}},
        // The only way on is up the ramp and over the roofs.
        {"a ramp to the roofs", {Ramp(1, 60), Train(1, 120, 4), Train(0, 40, 5), Train(2, 40, 5)}, {true, true, true}},
        {"the same trains without the ramp",
         {Train(1, 120, 4), Train(0, 40, 5), Train(2, 40, 5)},
         {false, false, false}},
        // Low enough to jump.
        {"bushes everywhere", {Bush(0, 150), Bush(1, 150), Bush(2, 150)}, {true, true, true}},
        // Every lane leads into the middle, and out of it only between the end of one train and the front of the
        // next: a gap of 20 units is too short to be a way out.
        {"a train ending just before the next",
         {Train(0, 0, 2), Train(1, 140, 2), Train(2, 0, 6)},
         {false, false, false}},
        {"a train ending well before the next", {Train(0, 0, 2), Train(1, 180, 2), Train(2, 0, 6)}, {true, true, true}},
    };
    for (const auto& row : cases) {
        ChunkLayout chunk{row.stretch, 360, row.pieces, {Variant{}}, {}};
        Stretch stretch;
        stretch.Add(chunk, Variant{});
        for (const float speed : {MIN_SPEED, 165.0f, MAX_SPEED}) {
            const Walk walk(stretch, speed);
            for (int lane = 0; lane < 3; ++lane) {
                EXPECT_EQ(walk.PassableFrom(lane), row.passable[lane])
                    << row.stretch << " at " << speed << " from lane " << lane;
            }
        }
    }
}

TEST(PassableTrack, OnlyWhatCrashesARunnerThatStaysCountsAsDeadly) {
    const struct {
        const char* stretch;
        std::vector<Piece> pieces;
        std::array<bool, 3> deadly;
    } cases[] = {
        {"barriers", {Jump(0, 100), Roll(1, 100)}, {true, true, false}},
        {"a ramp onto a train, and a train", {Ramp(0, 60), Train(0, 120, 2), Train(1, 100, 2)}, {false, true, false}},
        {"a bush", {Bush(2, 100)}, {false, false, false}},
        {"a barrier after a roof", {Ramp(2, 20), Train(2, 80, 2), Jump(2, 300)}, {false, false, true}},
    };
    for (const auto& row : cases) {
        ChunkLayout chunk{row.stretch, 360, row.pieces, {Variant{}}, {}};
        Stretch stretch;
        stretch.Add(chunk, Variant{});
        for (int lane = 0; lane < 3; ++lane) {
            EXPECT_EQ(KillsWhoStays(stretch, lane), row.deadly[lane]) << row.stretch << " in lane " << lane;
        }
    }
}

/// Walks two chunks laid one after the other, or one alone, in each of their variants, and counts the walks.
int ExpectPassable(Chunks& chunks, const std::vector<Ref<RouteChunk>>& neighbours, const std::vector<float>& speeds,
                   const std::string& where) {
    std::vector<const ChunkLayout*> layouts;
    std::string stretchName;
    for (const auto& chunk : neighbours) {
        layouts.push_back(&chunks.Of(chunk));
        stretchName += (stretchName.empty() ? "" : " + ") + layouts.back()->name;
        for (const std::string& fault : layouts.back()->faults) {
            ADD_FAILURE() << layouts.back()->name << ": " << fault;
        }
    }
    const std::vector<Variant> noVariant = {Variant{}};
    const std::vector<Variant>& secondVariants = layouts.size() > 1 ? layouts[1]->variants : noVariant;
    int walks = 0;
    for (const Variant& first : layouts[0]->variants) {
        for (const Variant& second : secondVariants) {
            Stretch stretch;
            stretch.Add(*layouts[0], first);
            if (layouts.size() > 1) {
                stretch.Add(*layouts[1], second);
            }
            for (const float speed : speeds) {
                const Walk walk(stretch, speed);
                ++walks;
                for (int lane = 0; lane < 3; ++lane) {
                    EXPECT_TRUE(walk.PassableFrom(lane))
                        << where << ": " << stretchName << " at " << speed << " from lane " << lane;
                }
            }
        }
    }
    return walks;
}

TEST(PassableTrack, EveryStretchOfEverySectionCanBePassedFromAnyLaneAtEverySpeedItComesAt) {
    DeviceStandIn::Install();  // Some scenery asks the phone how fast it is.
    TestScene scene;
    Chunks chunks;
    int walks = 0;
    for (const Ref<RouteSection>& section : Resources::LoadAll<RouteSection>("Track/Sections")) {
        const std::string name = section->Name();
        // The tutorial's track never speeds up; the start of a run is at its starting speed.
        const std::vector<float> speeds =
            name == "Tutorial" || name == "Start" ? std::vector<float>{MIN_SPEED} : SpeedsFrom(section->ZMinimum());
        for (const auto& neighbours : Neighbours(*section)) {
            walks += ExpectPassable(chunks, neighbours, speeds, name);
        }
    }
    EXPECT_GT(walks, 100);
}

const WeightRandomizedRouteChunkContainter& FirstPool(RouteSection& section) {
    return !section.StartChunks().IsEmpty() ? section.StartChunks()
           : !section.MidChunks().IsEmpty() ? section.MidChunks()
                                            : section.EndChunks();
}

const WeightRandomizedRouteChunkContainter& LastPool(RouteSection& section) {
    return !section.EndChunks().IsEmpty()   ? section.EndChunks()
           : !section.MidChunks().IsEmpty() ? section.MidChunks()
                                            : section.StartChunks();
}

TEST(PassableTrack, EverySectionCanFollowEveryOther) {
    DeviceStandIn::Install();  // Some scenery asks the phone how fast it is.
    TestScene scene;
    Chunks chunks;
    const auto sections = Resources::LoadAll<RouteSection>("Track/Sections");
    for (const Ref<RouteSection>& before : sections) {
        for (const Ref<RouteSection>& after : sections) {
            if (IsOpening(after->Name())) {
                continue;
            }
            const auto speeds = SpeedsFrom(static_cast<float>(std::max(before->ZMinimum(), after->ZMinimum())));
            for (const Ref<RouteChunk>& last : Pool(LastPool(*before))) {
                for (const Ref<RouteChunk>& first : Pool(FirstPool(*after))) {
                    ExpectPassable(chunks, {last, first}, speeds, before->Name() + " then " + after->Name());
                }
            }
        }
    }
}

TEST(PassableTrack, EverySectionEndsTheRunOfWhoeverStaysInOneLane) {
    DeviceStandIn::Install();  // Some scenery asks the phone how fast it is.
    TestScene scene;
    Chunks chunks;
    for (const Ref<RouteSection>& section : Resources::LoadAll<RouteSection>("Track/Sections")) {
        const std::string name = section->Name();
        if (IsOpening(name)) {
            continue;
        }
        // A lane is deadly when some pool of the section kills there whichever of its chunks and variants comes.
        for (int lane = 0; lane < 3; ++lane) {
            bool deadly = false;
            for (const auto* pool : {&section->StartChunks(), &section->MidChunks(), &section->EndChunks()}) {
                const auto members = Pool(*pool);
                deadly = deadly || (!members.empty() && std::ranges::all_of(members, [&](const Ref<RouteChunk>& chunk) {
                             const ChunkLayout& layout = chunks.Of(chunk);
                             return std::ranges::all_of(layout.variants, [&](const Variant& variant) {
                                 Stretch stretch;
                                 stretch.Add(layout, variant);
                                 return KillsWhoStays(stretch, lane);
                             });
                         }));
            }
            EXPECT_TRUE(deadly) << name << " lets a runner live in lane " << lane;
        }
    }
}

/// The longest that a section lets a runner live without a move is the sum of two of them, so the track is a test only
/// if they stay short: at the starting speed, 30 seconds are 3300 units.
TEST(PassableTrack, NoSectionIsSoLongThatTwoOfThemLastHalfAMinute) {
    for (const Ref<RouteSection>& section : Resources::LoadAll<RouteSection>("Track/Sections")) {
        EXPECT_LE(section->LengthMax(), 3300 / 2) << section->Name();
    }
}

/// Where a piece stands across the track in a variant of its chunk.
float LaneX(const Piece& piece, const Variant& variant) {
    return static_cast<float>((variant.Flips(piece.placement) ? 2 - piece.lane : piece.lane) - 1) * 20;
}

/// A runner who takes every coin can: none lies in an obstacle, and none leads so close to one that only a lane change
/// gets past that there is no time left for the change. Coins over a ramp lead up it, onto the train at its top.
TEST(PassableTrack, CoinsLeadOnlyWhereTheRunnerCanGo) {
    constexpr float COIN_RADIUS = 2.6f;
    constexpr float HALF_WIDTH = 8.5f;  ///< Of an obstacle.
    DeviceStandIn::Install();           // Some scenery asks the phone how fast it is.
    TestScene scene;
    Chunks chunks;
    int coins = 0;
    for (const Ref<RouteChunk>& source : Resources::LoadAll<RouteChunk>("Track/Chunks")) {
        const ChunkLayout& chunk = chunks.Of(source);
        for (const Variant& variant : chunk.variants) {
            for (const CoinSpot& coin : chunk.coins) {
                if (!variant.Has(coin.placement)) {
                    continue;
                }
                ++coins;
                const Vec3 at{variant.Flips(coin.placement) ? -coin.at.x : coin.at.x, coin.at.y, coin.at.z};
                const auto here = [&](const Piece& piece) {
                    return variant.Has(piece.placement) && std::abs(at.x - LaneX(piece, variant)) < HALF_WIDTH;
                };
                const bool onRamp = std::ranges::any_of(chunk.pieces, [&](const Piece& piece) {
                    return piece.kind == Kind::Ramp && here(piece) && at.z >= piece.front && at.z <= piece.back;
                });
                for (const Piece& piece : chunk.pieces) {
                    if (piece.moving || piece.kind == Kind::Ramp || !here(piece) || at.y <= piece.bottom ||
                        at.y >= piece.top) {
                        continue;
                    }
                    const bool inside = at.z + COIN_RADIUS >= piece.front && at.z - COIN_RADIUS <= piece.back;
                    const bool intoWall = piece.kind != Kind::Stumble && piece.top > GROUND + JUMP_HEIGHT && !onRamp &&
                                          at.z < piece.front && at.z >= piece.front - LANE_CHANGE;
                    EXPECT_FALSE(inside || intoWall) << chunk.name << ": " << coin.line << " at x " << at.x << ", z "
                                                     << at.z << (inside ? " lies in " : " leads into ") << piece.name;
                }
            }
        }
    }
    EXPECT_GT(coins, 300);
}

}  // namespace
}  // namespace zemlin
