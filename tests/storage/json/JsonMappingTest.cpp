/*
 * Tests how described types turn into JSON and back, and what is built on that: fields in files of
 * their own, local storage and settings sections. Each type lists its fields in Describe, where
 * marks choose names, limits and forms. A JsonContext carries options, custom serializers and the
 * objects known by key. References between objects may stay open until a batch ends, and the hooks
 * run after they are filled in.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Enum.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "storage/json/JsonErrors.h"
#include "storage/json/JsonFileSerializer.h"
#include "storage/json/LocalStorage.h"
#include "storage/settings/CachingRootFileJsonSettingsParser.h"
#include "storage/settings/SettingsEngine.h"
#include "storage/settings/StaticSettings.h"
#include "support/CapturedConsole.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

ENGINE_ENUM(Lane, Left, Middle, Right);

struct Trip {
    // Fields are written in this order. _hidden has no mark and is neither written nor read, while
    // SerializeField brings in _shown.
    static void Describe(TypeBuilder<Trip>& type) {
        type.Field("coins", &Trip::coins, SerializedAsAttribute{"c"})
            .Field("tags", &Trip::tags, SerializedSizeLimitAttribute{3})
            .Field("lane", &Trip::lane, EnumAsStringAttribute())
            .Field("byLane", &Trip::byLane)
            .Field("when", &Trip::when)
            .Field("best", &Trip::best)
            .Field("_hidden", &Trip::_hidden)
            .Field("_shown", &Trip::_shown, SerializeField());
    }

    int coins = 5;
    std::vector<std::string> tags;
    Lane lane = Lane::Right;
    OrderedMap<Lane, Lane> byLane;
    DateTime when = DateTime::UnixEpoch();
    std::optional<float> best;
    bool _hidden = false;
    bool _shown = false;
};

Shared<JsonContext> Compact() {
    auto context = MakeShared<JsonContext>();
    context->RemoveWhitespace = true;
    return context;
}

TEST(JsonMapping, WritesFieldsAsTheirMarksSay) {
    CapturedConsole console;
    // The limit counts characters, not bytes: hé has two characters in three bytes and stays
    // whole, while héllo is cut to hél, so one message is logged. In byLane the key is a name but
    // the value is the number 1, as the enum mark stands on lane alone.
    const Trip run{.tags = {"hé", "héllo"}, .byLane = {{Lane::Left, Lane::Middle}}};
    EXPECT_EQ(
        JsonApi::Serialize(run, Compact()),
        R"({"c":5,"tags":["h\u00e9","h\u00e9l"],"lane":"Right","byLane":{"Left":1},"when":"1970-01-01T00:00:00Z",)"
        R"("best":null,"_shown":false})");
    EXPECT_EQ(console.CountOf("Truncating field value due to limit (3)"), 1);
    EXPECT_THROW(JsonApi::Serialize(std::uint64_t{1}), JsonSerializationException);
}

TEST(JsonMapping, ReadsLeniently) {
    // Text serves as a number or as a list split at commas, enum names ignore case, and map keys
    // may be numbers: 2 is Right and 0 is Left.
    const auto run = JsonApi::Deserialize<Trip>(R"({"c":"12", "tags":"a, b,c", "lane":"middle", "byLane":{"2":0},
        "when":"2020-05-01T10:00:00.25Z", "best":2, "_hidden":true, "_shown":true})");
    EXPECT_EQ(run.coins, 12);
    EXPECT_THAT(run.tags, ElementsAre("a", "b", "c"));
    EXPECT_EQ(run.lane, Lane::Middle);
    EXPECT_EQ(run.byLane.at(Lane::Right), Lane::Left);
    EXPECT_EQ(run.when.ToUtc().ToString("HH:mm:ss.ff"), "10:00:00.25");
    EXPECT_EQ(run.best, 2);
    EXPECT_TRUE(run._shown && !run._hidden);

    // null keeps the default 5, while an object where a number belongs gives 0.
    EXPECT_EQ(JsonApi::Deserialize<Trip>(R"({"c":null})").coins, 5);
    EXPECT_EQ(JsonApi::Deserialize<Trip>(R"({"c":{}})").coins, 0);
    // A text that is no date gives the smallest one, but a number in its place is an error, as the
    // list below shows.
    EXPECT_EQ(JsonApi::Deserialize<Trip>(R"({"when":"yesterday"})").when, DateTime::Min());
    EXPECT_FALSE(JsonApi::Deserialize<Shared<Trip>>("{"));
    for (const char* text : {R"({"c":"x"})", R"({"_shown":1})", R"({"byLane":[]})", R"({"when":1})", "7"}) {
        EXPECT_THROW(JsonApi::Deserialize<Trip>(text), FormatError) << text;
    }
}

struct Vehicle {
    static void Describe(TypeBuilder<Vehicle>& type) { type.Abstract(); }
    virtual ~Vehicle() = default;
    virtual int Wheels() const = 0;
};

TEST(JsonMapping, MakesNoObjectOfAnAbstractClass) {
    EXPECT_FALSE(JsonApi::ReflectionDeserializeDom(TypeOf<Vehicle>(), ValueMap()));
    EXPECT_FALSE(JsonApi::Deserialize<Shared<Vehicle>>("{}"));
}

struct Station : IAfterDeserializeHook {
    static void Describe(TypeBuilder<Station>& type) {
        type.Field("name", &Station::name, JsonKeyAttribute())
            .Field("next", &Station::next, JsonSerializeKeyOnlyAttribute())
            .Field("depot", &Station::depot);
    }
    // Records how many stations next holds at the time of the call; -1 would mean that the hook
    // has not run.
    void AfterDeserialize() override { nextWhenNotified = static_cast<int>(next.size()); }

    std::string name;
    std::vector<Shared<Station>> next;
    Shared<Station> depot;
    int nextWhenNotified = -1;
};

using Line = std::vector<Shared<Station>>;

TEST(JsonMapping, ResolvesKeysAtTheEndOfTheBatchAndThenNotifies) {
    // A refers to B, which comes later in the text, so the reference can be filled in only after B
    // is read. The hook waits for that, hence the 1 below.
    const char* text = R"([{"name":"A","next":["B"],"depot":null},{"name":"B","next":[],"depot":null}])";
    const auto line = JsonApi::Deserialize<Line>(text);
    EXPECT_THAT(line[0]->next, ElementsAre(line[1]));
    EXPECT_EQ(line[0]->nextWhenNotified, 1);
    EXPECT_EQ(JsonApi::Serialize(line, Compact()), text);

    // B would appear as a key only, without being part of the output itself. A station that occurs
    // twice in one output is refused as well.
    EXPECT_THROW(JsonApi::Serialize(line[0]), JsonReferenceException);
    EXPECT_THROW(JsonApi::Serialize(Line{line[1], line[1]}), JsonReferenceException);
    const auto blind = Compact();
    blind->TolerateBlindReferencesOnSerialize = true;
    EXPECT_EQ(blind->Serialize(line[0])["next"], ValueList{"B"});
}

TEST(JsonMapping, ResolvesReferencesAcrossSources) {
    const auto context = MakeShared<JsonContext>();
    // Opens a batch that spans several calls, so missing stations are no error yet. C is put into
    // the store by hand and resolved, which leaves B unknown until its own data arrives.
    context->BeginDeserialize();
    const auto first = JsonApi::Deserialize<Shared<Station>>(R"({"name":"A","next":"B, C"})", context);
    context->ObjectStore.Set("C", MakeShared<Station>());
    context->ResolveKnownReferences();
    EXPECT_THAT(context->CollectUnknownReferences().at(&TypeOf<Station>()), ElementsAre("B"));
    EXPECT_THROW(context->BeginSerialize(), JsonSerializationException);

    const auto second = context->Deserialize<Shared<Station>>(ValueMap{{"name", "B"}});
    context->EndDeserialize();
    EXPECT_THAT(first->next, ElementsAre(second, context->ObjectStore.Get<Station>("C")));
    EXPECT_THROW(context->EndDeserialize(), JsonSerializationException);
}

TEST(JsonMapping, RefusesAGraphThatIsTooDeep) {
    auto station = MakeShared<Station>();
    for (int depth = 0; depth < JsonContext::MaximumNestingDepth; ++depth) {
        const auto outer = MakeShared<Station>();
        outer->name = std::to_string(depth);
        // exchange makes outer the current station and returns the one before, which becomes its
        // depot. The chain ends up one station longer than the limit, and distinct names rule out
        // a repeated key as the reason for the refusal.
        outer->depot = std::exchange(station, outer);
    }
    EXPECT_THROW(JsonApi::Serialize(station), JsonSerializationException);
}

struct CoinsOnly : JsonCustomSerializer {
    JsonDict Serialize(TypedPointer run, const Shared<JsonContext>&) override {
        return JsonDict(ValueMap{{"n", run.As<Trip>()->coins}});
    }
    Boxed Deserialize(std::optional<JsonDict> json, const Shared<JsonContext>&) override {
        return {TypeOf<Trip>(), new Trip{.coins = json->GetInt("n")}};
    }
};

TEST(JsonMapping, LetsACustomSerializerTakeOverAType) {
    const auto context = Compact();
    // Registered for Trip, it also serves the elements of a list.
    context->CustomSerializers.AddSerializer(TypeOf<Trip>(), MakeShared<CoinsOnly>());
    EXPECT_EQ(JsonApi::Serialize(std::vector<Trip>(1), context), R"([{"n":5}])");
    EXPECT_EQ(JsonApi::Deserialize<std::vector<Trip>>(R"([{"n":9}])", context).at(0).coins, 9);
}

struct Profile {
    static void Describe(TypeBuilder<Profile>& type) {
        type.Field("last", &Profile::last, SerializeFileAttribute{"Last"})
            .Field("best", &Profile::best, SerializeFileAttribute{"Best"});
    }
    Trip last;
    Shared<Trip> best;
};

TEST(JsonFiles, KeepMarkedFieldsInFilesOfTheirOwn) {
    OrderedMap<std::string, std::string> files;
    const JsonFileSerializer serializer(
        Unowned(
            [&](const std::string& name) { return files.contains(name) ? std::optional(files[name]) : std::nullopt; }),
        Unowned([&](const std::string& name, const std::string& text) { files[name] = text; }));
    serializer.SerializeToMultipleFiles(TypedPointer::To(Profile{.last = {.coins = 8}}), "Root");
    // Both fields have files of their own, so nothing is left for Root. Best is written even
    // though its pointer is null.
    EXPECT_THAT(files, ElementsAre(testing::Pair("Root", "{\n}"), testing::Key("Last"), testing::Key("Best")));

    files.erase("Best");
    const Boxed profile = serializer.DeserializeFromMultipleFiles(TypeOf<Profile>(), "Root");
    EXPECT_EQ(profile.As<Profile>()->last.coins, 8);
    // The missing file gives a Trip with its defaults, not a null pointer.
    EXPECT_EQ(profile.As<Profile>()->best->coins, 5);
}

TEST(JsonFiles, LocalStorageSavesLoadsAndReportsDamage) {
    const ScratchFolder folder;
    // Given with a backslash, the path still names the file that is written below with a slash.
    LocalStorage<Trip> storage(nullptr, folder.Path() + "\\run.json");
    EXPECT_FALSE(storage.Read());
    EXPECT_THROW(storage.Write(), InvalidOperationError);

    LocalStorage<Trip>(MakeShared<Trip>(Trip{.coins = 77}), folder / "run.json").Write();
    EXPECT_TRUE(Files::ReadText(folder / "run.json").starts_with("\xEF\xBB\xBF{"));
    EXPECT_TRUE(storage.Read());
    EXPECT_EQ(storage.Object()->coins, 77);

    Files::WriteText(folder / "run.json", "{");
    // A missing file makes Read return false, but a damaged one throws.
    EXPECT_THROW(storage.Read(), FormatError);
    EXPECT_TRUE(storage.Clear());
    EXPECT_FALSE(Files::Exists(folder / "run.json"));
}

TEST(StaticSettings, EachSectionComesFromItsOwnPlace) {
    const auto getFile = [](const std::string& name) -> std::optional<std::string> {
        if (name == "QuexSettings") {
            return R"({"Runtime":{"IsFinalBuild":true}, "Log":{"MemoryBudget":9}})";
        }
        return name == "LogSettings" ? std::optional(R"({"Categories":{"Json":{"logLevel":2}}})") : std::nullopt;
    };
    // Log has a file of its own, so its section in the root file is ignored as a whole:
    // MemoryBudget keeps 0.1 instead of taking 9. Runtime has no such file and comes from the
    // root.
    CachingRootFileJsonSettingsParser parser(getFile, TypeOf<StaticSettings>(), "QuexSettings");
    EXPECT_TRUE(parser.ReflectionReadSettings(TypeOf<RuntimeSettings>()).As<RuntimeSettings>()->IsFinalBuild);
    const LogSettings* log = parser.ReflectionReadSettings(TypeOf<LogSettings>()).As<LogSettings>();
    EXPECT_EQ(log->GetLogLevel("Json"), 2);
    EXPECT_EQ(log->MemoryBudget, 0.1f);
}

TEST(StaticSettings, AReloadInAFinalBuildKeepsTheDebugSections) {
    const auto log = StaticSettings::Log();
    const auto monitor = StaticSettings::BuildSizeMonitor();
    SettingsEngine::Load();
    EXPECT_EQ(StaticSettings::Log(), log);

    // The flag is set on the loaded settings before Reload, which then replaces Log but leaves
    // BuildSizeMonitor as it is. Load, by contrast, kept the Log settings that were already there.
    StaticSettings::Runtime()->IsFinalBuild = true;
    SettingsEngine::Reload();
    EXPECT_NE(StaticSettings::Log(), log);
    EXPECT_EQ(StaticSettings::BuildSizeMonitor(), monitor);
}

}  // namespace
}  // namespace zemlin
