/*
 * Bakes small made-up content folders and checks the mistakes reported, the number of jobs run and
 * the files that come out. Two components, a recipe and a field check are registered here, so that
 * the tests depend on no real game content. The fixture gives each test a scratch folder with two
 * sheets; a test writes more sources, bakes, changes one input and bakes again. Most expectations
 * are about that second bake, which must redo what the change touches, leave the rest alone and
 * still find each mistake. The job counts therefore depend on the fixture's own sources too.
 */
#include <atomic>
#include <map>

#include <gmock/gmock.h>

#include "bake/Bakery.h"
#include "bake/Extension.h"
#include "bake/core/Inputs.h"
#include "bake/sources/PlainSources.h"
#include "engine/assets/BakedFile.h"
#include "engine/assets/BoundHandler.h"
#include "engine/assets/ContentMarks.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypesFile.h"
#include "engine/math/Color.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"
#include "support/ScratchFolder.h"

namespace bake {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

ENGINE_ENUM(SignShape, Round, Square);

// An empty mark: it carries no data, and its name is what ties it to the check registered as
// "EvenOnly" further down.
struct EvenOnly {};

// Offers one field for each kind of value the baker has to check: a narrow number, an enum, a
// colour, references, names offered by a recipe, and handlers. The marks name sibling fields by
// their text, so renaming "sheet" or "next" means changing NameOf and HandlerOf as well.
struct Sign : Component {
    static void Describe(TypeBuilder<Sign>& type) {
        type.Base<Component>()
            .Field("count", &Sign::count, EvenOnly())
            .Field("shape", &Sign::shape)
            .Field("color", &Sign::color)
            .Field("next", &Sign::next)
            .Field("sheet", &Sign::sheet)
            .Field("words", &Sign::words, NameOf{"word", "sheet"})
            .Field("message", &Sign::message, HandlerOf{"next"})
            .Field("onRead", &Sign::onRead)
            .Handler("Flip", [](Sign&, int) {});
    }

    std::uint8_t count = 0;
    SignShape shape = SignShape::Round;
    Color color;
    Ref<Sign> next;
    Ref<TextAsset> sheet;
    std::vector<std::string> words;
    std::string message;
    BoundHandler onRead;
};

ENGINE_REGISTER(Sign);

/// Plays its songs in turn, and so needs one at least.
struct Playlist : Component {
    static void Describe(TypeBuilder<Playlist>& type) {
        type.Base<Component>().Field("songs", &Playlist::songs, NotEmpty());
    }

    std::vector<std::string> songs;
};

ENGINE_REGISTER(Playlist);

namespace {

// Atomic because the fixture bakes with four threads, and recipes may run on more than one of
// them.
std::atomic<int> sheetsMade = 0;

// Does two things with the file's text: it offers it as a "word", which is what NameOf{"word",
// "sheet"} looks up, and it returns it as the asset's content. With '_go.txt' the sheet reads "go"
// and the word 'go' becomes known.
Value MakeSheet(Job& job, const Value& table) {
    ++sheetsMade;
    const std::string word = job.ReadText(table["file"].AsText());
    job.Offer("word", word);
    return TextAssetOf(ToBytes(word));
}

// The thrown text carries no place; the baker puts the object and field in front, as in "Post/Top:
// Sign.count: It is odd."
void CheckEven(Job&, const MarkedField& field) {
    if (static_cast<int>(field.value.AsDouble()) % 2 != 0) {
        throw FormatError("It is odd.");
    }
}

// The recipe's name is how the Lua sources call it, as native.test_sheet.
const Extension SHEET(Recipe{"test_sheet", &MakeSheet});
const Extension EVEN_ONLY(FieldCheck{"EvenOnly", &CheckEven});

class Baking : public testing::Test {
protected:
    // The types file comes first, because bakes check sources against it. The two .txt files give
    // no resources of their own and are read only through the recipe, so this content counts as
    // two jobs, Sheets/Stop and Sheets/Go.
    Baking() {
        WriteTypesFile(options.types);
        Resources::SetSearchFolders({options.output});
        Write("_stop.txt", "stop");
        Write("_go.txt", "go");
        Write("Sheets/Stop.lua", "return native.test_sheet { file = '_stop.txt' }");
        Write("Sheets/Go.lua", "return native.test_sheet { file = '_go.txt' }");
    }

