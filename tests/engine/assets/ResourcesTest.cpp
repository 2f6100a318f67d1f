/*
 * Loads baked templates, paints, textures, scenes and bundles, and checks references, callbacks,
 * unloading and the handling of damaged files. The components and assets defined first are
 * registered so that the baked files can name them, and their fields and counters record what
 * loading did to them. Some tests write altered files to a scratch folder and load from there,
 * with the console captured so that the logged errors can be counted.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "engine/assets/BakedFile.h"
#include "engine/assets/BoundHandler.h"
#include "engine/assets/ResourceBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoad.h"
#include "engine/assets/TextAsset.h"
#include "engine/math/Color.h"
#include "engine/platform/Files.h"
#include "engine/platform/codecs/Deflate.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Marks.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/World.h"
#include "support/CapturedConsole.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace engine {

using testing::ElementsAre;

// The values have gaps, so a position in the list cannot pass for a value.
ENGINE_ENUM(TestSwing, Inward = 2, Outward = 5);

struct TestPaint : Asset {
    static void Describe(TypeBuilder<TestPaint>& type) {
        type.Base<Asset>().Field("color", &TestPaint::color).Field("under", &TestPaint::under);
    }
    // The sum is right only if the paint below was created before this one, so coats also tells in
    // what order the callbacks came.
    void WhenCreated() override { coats = 1 + (under ? under->coats : 0); }

    Color color;
    Ref<TestPaint> under;
    int coats = 0;
};

struct TestHinge : Component {
    static void Describe(TypeBuilder<TestHinge>& type) {
        type.Base<Component>()
            .Field("angle", &TestHinge::angle)
            .Handler("Turn", [](TestHinge& hinge, float degrees) { hinge.angle += degrees; })
            .Handler("Follow", [](TestHinge& hinge, SceneObject& object) { hinge.followed = object; });
    }

    float angle = 0;
    Ref<SceneObject> followed;
};

// Has one field for each way of referring to something: its own parts, shared and own assets,
// another template, enum keys, lists and handlers.
struct TestGate : Component {
    static void Describe(TypeBuilder<TestGate>& type) {
        type.Base<Component>()
            .Field("bar", &TestGate::bar)
            .Field("lamp", &TestGate::lamp)
            .Field("paint", &TestGate::paint)
            .Field("ownPaint", &TestGate::ownPaint)
            .Field("twin", &TestGate::twin)
            .Field("twinHinge", &TestGate::twinHinge)
            .Field("swing", &TestGate::swing)
            .Field("prices", &TestGate::prices)
            .Field("hinges", &TestGate::hinges)
            .Field("onPassed", &TestGate::onPassed);
    }
    // Counts the gates that can be found when the callback comes, itself included. It stays 0 in a
    // template, and in a loaded scene it tells whether the other gates were there already.
    void WhenCreated() override { gatesSeen = std::ssize(Scene::FindAll<TestGate>()); }

    Ref<Transform> bar;
    Ref<SceneObject> lamp;
    Ref<TestPaint> paint;
    Ref<TestPaint> ownPaint;
    Ref<TestGate> twin;
    Ref<TestHinge> twinHinge;
    TestSwing swing = TestSwing::Inward;
    OrderedMap<TestSwing, int> prices;
    std::vector<Ref<TestHinge>> hinges;
    std::vector<BoundHandler> onPassed;
    long gatesSeen = 0;
};

struct TestPoster : Component {
    static void Describe(TypeBuilder<TestPoster>& type) {
        // The second field is described but not stored, so it takes no part in files while a
        // search for references can still see it.
        type.Base<Component>().Field("picture", &TestPoster::picture).Field("shown", &TestPoster::shown, NotStored{});
    }

    Ref<Texture> picture;
    std::vector<Ref<Texture>> shown;
};

ENGINE_REGISTER(TestPaint);
ENGINE_REGISTER(TestPoster);
ENGINE_REGISTER(TestHinge);
ENGINE_REGISTER(TestGate);

namespace {

/// Takes a baked bundle out of its container, as the game does before it caches one.
Bytes BundleFile(const std::string& name) {
    // The hex escape ends before the z, because z is not a hex digit.
    constexpr std::string_view HEAD = "\x0Ezemlin_bundles";
    const ByteView container = Resources::Load<TextAsset>("AssetBundles/" + name)->Data();
    EXPECT_TRUE(AsText(container).starts_with(HEAD));
    std::int32_t size = 0;
    // Copied byte by byte because the size follows the head directly, at an offset that need not
    // suit an integer. The compressed data begins right behind it.
    std::memcpy(&size, &container[HEAD.size()], sizeof(size));
    const Bytes file = Inflate(container.subspan(HEAD.size() + sizeof(size)), DeflateFormat::Raw);
    EXPECT_EQ(std::ssize(file), size);
    return file;
}

TEST(Resources, LoadATemplateWithEveryKindOfReference) {
    TestScene scene;
    const auto gate = scene.Spawn<TestGate>("Gates/Gate");
    const SceneObject& root = gate->Owner();

    EXPECT_TRUE(root.HasTag("Gate"));
    EXPECT_NEAR(gate->bar->Position().z, -8, 1e-4);  // 4 to the right, doubled and turned.
    EXPECT_EQ(gate->bar->Owner().Layer(), 9);
    EXPECT_EQ(gate->lamp->Path(), "Gate/Right/Bar/Lamp");
    EXPECT_FALSE(gate->lamp->IsTemplate() || gate->lamp->ActiveSelf() || gate->lamp->Layer() != 0);
    EXPECT_EQ(gate->swing, TestSwing::Outward);
    EXPECT_EQ(gate->prices.at(TestSwing::Inward), 3);
    // The same hinges in the same order as in the copy's own subtree, so the references no longer
    // point into the template.
    EXPECT_EQ(gate->hinges, root.GetAll<TestHinge>(Reach::Subtree));

    // A shared asset is referred to, not copied, so this is the very object that loading by path
    // returns.
    EXPECT_EQ(gate->paint, Resources::Load<TestPaint>("Paints/Red"));
    EXPECT_EQ(gate->paint->Name(), "Red");
    EXPECT_EQ(gate->ownPaint->color, (Color{0, 1, 0, 128 / 255.0f}));
    // Two coats mean that the paint below was loaded and had its callback first.
    EXPECT_EQ(gate->ownPaint->coats, 2);
    EXPECT_EQ(gate->twinHinge->Owner().Path(), "Twin/Right/Bar");
    // The two templates refer to each other, so loading has to cope with a circle and end up at
    // the same Gate.
    EXPECT_EQ(gate->twin->twin, Resources::Load<TestGate>("Gates/Gate"));
    EXPECT_EQ(gate->twin->gatesSeen, 0) << "Templates get no callbacks.";
}

TEST(Resources, ReusedTemplateKeepsAllButItsOverrides) {
    const auto twin = Resources::Load<TestGate>("Gates/Twin");
    // Gate itself has Outward here, so this value is an override, while the paint below is the
    // same as in Gate.
    EXPECT_EQ(twin->swing, TestSwing::Inward);
    EXPECT_EQ(twin->paint->Name(), "Red");
    EXPECT_EQ(twin->bar->LocalPosition().y, 7);
    EXPECT_EQ(twin->bar->Owner().Get<TestHinge>()->angle, 99);
    EXPECT_EQ(twin->hinges.size(), 2u);
    EXPECT_FALSE(twin->Node().Find("Left"));
}

TEST(Resources, BoundHandlersReachTheCopy) {
    TestScene scene;
    const auto gate = scene.Spawn<TestGate>("Gates/Gate");
    for (const BoundHandler& handler : gate->onPassed) {
        handler.Call(gate);
    }
    EXPECT_EQ(gate->hinges[0]->angle, 45);
    EXPECT_EQ(gate->hinges[1]->followed, gate->lamp);
    EXPECT_EQ(gate->hinges[2]->followed, &gate->Owner());

    DestroyNow(gate->hinges[0]);
    // The handler still refers to the hinge just destroyed, and the call must pass over it.
    EXPECT_NO_THROW(gate->onPassed[0].Call());
}

TEST(Resources, GiveNoneQuietlyForWhatIsAbsentOrOfAnotherType) {
    // Covers a missing name, a folder, an asset of another type, a scene and a path that leads out
    // of its folder and back.
    for (const char* path : {"Gates/Nothing", "", "Gates", "Paints/Red", "Scenes/Yard", "Gates/../Gates/Gate"}) {
        EXPECT_FALSE(Resources::Load<TestGate>(path)) << path;
    }
    // The gate has hinges in its subtree, but a template is only found by a component on its root.
    EXPECT_FALSE(Resources::Load<TestHinge>("Gates/Gate"));
    // Gate refers to Red, so a paint left in memory would show that a refused request had loaded
    // something anyway.
    EXPECT_TRUE(Resources::AllLoaded<TestPaint>().empty());
    EXPECT_EQ(Console::ErrorCount(), 0);
}

TEST(Resources, ListAFolderInOrderAndReloadWhatWasDestroyed) {
    std::vector<std::string> names;
    for (const Ref<TestGate>& gate : Resources::LoadAll<TestGate>("Gates")) {
        names.push_back(gate->Name());
    }
    // Twin comes after Wicket, so the order is not alphabetical. The text asset Notes is in the
    // same folder and is left out for its type.
    EXPECT_THAT(names, ElementsAre("Gate", "Wicket", "Twin"));

    DestroyNow(Resources::Load<TextAsset>("Gates/Notes"));
    EXPECT_EQ(Resources::Load<TextAsset>("Gates/Notes")->Text(), "{\"note\": \"not a gate\"}\n");
}

TEST(Resources, UnloadOnlyTheTexturesThatNothingRefersToAndReloadThemWhole) {
    TestScene scene;
    const auto poster = Resources::Load<TestPoster>("Posters/Poster");
    const auto checks = Resources::Load<Texture>("Pictures/Checks");
    ASSERT_EQ(poster->picture, checks);
    const auto dot = Resources::Load<Texture>("Pictures/Dot");
    // The null in front checks that the search for references goes on past empty entries.
    scene.Add<TestPoster>()->shown = {nullptr, dot};
    const auto stripe = Resources::Load<Texture>("Pictures/Stripe");
    const auto going = scene.Add<TestPoster>();
    going->picture = stripe;
    // Held by this local reference alone, which does not count as a use.
    const auto loose = Resources::Load<Texture>("Pictures/Loose");
    // Copied, because the texture and its pixels will be gone when the reloaded one is compared.
    const std::vector<Color32> stripePixels(stripe->Pixels().Pixels().begin(), stripe->Pixels().Pixels().end());

    Resources::UnloadUnusedAssets();
    // Destroyed after the request, but still in the same frame. Unloading happens at the end of
    // it, so the stripe has lost its user by then.
    Destroy(going->Owner());
    EXPECT_TRUE(loose) << "Not before the end of the frame.";
    scene.Step();

    EXPECT_TRUE(checks && dot && poster) << "A template's and a field's that is not stored stay.";
    EXPECT_FALSE(loose || stripe) << "The stripe's only user was destroyed in the same frame.";
    EXPECT_TRUE(loose.IsDestroyed());
    EXPECT_EQ(Resources::Load<Texture>("Pictures/Checks"), checks);

    const auto again = Resources::Load<Texture>("Pictures/Stripe");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Name(), "Stripe");
    EXPECT_EQ(std::pair(again->Width(), again->Height()), std::pair(8, 4));
    EXPECT_TRUE(again->Sampling().repeats);
    EXPECT_TRUE(std::ranges::equal(again->Pixels().Pixels(), stripePixels));

    scene.Step();
    // Only a local reference holds the stripe now, so a second unloading would have destroyed it.
    EXPECT_TRUE(again) << "Unloading is asked for once, not in every frame.";
}

TEST(Resources, DamagedOnesAreLoggedAndLeaveNothingBehind) {
    // Read before the search folders change, since the sound file is found through them.
    const Bytes sound = Files::Read(Resources::SearchFolders().front() + "/Gates/Gate.res");
    Bytes flipped = sound;
    flipped[flipped.size() / 2] ^= 1;
    const Value outdated = BakedFile::Decode(sound);
    // Adds a field that the types here do not describe. The tree is encoded afresh below, so the
    // file is well formed and only its content does not fit.
    Value(outdated["entries"].AsList()[2]["fields"]).AsMap().Set("gone", 1);

    const ScratchFolder folder;
    Resources::SetSearchFolders({folder.Path()});
    // In order: an empty file, one that lacks its last byte, one with a single bit flipped, and
    // the one with the extra field.
    for (const Bytes& file : {Bytes(), Bytes(sound.begin(), sound.end() - 1), flipped, BakedFile::Encode(outdated)}) {
        const CapturedConsole console;
        Files::Write(folder / "Gate.res", file);
        EXPECT_FALSE(Resources::Load<SceneObject>("Gate"));
        EXPECT_EQ(console.CountOf("Cannot load the resource 'Gate'"), 1);
        // A load that fails halfway must take back the objects and assets it had already made.
        EXPECT_TRUE(World::Roots(true).empty() && World::Assets().empty());
    }
}

TEST(BakedFile, KeepsEveryKindAndSurvivesDamageBehindASoundChecksum) {
    // Holds the limits of signed and unsigned integers, and 0.1 both as float and as double, which
    // are different numbers.
    const Value tree = ValueMap{{"a", ValueList{nullptr, true, false, -1, 300, INT64_MIN, UINT64_MAX, 0.1f, 0.1}},
                                {"b", ValueMap{{"a", "text"}, {"", Bytes{0, 255}}}}};
    const Bytes sound = BakedFile::Encode(tree);
    EXPECT_EQ(BakedFile::Decode(sound), tree);

    constexpr std::size_t HEADER_SIZE = 8;
    // Puts four different bytes in turn at every position behind the header.
    for (std::size_t position = HEADER_SIZE; position < sound.size(); ++position) {
        for (const std::uint8_t byte : {0x09, 0x0A, 0x7F, 0xFF}) {
            Bytes file = sound;
            file[position] = byte;
            // The checksum covers what follows the header and fills the header's last four bytes,
            // 4 to 7. It is renewed so that the damage gets past that check and reaches the
            // decoder itself.
            const std::uint32_t checksum = Crc32(ByteView(file).subspan(HEADER_SIZE));
            std::memcpy(&file[HEADER_SIZE - sizeof(checksum)], &checksum, sizeof(checksum));
            try {
                // Decoding may succeed, as some changes still give a valid tree, or throw a
                // FormatError.
                BakedFile::Decode(file);
            } catch (const FormatError&) {
                // Any other end fails the test.
            }
        }
    }
}

TEST(SceneLoad, AddsTheWholeSceneAtOnceAfterRisingProgress) {
    TestScene scene;
    const Ref<SceneObject> earlier = Scene::Create("Earlier");
    const auto loaded = scene.Record(Scene::OnLoaded);
    const Shared<SceneLoad> load = SceneLoad::Start("Yard");
    float progressBeforeEnd = 0;
    ASSERT_TRUE(scene.RunUntil([&] {
        // Keeps the last progress seen before the end, so that the check below does not just read
        // the final value.
        progressBeforeEnd = load->IsDone() ? progressBeforeEnd : load->Progress();
        // The scene's objects must appear in the very frame in which the load reports its end,
        // neither earlier nor later.
        EXPECT_EQ(load->IsDone(), static_cast<bool>(Scene::Find("First")));
        return load->IsDone();
    }));

    EXPECT_TRUE(load->Succeeded() && earlier);
    EXPECT_GT(progressBeforeEnd, 0);
    EXPECT_EQ(loaded.Count(), 1);
    const auto first = Scene::Find("First")->Get<TestGate>();
    // Both gates existed before the first callback ran.
    EXPECT_EQ(first->gatesSeen, 2);
    // The bar belongs to another root object, so references across the scene are resolved too.
    EXPECT_EQ(first->bar->Owner().Path(), "Second/Right/Bar");
}

TEST(SceneLoad, OfAMissingSceneEndsAndSaysSo) {
    TestScene scene;
    const CapturedConsole console;
    const Shared<SceneLoad> load = SceneLoad::Start("Nowhere");
    scene.Step();
    EXPECT_TRUE(load->IsDone() && !load->Succeeded());
    EXPECT_FALSE(SceneLoad::Now("Nowhere"));
    // One message from Start and one from Now.
    EXPECT_EQ(console.CountOf("Cannot load the scene 'Nowhere'"), 2);
}

TEST(ResourceBundle, UnloadsWithOrWithoutItsObjects) {
    TestScene scene;
    const ScratchFolder folder;
    Files::Write(folder / "wicket", BundleFile("wicket"));

    for (const auto loaded : {ResourceBundle::Loaded::Keep, ResourceBundle::Loaded::Destroy}) {
        const auto opening = ResourceBundle::StartOpening(folder / "wicket");
        EXPECT_FALSE(opening->IsDone());
        scene.Step();
        const auto bundle = opening->Result<ResourceBundle>();
        const auto loading = bundle->StartLoading<TestGate>("wicket");
        scene.Step();
        const auto original = loading->Result<TestGate>();
        EXPECT_EQ(original, bundle->Load<TestGate>("wicket"));
        // A wrong name and a wrong type both give none.
        EXPECT_FALSE(bundle->Load<TestGate>("other") || bundle->Load<TestPaint>("wicket"));

        const auto copy = Instantiate(original);
        // Still under way when the bundle is unloaded. It must end all the same, without a result,
        // or whoever waits for it would wait for ever.
        const auto overtaken = bundle->StartLoading<TestGate>("wicket");
        bundle->Unload(loaded);
        scene.Step();
        // The copy and the shared paint outlive the bundle in both rounds.
        EXPECT_TRUE(!bundle && copy->paint);
        EXPECT_TRUE(overtaken->IsDone() && !overtaken->Result<TestGate>());
        EXPECT_EQ(original.IsDestroyed(), loaded == ResourceBundle::Loaded::Destroy);
        // The copy's own paint came from the bundle, so it goes with the original when loaded
        // objects are destroyed.
        EXPECT_EQ(copy->ownPaint.IsDestroyed(), loaded == ResourceBundle::Loaded::Destroy);
    }
}

TEST(ResourceBundle, IsNoneWhenDamagedOrMissing) {
    const ScratchFolder folder;
    const CapturedConsole console;
    // The temporary bytes live until the end of this statement, so the view of the first 40 is
    // valid for the whole write.
    Files::Write(folder / "cut", ByteView(BundleFile("wicket")).first(40));
    EXPECT_FALSE(ResourceBundle::Open(folder / "cut"));
    EXPECT_FALSE(ResourceBundle::Open(folder / "missing"));
    EXPECT_EQ(console.CountOf("Cannot open the bundle"), 2);
}

}  // namespace

}  // namespace engine
