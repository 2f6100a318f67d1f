/*
 * Checks how the speed stripes fade with the events of the board and go dark in the menu. The
 * events are raised by hand, so no ride is needed, and the colour is read from the stripes' own
 * material.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "powerups/hoverboard/BoardYard.h"
#include "powerups/hoverboard/effects/SpeedStripes.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

constexpr Color STRIPES{0.8f, 0.9f, 1, 1};

/// Speed stripes of one line, made from a template as the scene makes them.
Ref<SpeedStripes> MakeStripes() {
    SceneObject& prototype = Scene::CreateTemplate("SpeedStripes");
    SceneObject& line = Scene::CreateTemplate("Line");
    line.Node().SetParent(prototype.Node());
    const Ref<MeshRenderer> renderer = line.Add<MeshRenderer>();
    const Ref<Material> material = Asset::Create<Material>();
    material->SetColor("_MainColor", STRIPES);
    const Ref<SpeedStripes> stripes = prototype.Add<SpeedStripes>();
    // The fields are filled in on the template, before it is instantiated, so that the copy comes
    // up with them in place.
    SetField(*stripes, "_OriginalMaterial", material);
    SetField(*stripes, "_renderers", std::vector<Ref<Renderer>>{renderer});
    return Instantiate(Ref<SceneObject>(prototype))->Get<SpeedStripes>();
}

Color Shown(const SpeedStripes& stripes) {
    return stripes.StripeMaterial()->GetColor("_MainColor");
}

TEST(SpeedStripes, FadeInWithASpeedBoardAndOutWhenItEndsOrAtOnceInTheMenu) {
    InFreshProcess([] {
        BoardYard yard;
        const Ref<SpeedStripes> stripes = MakeStripes();
        // The renderer is taken from the copy, not from the template, as the copy is the one that
        // gets switched on.
        const Ref<Renderer> line = stripes->ScalingParent()->Node().Child(0).Owner().Get<Renderer>();
        EXPECT_EQ(Shown(*stripes), Color::BLACK);
        EXPECT_FALSE(line->Enabled());

        yard.board->OnSpeedStart.Raise();
        EXPECT_TRUE(stripes->IsActive());
        EXPECT_TRUE(line->Enabled());
        yard.Run(0.25f);
        // Red runs from 0 to 0.8, so the bounds surround the halfway value 0.4 and rule out a jump
        // straight to either end.
        EXPECT_GT(Shown(*stripes).r, 0.2f);
        EXPECT_LT(Shown(*stripes).r, 0.6f);
        yard.Run(0.3f);
        EXPECT_EQ(Shown(*stripes), STRIPES);

        yard.board->OnSpeedEnd.Raise();
        // The stripes stop being active at once, while the line stays on until the fade to black
        // is over.
        EXPECT_FALSE(stripes->IsActive());
        yard.Run(0.55f);
        EXPECT_EQ(Shown(*stripes), Color::BLACK);
        EXPECT_FALSE(line->Enabled());

        yard.board->OnSpeedStart.Raise();
        // The menu comes 0.1 s into a fade. A fade still running would have brought colour back in
        // the next half second.
        yard.Run(0.1f);
        yard.game->InvokeOnStageMenuSequence();
        EXPECT_EQ(Shown(*stripes), Color::BLACK);
        yard.Run(0.5f);
        EXPECT_EQ(Shown(*stripes), Color::BLACK) << "the menu stops the fade";
        EXPECT_FALSE(line->Enabled());
    });
}

}  // namespace
}  // namespace zemlin
