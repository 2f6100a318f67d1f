/*
 * Checks type reflection on a small family of types: an abstract root, an abstract template step,
 * and two concrete leaves, one with a private constructor. Each Describe fills a TypeBuilder, and
 * the tests read back through TypeOf the fields, bases, interfaces, attributes and constructors
 * recorded there. The last two tests use the same family to list concrete subclasses and to print
 * an object's members.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Errors.h"
#include "foundation/reflection/ContentMarks.h"
#include "foundation/reflection/SubTypeReflector.h"
#include "foundation/reflection/ToStringObject.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

struct IRolling {
    virtual ~IRolling() = default;
};

struct Stock {
    static void Describe(TypeBuilder<Stock>& type) {
        type.Abstract()
            .Mark(TypeListAttribute{{&TypeOf<int>()}})
            .Field("_serial", &Stock::serial, SectionHeaderAttribute{"Identity"})
            .Field("owner", &Stock::owner, OptionalFieldAttribute(), OptionalFieldAttribute())
            .StaticField("count", &count);
    }

    static inline int count = 0;
    int serial = 12;
    std::string owner = "City";
};

template <class Load>
struct Carrier : Stock {
    // The builder's type depends on Load, so the call to Base needs the template keyword to parse.
    static void Describe(TypeBuilder<Carrier>& type) { type.template Base<Stock>().Abstract(); }
};

struct Tanker : Carrier<float>, IRolling {
    static void Describe(TypeBuilder<Tanker>& type) {
        // Inside Tanker, Carrier without arguments is the inherited class name and means
        // Carrier<float>.
        type.Base<Carrier>().Implements<IRolling>().Constructor<int>({"litres"}).Field("litres", &Tanker::litres);
    }
    // Adding one tells a constructed object from a copied number: 40 goes in and 41 is stored.
    explicit Tanker(int capacity) : litres(capacity + 1) {}

    int litres;
};

class Crane : public Stock {
public:
    static void Describe(TypeBuilder<Crane>& type) {
        // The lambda sits in a member of Crane, which gives it access to the private constructor.
        type.Base<Stock>().Factory([] { return new Crane(); });
    }

private:
    Crane() = default;
};

ENGINE_REGISTER(Crane);

template <class Named>
std::vector<std::string> NamesOf(const std::vector<const Named*>& items) {
    std::vector<std::string> names;
    for (const Named* item : items) {
        names.emplace_back(item->Name());
    }
    return names;
}

TEST(ReflectionWrapper, ListsFieldsRootFirst) {
    using enum MemberFilter;
    const Type& tanker = TypeOf<Tanker>();
    EXPECT_THAT(NamesOf(ReflectionWrapper::GetFieldsForTree(tanker, Instance | Public | NonPublic)),
                ElementsAre("_serial", "owner", "litres"));
    // Asked about the type itself, the inherited owner is still listed but _serial is not; only
    // the walk over the whole tree above reaches it.
    EXPECT_THAT(NamesOf(ReflectionWrapper::GetFields(tanker, Instance | Public | NonPublic)),
                ElementsAre("owner", "litres"));
    EXPECT_THAT(NamesOf(ReflectionWrapper::GetFieldsForTree(tanker, Static | Public)), ElementsAre("count"));
}

TEST(ReflectionWrapper, TellsBasesFromInterfaces) {
    const Type& tanker = TypeOf<Tanker>();
    EXPECT_TRUE(ReflectionWrapper::DerivesFrom(tanker, tanker));
    // A type counts as derived from itself, but an implemented interface is not a base.
    // GetInterface below draws the same line from the other side and gives null for the base
    // Stock.
    EXPECT_FALSE(ReflectionWrapper::DerivesFrom(tanker, TypeOf<IRolling>()));
    EXPECT_EQ(ReflectionWrapper::GetInterface(tanker, TypeOf<IRolling>()), &TypeOf<IRolling>());
    EXPECT_EQ(ReflectionWrapper::GetInterface(tanker, TypeOf<Stock>()), nullptr);
    EXPECT_THAT(NamesOf(ReflectionWrapper::GetDerivedTypes(TypeOf<Stock>())),
                ElementsAre("Carrier<float>", "Crane", "Stock", "Tanker"));

    const Type& list = TypeOf<std::vector<int>>();
    EXPECT_THAT(ReflectionWrapper::GetGenericArguments(*ReflectionWrapper::GetInterface(list, "List")),
                ElementsAre(&TypeOf<int>()));
    EXPECT_THROW(ReflectionWrapper::GetInterface(list, list), ArgumentError);
}

TEST(ReflectionWrapper, FindsOneMarkAndRefusesTwo) {
    const Type& tanker = TypeOf<Tanker>();
    // The mark sits on Stock. With false the inherited mark is not counted, while the lookup below
    // goes up to the base and finds it.
    EXPECT_FALSE(ReflectionWrapper::HasCustomAttributes(tanker, false));
    EXPECT_THAT(ReflectionWrapper::GetCustomAttribute<TypeListAttribute>(tanker)->Types, ElementsAre(&TypeOf<int>()));
    // Describe gives the header a text and no size, so 12 is the attribute's default and not the
    // value of serial.
    EXPECT_EQ(ReflectionWrapper::GetCustomAttribute<SectionHeaderAttribute>(*tanker.FindMember("_serial"))->Size, 12);
    EXPECT_THROW(ReflectionWrapper::GetCustomAttribute<OptionalFieldAttribute>(*tanker.FindMember("owner")),
                 InvalidOperationError);
}

TEST(ReflectionWrapper, MakesInstancesWithWhateverConstructorThereIs) {
    EXPECT_FALSE(ReflectionWrapper::GetConstructor(TypeOf<Crane>()));
    EXPECT_EQ(
        ReflectionWrapper::GetConstructors(TypeOf<Crane>(), MemberFilter::Instance | MemberFilter::NonPublic).size(),
        1u);

    const Boxed litres[] = {{TypeOf<int>(), new int(40)}};
    const auto constructor = ReflectionWrapper::GetConstructor(TypeOf<Tanker>(), {&TypeOf<int>()});
    EXPECT_EQ(constructor.value().Invoke(litres).As<Tanker>()->litres, 41);

    // No constructor's values show here: litres is 0, and owner is empty instead of the "City"
    // that its initializer would give.
    const Boxed blank = ReflectionWrapper::GetUninitializedObject(TypeOf<Tanker>());
    EXPECT_EQ(blank.As<Tanker>()->litres, 0);
    EXPECT_EQ(blank.As<Tanker>()->owner, "");
}

TEST(SubTypeReflector, ListsOnlyConcreteSubclasses) {
    // Stock itself and the abstract Carrier<float> are left out, although GetDerivedTypes lists
    // both.
    EXPECT_THAT(NamesOf(SubTypeReflector::GetSubTypes<Stock>()), ElementsAre("Crane", "Tanker"));
    // The template's bare name is enough to find what derives from Carrier<float>.
    EXPECT_THAT(NamesOf(SubTypeReflector::GetSubTypes("Carrier")), ElementsAre("Tanker"));
    EXPECT_THAT(SubTypeReflector::GetSubTypes<Crane>(), testing::IsEmpty());
    EXPECT_THROW(SubTypeReflector::GetSubTypes<int>(), ArgumentError);
}

TEST(ToStringObject, ListsMembersAndHighlightsEmptyOnes) {
    const auto describe = [](bool isOneLine) {
        ToStringObject text(Tanker(1), isOneLine);
        text.AddMember("a", 1);
        text.AddMember("b", std::vector{1, 2});
        text.AddMember("c", std::optional<int>());
        // A name can be added once. The refused second "a" leaves the first in place, so the texts
        // below still show a=1.
        EXPECT_THROW(text.AddMember("a", "again"), ArgumentError);
        return text.ToString();
    };
    EXPECT_EQ(describe(true), "[Tanker (a=1, b=1,2, <color=red>c=</color>)]");
    EXPECT_EQ(describe(false), "[Tanker...\n(\na=1, \nb=1,2, \n<color=red>c=</color>\n)]\n");
}

}  // namespace
}  // namespace zemlin