    // Writes below options.content as it is at the time of the call, so a test that moves that
    // path also moves where later sources go.
    void Write(const std::string& path, std::string_view text) const {
        const std::string file = Paths::Combine(options.content, path);
        Files::CreateFolder(Paths::Parent(file));
        Files::WriteText(file, text);
    }

    /// The number of sources whose jobs ran.
    int BakeSoundly() const {
        const BakeResult result = Bake(options);
        EXPECT_THAT(result.mistakes, IsEmpty());
        return result.baked;
    }

    std::map<std::string, Bytes> Output() const {
        std::map<std::string, Bytes> files;
        for (const std::string& path : FilesBelow(options.output)) {
            files[path] = Files::Read(Paths::Combine(options.output, path));
        }
        return files;
    }

    // Destroys the asset once its text is parsed, so that reading the same path after another bake
    // does not meet the instance loaded here.
    Value ReadJsonResource(const std::string& path) const {
        const auto asset = Resources::Load<TextAsset>(path);
        const Value json = ParseJson(asset->Text());
        DestroyNow(asset);
        return json;
    }

    // Must be declared before options, whose paths are built from it.
    ScratchFolder folder;
    BakeOptions options{.content = folder / "content",
                        .output = folder / "out",
                        .types = folder / "types",
                        .cache = folder / "cache",
                        .bakerVersion = "1",
                        .threads = 4};
};

// Each body is put into an object 'Top' within Post, which is why most messages start with
// "Post/Top". ElementsAre with one matcher also demands that a fault is reported just once, with
// no further mistakes following from it.
TEST_F(Baking, NamesTheFileAndTheObjectOfEachMistake) {
    // clang-format off
    const struct { const char* body; const char* message; } cases[] = {
        {"Sing {}",                                "There is no type Sing.\n    from Post.lua:1"},
        {"Sign { cuont = 2 }",                     "Post/Top: Sign: Sign has no field 'cuont'"},
        {"Sign { 2 }",                             "Post/Top: Sign: Every entry of a Sign needs a name."},
        {"Sign { count = 256 }",                   "Post/Top: Sign.count: 256 does not fit"},
        {"Sign { count = 'two' }",                 "Post/Top: Sign.count: "},
        {"Sign { count = 3 }",                     "Post/Top: Sign.count: It is odd."},
        {"Sign { shape = 'Oval' }",                "Post/Top: Sign.shape: SignShape has no value 'Oval'."},
        {"Sign { color = '#12' }",                 "Post/Top: Sign.color: '#12' is no colour."},
        {"Sign { next = ref 'Nowhere' }",          "Post/Top: Sign.next: There is no object 'Nowhere'."},
        {"Sign { next = ref '..' }",               "Post/Top: Sign.next: Post is no Sign and has none."},
        {"Sign { next = ref 'A' }, object 'A', object 'A'", "'A' could be Post/Top/A or another"},
        {"Sign { next = object 'Stray' }",         "Post/Top: Sign.next: The object or component is not part"},
        {"Sign { next = 'Nothing' }",              "Post/Top: Sign.next: There is no resource 'Nothing'."},
        {"Sign { next = 'Sheets/Go' }",            "Post/Top: Sign.next: 'Sheets/Go' is no Sign"},
        {"Sign { next = 'Post#Foot' }",            "Post/Top: Sign.next: 'Post#Foot' is neither"},
        {"Sign { next = TextAsset {} }",           "Post/Top: Sign.next: A TextAsset is no Sign."},
        {"Sign { words = { 'go', 'halt' } }",      "Post/Top: Sign.words: There is no word 'halt'."},
        {"Sign { words = { 'go' }, sheet = 'Sheets/Stop' }", "There is no word 'go' in 'Sheets/Stop'."},
        {"Sign { message = 'Flop' }",              "Post/Top: Sign.message: Nothing on Post/Top has a handler 'Flop'."},
        {"Sign { onRead = call('.', 'Flop') }",    "Post/Top: Sign.onRead: Nothing on Post/Top has a handler 'Flop'."},
        {"Sign { onRead = call('.', 'Flip', 'x') }", "Post/Top: Sign.onRead: "},
        {"Sign { sheet = native.test_sheet { file = 'x' } }", "Post/Top: Sign.sheet: There is no file 'x'."},
        {"Component {}",                           "Component cannot be made by name."},
        {"att = { 0, 0, 0 }",                      "Top: An object has no property 'att'."},
        {"at = { 0, 0 / 0, 0 }",                   "Post/Top: Transform.position: This is not a number."},
        {"tag = 'Plyer'",                          "Post/Top: There is no tag 'Plyer'."},
        {"layer = 'Sky'",                          "Post/Top: There is no layer 'Sky'."},
        {"edit 'Foot' {}",                         "Top has no child 'Foot'."},
        {"use 'Post'",                             "Post.lua needs itself."},
        {"trak.train {}",                          "There is no 'trak', and no kit/trak.lua."},
        {"io.open 'x'",                            "There is no 'io'"},
        {"Sign {",                                 "Post.lua:1:"},
    };
    // clang-format on
    for (const auto& [body, message] : cases) {
        Write("Post.lua", std::string("return object { object 'Top' { ") + body + " } }");
        for (int attempt = 0; attempt < 2; ++attempt) {  // Reusing results must not hide it.
            EXPECT_THAT(Bake(options).mistakes, ElementsAre(AllOf(HasSubstr("content/Post.lua: "), HasSubstr(message))))
                << body;
        }
    }
    // The opposite case, with each checked field filled in correctly. 2.0 is accepted for an
    // integer field, the word 'go' comes from Sheets/Go, and 'Flip' is found on the object itself,
    // as no next is given.
    Write("Post.lua",
          "return object { Sign { words = { 'go' }, sheet = 'Sheets/Go', message = 'Flip', count = 2.0 } }");
    BakeSoundly();
}

TEST_F(Baking, ChecksTheNamesInClipsAndAnimators) {
    const auto clip = [](const std::string& body) {
        return "ClipPlayer { clips = { native.clip { frames = 1, " + body + " } } }";
    };
    // The keys are the same in each case, so only the target can be at fault. The sound targets
    // show that a path may reach into a field ('color.a') and that 'active' needs no component.
    const auto track = [&](const std::string& target) {
        return clip("tracks = { { " + target + ", keys = { { 0, { 0, 0, 0 } } } } }");
    };
    // The first state always leads to 'Open', so the second decides the outcome: named 'Open' it
    // is sound, named 'Opne' it leaves the exit without a target, and named 'Shut' it clashes with
    // the first.
    const auto animator = [](const std::string& second) {
        return "StateAnimator { states = { { name = 'Shut', exits = { { to = 'Open' } } }, { " + second + " } } }";
    };
    // clang-format off
    const struct { std::string body; const char* message; } cases[] = {
        {clip("events = { { 1, 'Flip' } }"),               nullptr},
        {clip("events = { { 1, 'Flop' } }"),               "ClipPlayer.clips[1].events[1].handler: No component has"},
        {track("component = 'Sign', field = 'color.a'"),   nullptr},
        {track("field = 'active'"),                        nullptr},
        {track("component = 'Sing', field = 'count'"),     "There is no type Sing."},
        {track("component = 'Sign', field = 'color.w'"),   "Color has no field 'w'."},
        {track("component = 'Sign', field = 'color'"),     "Sign.color is no number."},
        {animator("name = 'Open'"),                        nullptr},
        {animator("name = 'Opne'"),                        "StateAnimator.states: 'Shut' leads to 'Open'"},
        {animator("name = 'Shut'"),                        "Two are called 'Shut'."},
    };
    // clang-format on
    for (const auto& [body, message] : cases) {
        SCOPED_TRACE(body);
        Write("Post.lua", "return object { " + body + " }");
        // A null message marks a body that must bake without mistakes.
        if (message) {
            EXPECT_THAT(Bake(options).mistakes, ElementsAre(HasSubstr(message)));
        } else {
            BakeSoundly();
        }
    }

    Write("Post.lua", "return object { " + cases[0].body + " }");
    BakeSoundly();
    const Value types = BakedFile::Decode(Files::Read(options.types));
    // Here types is const, so the edit goes through a copy of the entry. It relies on that copy
    // sharing its map with types, which is encoded on the next line.
    Value(types["Sign"]).AsMap().Remove("handlers");
    Files::Write(options.types, BakedFile::Encode(types));
    // Post.lua did not change between the two bakes; only the type it names did. A bake that
    // trusted the earlier result would miss this.
    EXPECT_THAT(Bake(options).mistakes, ElementsAre(HasSubstr("'Flip'"))) << "The clip outlived its handler.";
}

TEST_F(Baking, RefusesBadFilesOfOtherKinds) {
    // clang-format off
    const struct { const char* path; const char* text; const char* message; } cases[] = {
        {"Texts.json",           "{\"a\": 1,\n}",            "line 2"},
        {"Texts.json",           "{\"a\": 1, \"a\": 2}",     "The key \"a\" is given twice."},
        {"Shader.glsl",          "#include \"_gone.glsl\"",  "There is no file '_gone.glsl'."},
        {"Picture.bmp",          "",                         "no such kind of file"},
        {"Sheets/Go.txt",        "",                         "'Sheets/Go' is also made by Sheets/Go.lua."},
        {"AssetBundles/A-b.lua", "return bundle(object {})", "must lie in AssetBundles/ and be named"},
    };
    // clang-format on
    for (const auto& [path, text, message] : cases) {
        Write(path, text);
        EXPECT_THAT(Bake(options).mistakes, ElementsAre(AllOf(HasSubstr(path), HasSubstr(message))));
        // Each bad file goes away again, or the next case would report two mistakes instead of
        // one.
        Files::Delete(Paths::Combine(options.content, path));
    }
}

// Sheets/Go.lua is unchanged throughout, so the last bake cannot go by its inputs alone: it has to
// notice that the resource may no longer hold what that source made.
TEST_F(Baking, RestoresAResourceThatASecondSourceOverwrote) {
    BakeSoundly();
    Write("Sheets/Go.txt", "impostor");
    EXPECT_THAT(Bake(options).mistakes, ElementsAre(HasSubstr("is also made by")));
    Files::Delete(options.content + "/Sheets/Go.txt");
    BakeSoundly();
    EXPECT_EQ(Resources::Load<TextAsset>("Sheets/Go")->Text(), "go");
}

TEST_F(Baking, RunsOnlyTheJobsWhoseInputsChanged) {
    // Without a cache, a job whose output is missing has to run again. With one it could be
    // recalled, and the count after Post.res is deleted would not be 1.
    options.cache.clear();
    Write("kit/signs.lua", "return { COUNT = 2 }");
    Write("Post.lua", "return object { Sign { count = signs.COUNT, sheet = 'Sheets/Go' } }");
    Write("Row.lua", "return object { use 'Post' }");
    Write("Index.lua", "return TextAsset { data = table.concat(native.list_files 'Sheets') }");
    // The five are Stop, Go, Post, Row and Index. The module kit/signs.lua and the two .txt files
    // are inputs, not sources with jobs of their own.
    EXPECT_EQ(BakeSoundly(), 5);
    EXPECT_EQ(BakeSoundly(), 0);

    Write("kit/signs.lua", "return { COUNT = 4 }");
    // Post reads the module and Row uses Post, so the change travels through both.
    EXPECT_EQ(BakeSoundly(), 2);
    EXPECT_EQ(Resources::Load<SceneObject>("Row")->GetInChildren<Sign>(Inactive::Include)->count, 4);
    Write("_go.txt", "run");
    // Only Sheets/Go runs. Post refers to that resource by name and does not take in its content,
    // so it stays as it is.
    EXPECT_EQ(BakeSoundly(), 1);
    Files::Delete(options.output + "/Post.res");
    // Post alone is made again; Row keeps its result, as what it takes from Post is the same as
    // before.
    EXPECT_EQ(BakeSoundly(), 1);
    Files::Delete(options.content + "/Sheets/Stop.lua");
    // The one job is Index, which lists the folder: a deleted file is a changed input for it. The
    // resource of the deleted source has to go as well.
    EXPECT_EQ(BakeSoundly(), 1);
    EXPECT_FALSE(Resources::Exists("Sheets/Stop"));

    const auto changeType = [&](const char* name) {
        const Value types = BakedFile::Decode(Files::Read(options.types));
        Value(types[name]).AsMap().Set("qualifiedName", "Changed");
        Files::Write(options.types, BakedFile::Encode(types));
    };
    changeType("Camera");
    // No source here uses a Camera, so its change costs nothing, whereas the change to Sign below
    // reruns Post and Row.
    EXPECT_EQ(BakeSoundly(), 0);
    changeType("Sign");
    EXPECT_EQ(BakeSoundly(), 2);
    options.bakerVersion = "2";
    // A new baker version makes all remaining results stale: Go, Post, Row and Index.
    EXPECT_EQ(BakeSoundly(), 4);

    Files::Delete(options.content + "/Sheets/Go.lua");
    // Post and Row each hold a reference to the sheet that is now gone, which makes two.
    EXPECT_EQ(Bake(options).mistakes.size(), 2u) << "Unchanged sources are still checked against the rest.";
}

TEST_F(Baking, GivesTheSameBytesFromScratchFromTheCacheAndFromADamagedCache) {
    // Picked to be unstable: plain Lua gives no fixed order for pairs, and math.random differs
    // unless it is seeded alike. The bytes can only match if the baker makes both repeatable.
    Write("Scatter.lua", R"(
        local root = object {}
        for name in pairs { a = 1, b = 2, c = 3, d = 4, e = 5, f = 6 } do
          root { object(name) { at = { math.random(), math.random(9), 0 } } }
        end
        return root)");
    BakeSoundly();
    const auto first = Output();

    // Content and output both get new paths, so a count of 0 shows that the results come from the
    // cache and that the cache does not depend on where the folders lie.
    Files::Move(options.content, folder / "checkout");
    options.content = folder / "checkout";
    options.output = folder / "recalled";
    EXPECT_EQ(BakeSoundly(), 0);
    EXPECT_EQ(Output(), first);

    // Damages one half of the cache at a time. Each round bakes into a new output folder, so all
    // three sources (Stop, Go and Scatter) have to run again; the bake also mends the cache for
    // the next round. One thread instead of four shows that the order of the jobs leaves no trace
    // in the bytes.
    for (const char* part : {"files", "jobs"}) {
        for (const std::string& path : FilesBelow(options.cache, part)) {
            Files::WriteText(Paths::Combine(options.cache, path), "damaged");
        }
        options.output = folder / part;
        options.threads = 1;
        EXPECT_EQ(BakeSoundly(), 3);
        EXPECT_EQ(Output(), first);
    }
}

TEST_F(Baking, MakesEqualRecipesOnceAndSharesTheirAsset) {
    for (const char* path : {"A.lua", "B.lua"}) {
        Write(path, "return object { Sign { sheet = native.test_sheet { file = '_go.txt' } } }");
    }
    BakeSoundly();
    // Four sources call the recipe, but with only two different tables: '_stop.txt' once, and
    // '_go.txt' in Sheets/Go, A and B.
    EXPECT_EQ(sheetsMade, 2);
    EXPECT_EQ(Resources::Load<Sign>("A")->sheet->Text(), "go");
    // The same asset, not merely equal text: both signs must point at one instance.
    EXPECT_EQ(Resources::Load<Sign>("A")->sheet, Resources::Load<Sign>("B")->sheet);
    EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 2u);

