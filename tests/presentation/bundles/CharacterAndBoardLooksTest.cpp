/*
 * Loads shipped characters, outfits and hoverboards through the game's own factories, checks what
 * came back against the catalogues, and photographs each model off screen. The pictures' raw bytes
 * serve as keys in a map, so two models that render identically are reported by name. ShippedGame
 * prepares content, save data and a scene; Photographer then puts its camera in that scene, so it
 * must be made second. Two smaller tests fill bundle records by hand to pin down how clips are
 * looked up and how bundles are named. The test bodies run through InFreshProcess, since they lean
 * on singletons and on global search paths.
 */
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "presentation/bundles/AssetBundleBuildLists.h"
#include "presentation/bundles/AssetBundleVersionControl.h"
#include "presentation/bundles/CharacterAssetFactory.h"
#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/CharacterCustomizationAssetsFactory.h"
#include "presentation/bundles/CharacterCustomizationBundle.h"
#include "presentation/bundles/CharacterIdlesBundle.h"
#include "presentation/bundles/Factories.h"
#include "presentation/previews/HoverboardBundle.h"
#include "presentation/previews/HoverboardModelFactory.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/ShippedContent.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

constexpr int SHEET_COLUMNS = 8;

/// How a kind of model is photographed for its contact sheet.
struct Shot {
    // Width and height become the display's size, so they are also the size in pixels of one tile
    // on the sheet.
    int width;
    int height;
    // The camera stands at eye and is turned towards target, both in world units.
    Vec3 eye;
    Vec3 target;
};
// The runner faces positive z, so an eye at z 24 sees the face, while the shot from behind stands
// at z -26.
constexpr Shot CHARACTER_SHOT{120, 180, {9, 9, 24}, {0, 5.8f, 0}};
/// From behind and a little above, as the run's camera sees the runner.
constexpr Shot CHARACTER_BACK_SHOT{120, 180, {-4, 12, -26}, {0, 5.8f, 0}};
constexpr Shot BOARD_SHOT{160, 100, {9, 7, 11}, {0, -0.3f, 0}};

/// The game's own resources alone, without this program's test content, which carries bundles of its own.
struct ShippedGame {
    // The members below are built before this body runs, so data already has a path to give. The
    // data folder is redirected before SaveManager::Init, so that the save is set up against the
    // scratch folder.
    ShippedGame() {
        SearchShippedContentOnly();
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    // Declared first and so destroyed last: the folder outlives the console and the scene that may
    // still use it.
    ScratchFolder data;
    CapturedConsole console;
    TestScene scene;
};

// Turns a request that answers through a callback into a plain return value. The request has to
// call back before it returns, because the callback writes to a local variable by reference. If no
// copy is delivered the result stays null, which callers check for.
template <class T>
Ref<T> Synchronously(auto request) {
    Ref<T> answer;
    request(Unowned([&answer](Ref<T> copy) { answer = copy; }));
    return answer;
}

/// Photographs models from the front quarter: characters on the shared rig, as the character list shows them.
class Photographer {
public:
    // Creates its camera in the current scene, so a scene must exist first. The display size is
    // global, so one Photographer serves one kind of shot, and its tiles share one size.
    explicit Photographer(const Shot& shot) : _material(Material::Create(Shader::Find("Lit"))) {
        Display::SetSize(shot.width, shot.height);
        SceneObject& eye = Scene::Create("Camera");
        // The position comes first because LookAt aims from wherever the camera stands at that
        // moment.
        eye.Node().SetPosition(shot.eye);
        eye.Node().LookAt(shot.target);
        const Ref<Camera> camera = eye.Add<Camera>();
        camera->SetFieldOfView(30);
        camera->SetBackgroundColor({0.72f, 0.85f, 0.97f, 1});
    }

    // Dresses a fresh copy of one rig for each picture and leaves the stepping, the photograph and
    // the clean-up to the other overload. Body and head are drawn with the same plain material, so
    // a difference between two characters' pictures has to come from their meshes, not from their
    // textures.
    Image Shoot(TestScene& scene, const Ref<Mesh>& body, const Ref<Mesh>& face) {
        const Ref<SceneObject> rig = Instantiate(Resources::Load<SceneObject>("Characters/Slick"));
        // The power-ups' footwear stays hidden, as the game keeps it until a power-up shows it: over the shoes it
        // would hide them, and make every character's feet look alike.
        for (const Ref<SkinRenderer>& renderer : rig->GetAll<SkinRenderer>(Reach::Subtree)) {
            const std::string_view part = renderer->Owner().Name();
            renderer->Owner().SetActive(part == "Model" || part == "HeadModel");
        }
        Dress(*rig, "Model", body);
        Dress(*rig, "HeadModel", face);
        return Shoot(scene, rig);
    }

