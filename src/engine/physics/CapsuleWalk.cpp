#include "engine/physics/CapsuleWalk.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

/// How far from a surface, on either side, still counts as resting on it. It must exceed the rounding of a float
/// position at the far end of the track (0.002) and stay well under one frame's fall (0.056).
constexpr double SLOP = 0.01;
constexpr int MOST_SLIDES = 8;
constexpr Point UP(0, 1, 0);

Point Level(const Point& vector) {
    return {vector.x, 0, vector.z};
}

Point AlongPlane(const Point& motion, const Point& normal) {
    return motion - normal * glm::dot(motion, normal);
}

/// The furthest that one move lifts a body out of an overlap. Lifting it all at once would put a runner on the roof of
/// the train that has just hit it, before the crash is noticed.
double MostLift(const Solid& body) {
    return body.halfSize.y + body.radius;
}

}  // namespace

CapsuleWalk::CapsuleWalk(const Solid& body, Limits limits, std::span<const Solid> obstacles)
    : _body(body), _limits(limits), _obstacles(obstacles) {}

double CapsuleWalk::Range(const Solid& body, Limits limits, const Point& motion) {
    return MostLift(body) + limits.stepHeight + glm::length(motion) / limits.flattestWall;
}

void CapsuleWalk::Move(const Point& motion) {
    const bool isStillBuried = !LeaveOverlap();
    if (motion.y > 0) {
        Advance(UP * motion.y);
    }
    const double goalHeight = _body.centre.y + std::min(motion.y, 0.0);

    const CapsuleWalk before = *this;
    if (!WalkAlong(Level(motion)) && motion.y <= 0) {
        const auto stepped = before.SteppedOver(motion);
        if (stepped && glm::dot(stepped->Centre() - Centre(), glm::normalize(Level(motion))) > SLOP) {
            *this = *stepped;
            return;
        }
    }
    if (isStillBuried) {
        _ground = Contact();
        return;
    }
    Descend(_body.centre.y - goalHeight);
    if (!_ground && motion.y <= 0) {
        _ground = FindGroundUnderfoot();
    }
}

/// Answers whether the body is now clear of all that it stood in.
bool CapsuleWalk::LeaveOverlap() {
    const double mostLift = MostLift(_body);
    double lift = 0;
    for (const Solid& obstacle : _obstacles) {
        const Separation separation = Separate(_body, obstacle);
        const bool isOverhead = obstacle.centre.y - obstacle.Reach().y > _body.centre.y;
        if (separation.gap >= -SLOP || isOverhead || !(separation.IsBuried() || IsWalkable(separation.normal))) {
            continue;
        }
        const auto landing = Sweep(_body.MovedBy(UP * mostLift), UP * -mostLift, obstacle);
        lift = std::max(lift, landing ? mostLift * (1 - landing->fraction) : mostLift);
    }
    _body.centre.y += lift;
    return lift < mostLift;
}

/// Climbs slopes at full level speed and slides along walls. Answers whether the way was free of walls.
bool CapsuleWalk::WalkAlong(Point motion) {
    bool wasFree = true;
    const Point wish = motion;
    for (int slide = 0; slide < MOST_SLIDES && glm::dot(motion, wish) > 0; ++slide) {
        const auto contact = Advance(motion);
        if (!contact) {
            break;
        }
        const Point& normal = contact->normal;
        motion = Level(motion) * (1 - contact->fraction);
        if (IsWalkable(normal)) {
            motion.y = -glm::dot(motion, normal) / normal.y;
        } else if (glm::dot(motion, normal) < 0) {
            motion = AlongPlane(motion, glm::normalize(Level(normal)));
            wasFree = false;
        }
    }
    return wasFree;
}

/// Stops on ground and slides off anything steeper.
void CapsuleWalk::Descend(double depth) {
    Point motion = UP * -depth;
    for (int slide = 0; slide < MOST_SLIDES && motion.y < 0; ++slide) {
        const auto contact = Advance(motion);
        if (!contact) {
            return;
        }
        if (CanStandOn(*contact)) {
            _ground = contact;
            return;
        }
        motion = AlongPlane(motion * (1 - contact->fraction), contact->normal);
    }
}

/// The same move made one step higher, unless it would end on a slope that is too steep or a ledge that is too high.
std::optional<CapsuleWalk> CapsuleWalk::SteppedOver(const Point& motion) const {
    CapsuleWalk walk = *this;
    walk.Advance(UP * _limits.stepHeight);
    walk.WalkAlong(Level(motion));
    const double goalHeight = Centre().y + motion.y;
    walk.Descend(walk.Centre().y - goalHeight);

    const auto& ground = walk._ground;
    const bool hangsOnSlope = !ground && walk.Centre().y > goalHeight + SLOP;
    const bool hangsOnLedge =
        ground && !IsWalkable(ground->normal) && ground->point.y > FootHeight() + _limits.stepHeight + SLOP;
    if (hangsOnSlope || hangsOnLedge) {
        return std::nullopt;
    }
    return walk;
}

/// Moves until something is in the way. What the body would only brush, like the seam between two floors, is not.
std::optional<CapsuleWalk::Contact> CapsuleWalk::Advance(const Point& motion) {
    Solid slimmed = _body;
    slimmed.radius -= SLOP;
    std::optional<Contact> first;
    for (const Solid& obstacle : _obstacles) {
        auto impact = Sweep(slimmed, motion, obstacle);
        if (!impact) {
            continue;
        }
        // A body that already rests against the obstacle stays exactly where it is.
        const auto touch = Sweep(_body, motion, obstacle);
        const bool isResting = Separate(_body, obstacle).gap < SLOP;
        impact->fraction = touch && !isResting ? touch->fraction : 0;
        if (!first || impact->fraction < first->fraction) {
            first = Contact{*impact, &obstacle};
        }
    }
    _body.centre += motion * (first ? first->fraction : 1);
    return first;
}

std::optional<CapsuleWalk::Contact> CapsuleWalk::FindGroundUnderfoot() const {
    for (const Solid& obstacle : _obstacles) {
        const Separation separation = Separate(_body, obstacle);
        if (separation.gap < SLOP && IsWalkable(separation.normal)) {
            return Contact{{0, separation.normal, separation.point}, &obstacle};
        }
    }
    return std::nullopt;
}

/// On the edge of a ledge the contact is steep though the ledge is flat, so ask the surface just behind the contact.
bool CapsuleWalk::CanStandOn(const Contact& contact) const {
    if (IsWalkable(contact.normal)) {
        return true;
    }
    const Point above = contact.point - Level(contact.normal) * SLOP + UP * (2 * SLOP);
    const auto surface = Sweep(Solid::At(above), UP * (-4 * SLOP), *contact.obstacle);
    return surface && IsWalkable(surface->normal);
}

}  // namespace engine