    Write("B.lua", "return object { Sign { count = 2, sheet = native.test_sheet { file = '_go.txt' } } }");
    // B runs again for its new count, while the sheet it asks for is already made, so the recipe
    // count stays at 2.
    EXPECT_EQ(BakeSoundly(), 1);
    EXPECT_EQ(sheetsMade, 2);
    Write("_go.txt", "run");
    // Sheets/Go, A and B all contain the recipe's call, so a change to its file reruns all three.
    EXPECT_EQ(BakeSoundly(), 3);
}

TEST_F(Baking, RaisesTheVersionOfJustTheBundlesThatChanged) {
    const std::string manifest = "AssetBundleManifests/android/ShippedAssetBundlesManifest";
    Write("Cast.lua", R"(return resources {
        ["AssetBundles/ann"] = bundle(native.test_sheet { file = "_go.txt" }),
        ["AssetBundles/bob"] = bundle { hat = object {}, coat = TextAsset {} },
    })");
    BakeSoundly();
    const Value before = ReadJsonResource(manifest);
    Write("_go.txt", "run");
    BakeSoundly();
    const Value after = ReadJsonResource(manifest);

    // Only ann is built from '_go.txt'. Its version must grow, not just differ, while bob keeps
    // his.
    EXPECT_GT(after["ann"].AsInt(), before["ann"].AsInt());
    EXPECT_EQ(after["bob"].AsInt(), before["bob"].AsInt());
    // The manifest exists even for a platform and kind without bundles, as an empty map.
    EXPECT_EQ(ReadJsonResource("AssetBundleManifests/ios/DownloadableAssetBundlesManifest"), ValueMap());
}

