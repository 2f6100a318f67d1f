#pragma once

#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace zemlin {

/// Shows its objects as their templates made them.
class DefaultRenderTextureSetup : public RenderTextureSetupBase {
public:
    static void Describe(TypeBuilder<DefaultRenderTextureSetup>& type);
};

}  // namespace zemlin
