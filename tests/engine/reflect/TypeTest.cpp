/*
 * Checks how described types are listed, created, loaded, saved, copied and driven by name. The
 * structs at the top each add a shape, such as a second base, a shared polymorphic value, a
 * container or a read-only property, and their Describe functions tell the type system about them.
 * Most tests then work on a Train through a TypedPointer: FromValue fills it from a tree of
 * values, ToValue turns it back, and FullTrain supplies the tree that both directions are held to.
 * ByName stands in for whatever turns references into names and back.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/reflect/Conversion.h"
#include "engine/reflect/NumberBinding.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeDump.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/OrderedMap.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

ENGINE_FLAGS(Lamps, None = 0, Head = 1, Tail = 2);

struct Livery {
    static void Describe(TypeBuilder<Livery>& type) { type.Field("paint", &Livery::paint); }
    std::string paint;
};

struct Cargo {
    static void Describe(TypeBuilder<Cargo>& type) { type.Field("weight", &Cargo::weight); }
    virtual ~Cargo() = default;
    std::uint8_t weight = 0;
};

struct Crate : Cargo {
    static void Describe(TypeBuilder<Crate>& type) { type.Base<Cargo>().Field("inner", &Crate::inner); }
    Shared<Cargo> inner;
};

// Has no Describe of its own, yet Train can name it as something that it implements.
struct Coupling {
    virtual ~Coupling() = default;
    int strength = 5;
};

struct Vehicle : Object {
    // The odometer is marked as not stored: it is still listed and can be driven by number, but
    // loading refuses it and copying leaves it alone. SetSpeed is a lambda, which shows that a
    // handler need not be a member function.
    static void Describe(TypeBuilder<Vehicle>& type) {
        type.Mark(Livery{"red"})
            .Field("_speed", &Vehicle::speed)
            .Field("odometer", &Vehicle::odometer, NotStored())
            .StaticField("built", &built)
            .Handler("Stop", &Vehicle::Stop)
            .Handler("SetSpeed", [](Vehicle& vehicle, float value) { vehicle.speed = value; });
    }
    void Stop() { speed = 0; }

    static inline int built = 3;
    float speed = 1;
    int odometer = 0;
};

// The described base is not the first one, so that its members lie at an offset.
struct Train : Coupling, Vehicle {
    // The namespace becomes part of the name that Find expects, "Rail.Stock.Train". Since resizes
    // has a getter only, it can be read but not loaded.
    static void Describe(TypeBuilder<Train>& type) {
        type.Base<Vehicle>()
            .Implements<Coupling>()
            .Namespace("Rail.Stock")
            .Field("lamps", &Train::lamps, Livery{"brass"})
            .Field("next", &Train::next)
            .Field("load", &Train::load)
            .Field("stops", &Train::stops)
            .Field("doors", &Train::doors)
            .Field("platform", &Train::platform)
            .Property("size", &Train::Size, &Train::SetSize)
            .Property("resizes", [](const Train& train) { return train.resizes; })
            .Handler("Follow", &Train::Follow);
    }
    const Vec3& Size() const { return size; }
    // Counts the writes, so that a test can tell one write of a whole vector from one write for
    // each part.
    void SetSize(const Vec3& value) {
        size = value;
        ++resizes;
    }
    void Follow(Vehicle& vehicle) { next = {vehicle}; }

    Lamps lamps = Lamps::None;
    std::vector<Ref<Vehicle>> next;
    Shared<Cargo> load;
    OrderedMap<int, std::string> stops;
    std::vector<bool> doors;
    std::optional<int> platform;
    Vec3 size{1, 1, 1};
    int resizes = 0;
};

// Registered but without a description of its own, so it can be found by name and takes its
// members from Train.
struct Express : Train {};
// Neither described nor registered; the type system first meets it through an instance or its
// typeid.
struct NeverDescribed : Express {};

template <class T>
struct Span {
    // The template keyword is needed before these calls because the type of the builder depends on
    // T.
    static void Describe(TypeBuilder<Span>& type) {
        type.template TemplateArguments<T>().template Constructor<T, T>({"from", "to"}).Field("length", &Span::length);
    }
    Span(T from, T to) : length(to - from) {}
    T length;
};

ENGINE_REGISTER(Crate);
ENGINE_REGISTER(Express);

// Plays both sides of reference handling. Resolve and Spell turn a name into a vehicle and back,
// and Remap swaps the first vehicle for the second while a copy is made. Any name but "first"
// resolves to the second vehicle, so a null reference has to be handled before it gets here.
class ByName : public ReferenceHook, public ReferenceRemap {
public:
    Object* Resolve(const Type&, const Value& name) override { return name == "first" ? &first : &second; }
    Value Spell(const Object& object) override { return &object == &first ? "first" : "second"; }
    Object* Remap(Object& original) override { return &original == &first ? &second : &original; }

    Vehicle first;
    Vehicle second;
};

std::vector<std::string_view> NamesOf(std::span<const Member* const> members) {
    std::vector<std::string_view> names;
    for (const Member* member : members) {
        names.push_back(member->Name());
    }
    return names;
}

// Matches the saved form exactly: lamps are one text, map keys are text, and "$type" stands only
// where the object is not of the declared type, so the Crate has one and the plain Cargo inside it
// has none. The odometer and resizes are absent because they are not saved.
Value FullTrain() {
    return ValueMap{
        {"_speed", 2.5},
        {"lamps", "Head, Tail"},
        {"next", ValueList{"first", nullptr}},
        {"load", ValueMap{{"$type", "Crate"}, {"weight", 9}, {"inner", ValueMap{{"weight", 4}}}}},
        {"stops", ValueMap{{"7", "Harbour"}, {"-2", "Mill"}}},
        {"doors", ValueList{true, false}},
        {"platform", 4},
        {"size", ValueMap{{"x", 3.0}, {"y", 4.0}, {"z", 5.0}}},
    };
}

TEST(Type, DescribesMembersBaseFirst) {
    const Type& train = TypeOf<Train>();
    EXPECT_THAT(NamesOf(train.Members()), ElementsAre("_speed", "odometer", "lamps", "next", "load", "stops", "doors",
                                                      "platform", "size", "resizes"));
    // The leading underscore in the described name is what sets this member apart from the public
    // ones.
    EXPECT_FALSE(train.FindMember("_speed")->IsPublic());
    EXPECT_EQ(train.FindMember("next")->ValueType().UniqueName(), "List<Ref<Vehicle>>");
    EXPECT_EQ(train.FindMember("lamps")->Marks().Find<Livery>()->paint, "brass");
    EXPECT_EQ(train.FindMark<Livery>()->paint, "red");
    // Static fields are listed apart from the members and are read without an instance, hence the
    // empty pointer.
    EXPECT_EQ(train.StaticFields().front()->Get({}).Read(), 3);
    EXPECT_EQ(Type::Find("Rail.Stock.Train"), &train);
    // A type counts among its own derived types.
    EXPECT_THAT(TypeOf<Coupling>().DerivedTypes(), ElementsAre(&TypeOf<Coupling>(), Type::Find("Express"), &train));
}

TEST(Type, KnowsSubclassesThatDescribeNothing) {
    Object* express = Type::Find("Express")->CreateObject();
    EXPECT_EQ(typeid(*express), typeid(Express));
    EXPECT_EQ(Type::Of(*express).Base(), &TypeOf<Train>());
    // The new object comes with a hold that the caller has to give up.
    express->ReleaseHold();

    NeverDescribed stranger;
    // Starts from a pointer to the Vehicle part, which is not at the start of the object, and must
    // find the whole object. Reading strength through Coupling at the end shows that the address
    // was adjusted correctly.
    const TypedPointer dynamic = TypedPointer::To<Vehicle>(stranger).Dynamic();
    EXPECT_EQ(dynamic.GetType().Name(), "NeverDescribed");
    FromValue(dynamic, ValueMap{{"_speed", 8}, {"platform", 2}});
    EXPECT_EQ(stranger.speed, 8);
    EXPECT_EQ(stranger.platform, 2);
    EXPECT_EQ(dynamic.As<Coupling>()->strength, 5);
}

TEST(Type, ConstructsTemplateInstancesFromArguments) {
    const Type& type = TypeOf<Span<int>>();
    EXPECT_EQ(type.Name(), "Span<int>");
    EXPECT_EQ(type.TemplateName(), "Span");
    EXPECT_THAT(type.TemplateArguments(), ElementsAre(&TypeOf<int>()));
    // Only a constructor with two arguments was described, so creating without arguments is not
    // supported.
    EXPECT_THROW(type.Create(), NotSupportedError);
    const Boxed arguments[] = {{TypeOf<int>(), new int(3)}, {TypeOf<int>(), new int(10)}};
    // The length is 10 less 3.
    EXPECT_EQ(type.Create(type.Constructors().front(), arguments).As<Span<int>>()->length, 7);
}

TEST(Type, IsBuiltOnceWhenThreadsAskTogether) {
    std::array<const Type*, 8> found{};
    {
        // The inner block joins the threads when it ends, before the results are compared.
        std::vector<std::jthread> threads;
        // Each thread writes to a slot of its own, so the array needs no lock.
        for (const Type*& result : found) {
            threads.emplace_back(
                [&result] { result = Type::Find("Crate") ? &Type::Of(typeid(NeverDescribed)) : nullptr; });
        }
    }
    EXPECT_THAT(found, testing::Each(&Type::Of(typeid(NeverDescribed))));
}

TEST(NamedHandler, ConvertsItsArgument) {
    Train train;
    Express leader;
    // Looks the handler up on Train although SetSpeed and Stop are described on its base, so
    // handlers must be inherited.
    const auto send = [&](std::string_view name, TypedPointer argument) {
        TypeOf<Train>().FindHandler(name)->Call(TypedPointer::ToObject(train), argument);
    };
    // The int becomes the float that the handler takes.
    send("SetSpeed", TypedPointer::To(4));
    EXPECT_EQ(train.speed, 4);
    // Stop takes no argument, and the one sent along is ignored.
    send("Stop", TypedPointer::To(4));
    EXPECT_EQ(train.speed, 0);
    // The handler wants a Vehicle, so the reference to an Express is unwrapped and converted to
    // its base. An object passed directly works as well.
    send("Follow", TypedPointer::To(Ref<Express>(leader)));
    EXPECT_EQ(train.next.at(0), &leader);
    send("Follow", TypedPointer::ToObject(train));
    EXPECT_EQ(train.next.at(0), &train);
    EXPECT_THROW(send("SetSpeed", TypedPointer::To(std::string("fast"))), InvalidCastError);
    // A handler that takes a reference cannot be called without an object to bind it to.
    EXPECT_THROW(send("Follow", {}), MissingObjectError);
}

TEST(Conversion, LoadsAndSavesEveryShape) {
    ByName vehicles;
    Train train;
    FromValue(TypedPointer::To(train), FullTrain(), &vehicles);
    EXPECT_EQ(train.lamps, Lamps::Head | Lamps::Tail);
    EXPECT_EQ(train.next.at(0), &vehicles.first);
    EXPECT_EQ(train.load.As<Crate>()->inner->weight, 4);
    EXPECT_EQ(train.stops.at(-2), "Mill");
    // Three parts were loaded, but the setter ran only once.
    EXPECT_EQ(train.resizes, 1);
    EXPECT_EQ(ToValue(TypedPointer::To(train), &vehicles), FullTrain());

    // What is not mentioned stays as it was. Two numbers set x and y and leave z at 5, an empty
    // list clears the map, and 6.0 is accepted for an integer because it is whole.
    FromValue(
        TypedPointer::To(train),
        ValueMap{{"size", ValueList{7, 8}}, {"lamps", ValueList{"Tail"}}, {"stops", ValueList()}, {"platform", 6.0}});
    EXPECT_EQ(train.size, Vec3(7, 8, 5));
    EXPECT_EQ(train.lamps, Lamps::Tail);
    EXPECT_TRUE(train.stops.empty());
    EXPECT_EQ(train.platform, 6);
}

TEST(Conversion, SaysWhereAValueDoesNotFit) {
    // Each message starts with the path to the value at fault, with list positions as numbers. The
    // weight of 300 fails because the field holds at most 255, and the odometer is reported as
    // unknown because it is not stored.
    const struct {
        ValueMap value;
        const char* message;
    } cases[] = {
        {{{"sped", 1}}, "Train: Train has no member 'sped'"},
        {{{"odometer", 1}}, "no member 'odometer'"},
        {{{"load", ValueMap{{"weight", 300}}}}, "Train.load.weight: 300 does not fit"},
        {{{"load", ValueMap{{"$type", "Train"}}}}, "'Train' is not a kind of Cargo"},
        {{{"doors", ValueList{true, 1}}}, "Train.doors.1: Expected boolean"},
        {{{"platform", 1.5}}, "Train.platform: Expected an integer"},
        {{{"lamps", "Fog"}}, "'Fog' is not a member of Lamps"},
        {{{"size", ValueList{1, 2, 3, 4}}}, "Vec3 has only 3 parts"},
    };
    for (const auto& [value, message] : cases) {
        // Every case gets a fresh train, since a failed load may already have changed some
        // members.
        Train train;
        EXPECT_THAT([&] { FromValue(TypedPointer::To(train), value); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }
}

TEST(Conversion, CopiesDeeplyAndRemapsReferences) {
    ByName vehicles;
    Train original;
    FromValue(TypedPointer::To(original), FullTrain(), &vehicles);
    original.odometer = 99;

    Train copy;
    CopyDescribed(TypedPointer::To(original), TypedPointer::To(copy), &vehicles);
    // Changes the original after the copy was made; the copy must still hold the weight of 4, two
    // levels down.
    original.load.As<Crate>()->inner->weight = 0;

    Value expected = FullTrain();
    // Remap turned the first vehicle into the second, and the null stayed null.
    expected.AsMap().Set("next", ValueList{"second", nullptr});
    EXPECT_EQ(ToValue(TypedPointer::To(copy), &vehicles), expected);
    EXPECT_EQ(copy.odometer, 0);
}

TEST(NumberBinding, DrivesFieldsAndPartsOfProperties) {
    Train train;
    const TypedPointer target = TypedPointer::To(train);
    // Size returns a const reference, so a single part can only be changed by passing a whole
    // vector to SetSize, with x and z kept as they were.
    const auto height = NumberBinding::Find(TypeOf<Train>(), "size.y");
    height.value().Set(target, 6);
    EXPECT_EQ(train.size, Vec3(1, 6, 1));
    EXPECT_EQ(height->Get(target), 6);
    NumberBinding::Find(TypeOf<Train>(), "odometer").value().Set(target, 2.6f);
    // 2.6 is rounded to the nearest integer; cutting it off would give 2.
    EXPECT_EQ(train.odometer, 3);

    // In turn: no name, a whole vector, a part that Vec3 lacks, a property without a setter, and a
    // map.
    for (const char* path : {"", "size", "size.w", "resizes", "stops"}) {
        EXPECT_FALSE(NumberBinding::Find(TypeOf<Train>(), path)) << path;
    }
}

TEST(TypeDump, HoldsWhatContentIsCheckedAgainst) {
    const Value dump = DumpTypes();
    const Value& express = dump["Express"];
    // Listed depth first, with each base followed by its own bases.
    EXPECT_EQ(express["ancestors"], (ValueList{"Train", "Coupling", "Vehicle", "Object"}));
    EXPECT_EQ(express["marks"]["Livery"]["paint"], "red");
    EXPECT_EQ(express["members"]["_speed"], (ValueMap{{"type", "Float"}, {"loadable", true}}));
    // The read-only property is listed, but has no "loadable" entry at all.
    EXPECT_TRUE(express["members"]["resizes"]["loadable"].IsNull());
    // Each handler is given with its parameter type, or null if it takes none.
    EXPECT_EQ(express["handlers"], (ValueMap{{"Stop", nullptr}, {"SetSpeed", "Float"}, {"Follow", "Ref<Vehicle>"}}));
    EXPECT_EQ(dump["Map<Int32, Text>"], (ValueMap{{"kind", "Map"}, {"element", "Text"}, {"key", "Int32"}}));
    EXPECT_EQ(dump["Lamps"]["values"]["Tail"], 2);
}

}  // namespace
}  // namespace engine