    /// Destroys the model.
    Image Shoot(TestScene& scene, const Ref<SceneObject>& model) {
        // The new model needs a frame of its own before the screenshot, or the picture could not
        // show it.
        scene.Step();
        Image picture = Graphics::Screenshot();
        // Removed at once rather than left for later, so that the next model is not photographed
        // together with this one.
        DestroyNow(model);
        return picture;
    }

private:
    // The part must exist in the rig and carry a SkinRenderer, as neither lookup is checked. The
    // material is repeated once for each sub-mesh: a mesh with three gets a list of three, so that
    // no part of it is left without one.
    void Dress(SceneObject& rig, std::string_view part, const Ref<Mesh>& mesh) {
        const Ref<SkinRenderer> renderer = rig.Node().Find(part)->Owner().Get<SkinRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterials(std::vector(mesh->SubMeshCount(), _material));
    }

    // Declared before the material because members are initialised in this order, and the shader
    // and material are created with the context already in place.
    HeadlessContext _context;
    Ref<Material> _material;
};

// Copies the picture's memory into a string, which can be a map key. Equality is exact: a
// difference of one in a single channel makes two pictures distinct. The length is taken in bytes,
// not in pixels.
std::string PixelsOf(const Image& picture) {
    const auto pixels = picture.Pixels();
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()};
}

