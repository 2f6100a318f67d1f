/*
 * Turns a finished image and its sampling into a texture's description.
 */
#pragma once

#include "bake/Job.h"
#include "engine/render/Texture.h"

namespace bake {

Value DescribeTexture(Image image, TextureSampling sampling);

}  // namespace bake