// Test content is found before the shipped content beside it, so its manifest lists both, its own bundles winning.
TEST_F(Baking, ListsTheBundlesBesideItInTheManifest) {
    const std::string manifest = "AssetBundleManifests/android/ShippedAssetBundlesManifest";
    Write("Cast.lua", R"(return resources {
        ["AssetBundles/ann"] = bundle(native.test_sheet { file = "_go.txt" }),
        ["AssetBundles/bob"] = bundle(native.test_sheet { file = "_go.txt" }),
    })");
    BakeSoundly();
    const Value shipped = ReadJsonResource(manifest);

    // std::exchange hands over the old path and sets the new one in one step: the shipped output
    // becomes the folder beside, and in the next line the shipped content becomes the library.
    options.beside = std::exchange(options.output, folder / "test-output");
    options.library = {std::exchange(options.content, folder / "tests")};
    Resources::SetSearchFolders({options.output});
    Write("Cast.lua", R"(return resources {
        ["AssetBundles/bob"] = bundle(native.test_sheet { file = "_stop.txt" }),
        ["AssetBundles/cid"] = bundle(native.test_sheet { file = "_stop.txt" }),
    })");
    Write("_stop.txt", "halt");
    BakeSoundly();
    const Value test = ReadJsonResource(manifest);
    // Three names from two bundles on each side, as bob is in both: ann keeps the shipped version,
    // and bob and cid come from the test content.
    EXPECT_EQ(test.AsMap().Count(), 3u);
    EXPECT_EQ(test["ann"], shipped["ann"]);
    EXPECT_TRUE(test["bob"].IsNumber() && test["cid"].IsNumber());
}