// Takes the name of an environment variable, whose value is the file to write. Nothing happens
// when the variable is unset or there are no tiles. Tiles fill the sheet from left to right and
// from the top down, and are expected to share the first one's size.
void WriteSheet(const char* variable, const std::vector<Image>& tiles) {
    const char* file = std::getenv(variable);
    if (!file || tiles.empty()) {
        return;
    }
    const int width = tiles[0].Width();
    const int height = tiles[0].Height();
    // Rounds up, so that a part-filled last row still gets its space: 17 tiles give (17 + 7) / 8 =
    // 3 rows.
    const int rows = (static_cast<int>(tiles.size()) + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    Image sheet(SHEET_COLUMNS * width, rows * height, {255, 255, 255, 255});
    for (int index = 0; index < std::ssize(tiles); ++index) {
        // With 17 tiles in 3 rows, index 0 lands in row 2, the top one, and index 16 in row 0, the
        // bottom one.
        const int row = rows - 1 - index / SHEET_COLUMNS;  // Images count rows from the bottom.
        sheet.Paste(tiles[index], index % SHEET_COLUMNS * width, row * height);
    }
    // Binary mode keeps the PNG's bytes from being altered by newline translation.
    std::ofstream(file, std::ios::binary) << AsText(sheet.EncodePng());
}

// Every character, its idles and each of its outfits load from the bundles that the game carries, through the same
// factories that the character model uses, and no two of them look alike. Set CHARACTERS_PICTURE to a file name to
// see them all, and CHARACTERS_FROM_BEHIND as well to see them as the run's camera does.
TEST(CharacterBundles, EveryCharacterAndOutfitLoadsAndLooksItsOwn) {
    InFreshProcess([] {
        // Comes before the factories and the photographer, which rely on its content search path
        // and its scene.
        ShippedGame game;
        const Ref<Factories> factories = Factories::Instance();
        AssetBundleVersionControl& versions = AssetBundleVersionControl::Instance();
        // Only the presence of the variable counts here; its value is not read.
        Photographer photographer(std::getenv("CHARACTERS_FROM_BEHIND") ? CHARACTER_BACK_SHOT : CHARACTER_SHOT);
        // From a picture's bytes to the first character and outfit that produced them.
        std::map<std::string, std::string> lookOf;
        std::vector<Image> tiles;

        for (const CharacterId id : Characters::characterOrder()) {
            const std::string model = Characters::characterData().at(id).modelName;
            SCOPED_TRACE(model);
            for (const std::string& name : factories->GetReferencedAssetBundleNames(id)) {
                EXPECT_GT(versions.GetAvailableShippedVersionForBundle(name), 0) << name;
            }

            const auto assets = Synchronously<CharacterAssetsBundle>(
                [&](auto keep) { CharacterAssetFactory::GetAssetTemplate(model, false, keep); });
            // An ASSERT leaves the whole lambda, so a character that fails to load ends the test
            // and no sheet is written. The EXPECT checks record a failure and carry on with the
            // next line.
            ASSERT_TRUE(assets);
            ASSERT_TRUE(assets->MainMesh && assets->HeadMesh);
            // EyeMaterialID is an index into the head's sub-meshes, so the count must be strictly
            // greater: an index of 1 needs at least two sub-meshes.
            EXPECT_GT(assets->HeadMesh->SubMeshCount(), assets->EyeMaterialID) << "the eyes have a sub-mesh";
            EXPECT_TRUE(assets->EyeAnimation()) << "the eyes come with the character";
            EXPECT_TRUE(assets->Breath && assets->ScrollbarPose && assets->ScrollbarHeadPose &&
                        assets->EventScreenPose && assets->NameEventScreenIdle);

            const auto idles = Synchronously<CharacterIdlesBundle>([&](auto keep) {
                // The idles' bundle name is built from the loaded assets' object name, so the
                // assets have to be loaded first.
                factories->CharacterIdlesBundle().RequestItemInstance(assets->Owner().Name() + "_idles", keep, false);
            });
            ASSERT_TRUE(idles);
            EXPECT_TRUE(idles->StartClip);
            EXPECT_FALSE(idles->Idles.empty());

            // The names that the table gave must be those that the factories' own rule gives for what it made.
            AssetBundleBuildLists::BuildListEntry made;
            // Collects the loaded bundles as if they were about to be built, so that ToMapping can
            // derive their names independently of the shipped table.
            made.SetCharacterId(id);
            made.CharacterAssets = assets;
            made.CharacterIdles = idles;
            // The upper bound is included because index 0 is the character's own look and themes
            // count from 1: two themes give outfits 0, 1 and 2.
            for (int outfit = 0; outfit <= Outfits::GetThemeCount(id); ++outfit) {
                SCOPED_TRACE(outfit);
                const std::vector<std::string> names = factories->GetReferencedAssetBundleNames(id, outfit, false);
                // An outfit's bundle is the lower-case model name with its index, so a model
                // "Tricky" with outfit 1 must list "tricky_1".
                EXPECT_NE(std::ranges::find(names, Text::ToLower(model) + "_" + std::to_string(outfit)), names.end());
                const auto look = Synchronously<CharacterCustomizationBundle>([&](auto keep) {
                    CharacterCustomizationAssetsFactory::GetAssetTemplate(model, outfit, false, keep);
                });
                ASSERT_TRUE(look);
                const std::string& textureName = look->Outfit().MainMaterialInfo.TextureName;
                EXPECT_NE(std::ranges::find(names, textureName), names.end()) << "its mapping lists its texture";
                const auto texture = Synchronously<Texture>(
                    [&](auto keep) { factories->TextureFactory().RequestItemInstance(textureName, keep, false); });
                EXPECT_TRUE(texture) << textureName;
                EXPECT_EQ(outfit > 0, bool(look->Outfit().MainMesh)) << "an outfit brings its own body";

                // Outfit 0 has no body mesh and falls back to the character's. The head is the
                // character's own for every outfit, so outfits must differ in the body to pass.
                const Ref<Mesh> body = look->Outfit().MainMesh ? look->Outfit().MainMesh : assets->MainMesh;
                tiles.push_back(photographer.Shoot(game.scene, body, assets->HeadMesh));
                const std::string who = model + " " + std::to_string(outfit);
                // emplace leaves an existing entry alone, so on a repeat same points at the
                // earlier look and the message can name both.
                const auto [same, fresh] = lookOf.emplace(PixelsOf(tiles.back()), who);
                EXPECT_TRUE(fresh) << who << " looks like " << same->second;
                // Kept alive until the mapping below has read its names, whereas the texture was
                // only loaded to prove that it can be.
                made.CharacterCustomizationAssets.push_back(look);
                if (texture) {
                    Destroy(texture);
                }
            }
            const Factories::AssetBundleMapping mapping = made.ToMapping();
            // Default names first, then each outfit's in index order. The comparison below is
            // between vectors, so the table must match in order as well as in content.
            std::vector<std::string> names = mapping.DefaultAssetBundleNames;
            for (const StringArray& outfit : mapping.OutfitAssetBundleNames) {
                names.insert(names.end(), outfit.Strings.begin(), outfit.Strings.end());
            }
            EXPECT_EQ(factories->GetReferencedAssetBundleNames(id), names);
            for (const Ref<CharacterCustomizationBundle>& look : made.CharacterCustomizationAssets) {
                Destroy(look->Owner());
            }
            Destroy(assets->Owner());
            Destroy(idles->Owner());
            game.scene.Step();
        }
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(game.console.Texts(ConsoleKind::Error).empty()) << game.console.Texts(ConsoleKind::Error).front();
        WriteSheet("CHARACTERS_PICTURE", tiles);
    });
}

// An outfit's breath, start clip and idles come from the first entry for its index; without one there are none.
TEST(CharacterBundleRecords, TakeAnOutfitsClipsFromItsFirstEntry) {
    InFreshProcess([] {
        TestScene scene;
        const auto clip = [] { return Asset::Create<MotionClip>(1.0f, ClipWrap::Loop); };
        const Ref<MotionClip> first = clip();
        const Ref<MotionClip> second = clip();
        const Ref<MotionClip> idle = clip();

        const Ref<CharacterAssetsBundle> assets = scene.Add<CharacterAssetsBundle>();
        // Outfit 1 appears twice, so taking the last entry instead of the first would return the
        // wrong clip.
        assets->_outfitBreathAnimations = {{"a", 1, first}, {"b", 1, second}, {"c", 2, nullptr}};
        const Ref<CharacterIdlesBundle> idles = scene.Add<CharacterIdlesBundle>();
        // The second entry for outfit 1 has no idles, so a lookup that preferred it would give an
        // empty list.
        idles->_outfitIdles = {{"a", 1, first, {idle}}, {"b", 1, second, {}}};

        EXPECT_EQ(assets->GetOutfitBreatheOrNull(1), first);
        EXPECT_EQ(idles->GetOutfitStartClip(1), first);
        EXPECT_EQ(idles->GetOutfitIdles(1), std::vector{idle});
        // Neither index has an entry: the lookups must answer with null or an empty list, not with
        // a neighbour's clips.
        for (const int outfit : {0, 3}) {
            EXPECT_FALSE(assets->GetOutfitBreatheOrNull(outfit)) << outfit;
            EXPECT_FALSE(idles->GetOutfitStartClip(outfit)) << outfit;
            EXPECT_TRUE(idles->GetOutfitIdles(outfit).empty()) << outfit;
        }
    });
}

// Makes an object with the given name and returns the component added to it. Bundle names are
// derived from the owner's name, so the name is what matters here.
template <class T>
Ref<T> Holding(std::string objectName) {
    return Scene::Create(std::move(objectName)).Add<T>();
}

// A build list names each bundle in lower case, after what it holds, and leaves out empty names and repeats.
TEST(AssetBundleBuildLists, NamesTheBundlesAfterWhatTheyHold) {
    InFreshProcess([] {
        TestScene scene;
        AssetBundleBuildLists::BuildListEntry entry;
        entry.SetCharacterId(CharacterId::tricky);
        entry.CharacterAssets = Holding<CharacterAssetsBundle>("Tricky");
        entry.CharacterIdles = Holding<CharacterIdlesBundle>("tricky_IDLES");
        const auto own = Holding<CharacterCustomizationBundle>("tricky_0");
        own->_outfit.MainMaterialInfo.TextureName = "Tricky_Tex";
        // Repeats have to be found after lowering the case: "tricky_tex" equals the main texture's
        // "Tricky_Tex" and is dropped, as is the empty name, while "Cap" stays as "cap".
        own->_outfit.ExtraMaterialInfo = {{"tricky_tex", {}}, {"", {}}, {"Cap", {}}};
        entry.CharacterCustomizationAssets = {own, nullptr};

        const Factories::AssetBundleMapping mapping = entry.ToMapping();
        using Names = std::vector<std::string>;
        EXPECT_EQ(mapping.characterId(), CharacterId::tricky);
        EXPECT_EQ(mapping.DefaultAssetBundleNames, (Names{"tricky", "tricky_idles"}));
        ASSERT_EQ(mapping.OutfitAssetBundleNames.size(), 2u) << "an empty place keeps the outfits' indexes";
        EXPECT_EQ(mapping.OutfitAssetBundleNames[0].Strings, (Names{"tricky_0", "tricky_tex", "cap"}));
        EXPECT_TRUE(mapping.OutfitAssetBundleNames[1].Strings.empty());
    });
}

/// The ability that a board's own set must give, by the text that the board screen describes it with.
std::vector<BoardAbility> AbilitiesDescribedBy(const std::string& description) {
    using enum BoardAbility;
    // A board with no description must have no ability. The speed text fits two abilities, so
    // either one is accepted.
    const std::map<std::string, std::vector<BoardAbility>> abilities{
        {"", {None}},
        {"HOVERBOARD_ABILITY_SUPER_JUMP_DESCRIPTION", {Jumper}},
        {"HOVERBOARD_ABILITY_STAY_LOW_DESCRIPTION", {Lowrider}},
        {"HOVERBOARD_ABILITY_SPEED_UP_DESCRIPTION", {Speed, HighSpeed}},
        {"HOVERBOARD_ABILITY_ZAP_SIDEWAYS_DESCRIPTION", {Teleport}},
        {"HOVERBOARD_ABILITY_SMOOTH_DRIFT_DESCRIPTION", {Glider}},
    };
    // at() throws for a text that is not in the table, so a board with a new description fails the
    // test until its abilities are added above.
    return abilities.at(description);
}

// Every board has a template whose sets give the abilities that the catalogue and the themes promise, in the themes'
// order, and a model of its own. Set BOARDS_PICTURE to a file name to see them all.
TEST(BoardTemplates, EveryBoardLoadsWithTheAbilitiesOfItsSetsAndLooksItsOwn) {
    InFreshProcess([] {
        ShippedGame game;
        Photographer photographer(BOARD_SHOT);
        const Ref<HoverboardModelPreviewFactory> previews = Instantiate(
            Resources::Load<HoverboardModelPreviewFactory>("Prefabs/Managers/HoverboardModelPreviewFactory"));
        std::map<std::string, std::string> lookOf;
        std::vector<Image> tiles;
        for (const BoardId id : Boards::boardOrder()) {
            const Boards::Board& board = Boards::boardData().at(id);
            SCOPED_TRACE(EnumName(id));
            const Ref<HoverboardBundle> bundle =
                HoverboardModelFactory::Instance()->RequestHoverboardInstance(EnumName(id));
            ASSERT_TRUE(bundle);
            EXPECT_EQ(bundle->boardId(), id);
            ASSERT_TRUE(bundle->GetTemplate());
            EXPECT_EQ(bundle->GetTemplate()->Name(), board.boardModelName);

            const auto& sets = bundle->CustomSets();
            const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(id);
            // Set 0 is the board itself and each theme adds one, so two themes require three sets;
            // a board without themes gives a null list and needs exactly one.
            ASSERT_EQ(sets.size(), 1 + (themes ? themes->size() : 0));
            EXPECT_THAT(AbilitiesDescribedBy(board.description), testing::Contains(sets[0].ability));
            // The conditional yields a temporary list, copied or empty, which the loop keeps alive
            // until it ends.
            for (const HoverboardThemes::HoverboardTheme& theme : themes ? *themes : HoverboardThemes::ThemeList()) {
                // A theme's place is its uiOrder shifted by one past the board's own set: uiOrder
                // 0 is sets[1]. An order beyond the list throws instead of reading past its end.
                const auto& set = sets.at(static_cast<std::size_t>(theme.uiOrder) + 1);
                EXPECT_EQ(set.ability, theme.power) << "theme " << static_cast<int>(theme.uiOrder);
                EXPECT_TRUE(set.modelTemplate) << "a theme shows what it adds";
            }

            const Ref<SceneObject> preview = previews->GetHoverboardModelPreview(board.boardModelName, id);
            EXPECT_TRUE(preview) << "the menus have a set-up for every model";
            // Destroyed before the photograph, as it is not meant to share the picture with the
            // template's copy.
            Destroy(preview);

            // Shoot destroys what it is given, so it gets a copy and the bundle's template stays
            // intact. Boards keep their own materials, so unlike characters they may differ by
            // colour alone.
            tiles.push_back(photographer.Shoot(game.scene, Instantiate(bundle->GetTemplate())));
            const auto [same, fresh] = lookOf.emplace(PixelsOf(tiles.back()), EnumName(id));
            EXPECT_TRUE(fresh) << EnumName(id) << " looks like " << same->second;
            Destroy(bundle->Owner());
        }
        EXPECT_TRUE(game.console.Texts(ConsoleKind::Error).empty());
        WriteSheet("BOARDS_PICTURE", tiles);
    });
}

}  // namespace
}  // namespace zemlin
