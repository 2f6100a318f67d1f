#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

namespace engine {
class Camera;
class MotionClip;
}  // namespace engine

namespace bake {

using namespace engine;

/// Takes pictures of resources, each captioned with what it shows and costs.
class Studio {
public:
    /// `performer` is the template that clips are played on, if there is one.
    explicit Studio(Ref<SceneObject> performer);
    ~Studio();

    /// The most telling view comes first. None for a resource that has nothing to look at.
    std::vector<Image> Pictures(Object& resource);

private:
    std::vector<Image> OfTemplate(SceneObject& original);
    std::vector<Image> OfModel(SceneObject& model);
    std::vector<Image> OfClip(MotionClip& clip);
    Image OfScreen(SceneObject& original);
    Image FromTheRun(const Bounds& extent);
    Image FromOutside(const Bounds& extent, Vec3 turn, const std::string& caption);

    Camera& AddCamera(int width, int height);
    /// Uses up the camera.
    Image Shoot(Camera& camera, const std::string& caption);

    HeadlessContext _context;
    Ref<SceneObject> _performer;
    Ref<SceneObject> _set;  ///< Holds all that is put up for one resource.
    std::string _name;
};

}  // namespace bake