TEST_F(Baking, LetsTestContentLeanOnTheShippedContent) {
    Write("kit/signs.lua", "return { COUNT = 2 }");
    BakeSoundly();
    // Copied before the paths are exchanged, so shipped.output still names the first output folder
    // when it is needed at the end.
    const BakeOptions shipped = options;
    options.library = {std::exchange(options.content, folder / "tests")};
    options.output = folder / "test-output";
    Write("Post.lua", "return object { Sign { count = signs.COUNT, sheet = 'Sheets/Go' } }");
    // The module is found through the library, so signs.COUNT works. The one mistake is
    // 'Sheets/Go': a library lends its files but does not bake its resources.
    EXPECT_EQ(Bake(options).mistakes.size(), 1u);

    // Asks for that one library resource to be baked along, which puts a copy of it into the test
    // output.
    options.with = {"Sheets/Go"};
    BakeSoundly();
    EXPECT_THAT(FilesBelow(options.output), ElementsAre("Post.res", "Sheets/Go.res"));

    options.with.clear();
    // The sheet is now found in the shipped output, so the test output no longer needs its copy,
    // and the bake removes the one left by the step before.
    options.beside = shipped.output;
    BakeSoundly();
    EXPECT_THAT(FilesBelow(options.output), ElementsAre("Post.res"));
}

// A field that is left out never appears in the source, so the check cannot rest on the given
// values alone; it has to look at the fields the type marks as NotEmpty. One song is enough to
// pass.
TEST_F(Baking, RefusesAListThatMustNotBeEmptyWhetherLeftOutOrGivenEmpty) {
    const struct {
        const char* body;
        bool refused;
    } cases[] = {
        {"Playlist {}", true},
        {"Playlist { songs = {} }", true},
        {"Playlist { songs = { 'Intro' } }", false},
    };
    for (const auto& [body, refused] : cases) {
        Write("Post.lua", std::string("return object { ") + body + " }");
        const std::vector<std::string> mistakes = Bake(options).mistakes;
        if (refused) {
            EXPECT_THAT(mistakes, ElementsAre(HasSubstr("Playlist.songs needs at least one item."))) << body;
        } else {
            EXPECT_THAT(mistakes, IsEmpty()) << body;
        }
    }
}

}  // namespace

}  // namespace bake
