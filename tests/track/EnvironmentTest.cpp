/*
 * Pins down the scenery rules in three steps: the value types that name a kind, the tables that
 * give each kind its lengths, and the components that apply those rules to authored content. Kinds
 * are compared by value and looked up in the tables, where a miss is logged and answered with a
 * fallback. The component tests author a template first and then look at an instance of it, where
 * the corrected values show. Lengths come both in blocks and in track units, at 90 units a block.
 */
#include <gmock/gmock.h>

#include "foundation/SwitchDefaultException.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/environment/Environment.h"
#include "track/environment/EnvironmentBase.h"
#include "track/environment/EnvironmentBaseInfo.h"
#include "track/environment/EnvironmentInfo.h"
#include "track/environment/EnvironmentObstacle.h"

namespace zemlin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EnvironmentKind, EqualsAndHashesByTypeAndDensity) {
    EXPECT_EQ(EnvironmentKind::None(), EnvironmentKind::None());
    EXPECT_EQ(EnvironmentKind::FillersLow, EnvironmentKind(EnvironmentType::Fillers, EnvironmentDensity::Low));
    EXPECT_NE(EnvironmentKind::FillersLow, EnvironmentKind::FillersHigh);
    EXPECT_NE(EnvironmentKind::Gates, EnvironmentKind(EnvironmentType::Gates, EnvironmentDensity::Low));
    // The hash is 14297 + 29 * type + density, here 14297 + 29 + 1.
    EXPECT_EQ(EnvironmentKind::FillersLow.GetHashCode(), 14327);
    // Default density adds 0. In the overflowing case that follows, 30 * (2^31 - 1) equals 15 *
    // 2^32 - 30, which wraps to -30 and leaves 14267.
    EXPECT_EQ(EnvironmentKind::Epic.GetHashCode(), 14297 + 29 * 32);
    // Like a 32-bit integer: 14297 + 29 * (2^31 - 1) + (2^31 - 1), wrapped.
    EXPECT_EQ(EnvironmentKind(EnvironmentType::All, EnvironmentDensity::All).GetHashCode(), 14267);
    // The standard hash has to agree with the kind's own, here as an unsigned number.
    EXPECT_EQ(std::hash<EnvironmentKind>()(EnvironmentKind::FillersLow), 14327u);
    EXPECT_EQ(EnvironmentKind::FillersMedium.ToString(), "Fillers Medium");
    EXPECT_EQ(EnvironmentKind::None().ToString(), "None Default");
}

TEST(EnvironmentKind, AllowsDensitiesOnlyToFillers) {
    // Fillers need a density other than Default, the other kinds listed need Default. Validating
    // keeps the type and replaces a wrong density: Tube High becomes plain Tube, and Fillers
    // Default becomes Fillers Low. A valid kind comes back unchanged.
    const struct {
        EnvironmentKind kind;
        bool isValid;
        EnvironmentKind validated;
    } cases[] = {
        {{EnvironmentType::Fillers, EnvironmentDensity::Default}, false, EnvironmentKind::FillersLow},
        {EnvironmentKind::FillersHigh, true, EnvironmentKind::FillersHigh},
        {{EnvironmentType::Tube, EnvironmentDensity::High}, false, EnvironmentKind::Tube},
        {EnvironmentKind::Station, true, EnvironmentKind::Station},
        {{EnvironmentType::Epic, EnvironmentDensity::Medium}, false, EnvironmentKind::Epic},
        {EnvironmentKind::None(), true, EnvironmentKind::None()},
    };
    for (const auto& [kind, isValid, validated] : cases) {
        EXPECT_EQ(EnvironmentKind::IsValidDensity(kind), isValid) << kind.ToString();
        EXPECT_EQ(kind.GetValidated(), validated) << kind.ToString();
    }
    // Caught by hand because the message is checked too. Empty belongs to the list of all kinds,
    // so code that validates every entry of that list has to expect this exception.
    try {
        EnvironmentKind::Empty.GetValidated();
        ADD_FAILURE() << "Empty has no density rule.";
    } catch (const SwitchDefaultException& error) {
        EXPECT_STREQ(error.what(), "SwitchDefaultException: Add case for 'Missing switch case for Empty Default'.");
    }
    try {
        // Asked by type alone, so the message names no density, unlike the one above.
        EnvironmentKind::GetDefaultDensity(EnvironmentType::Empty);
        ADD_FAILURE() << "Empty has no default density.";
    } catch (const SwitchDefaultException& error) {
        EXPECT_STREQ(error.what(), "SwitchDefaultException: Add case for 'Missing switch case for Empty'.");
    }
}

TEST(EnvironmentKind, ListsItsGroups) {
    using K = EnvironmentKind;
    // The order counts as well as the content. None is not part of the list, while Empty is.
    EXPECT_THAT(K::All(), ElementsAre(K::FillersLow, K::FillersMedium, K::FillersHigh, K::Gates, K::Tube, K::Pillars,
                                      K::Station, K::Epic, K::Empty));
    EXPECT_THAT(K::AllUnconstrained(), ElementsAre(K::FillersLow, K::FillersMedium, K::FillersHigh, K::Tube));
    // Tube stands in this list and in the unconstrained one; Gates stands in neither.
    EXPECT_THAT(K::AllWithSplitPieces(), ElementsAre(K::Tube, K::Pillars, K::Station, K::Epic));
    std::vector<EnvironmentKind> repeatable;
    for (const EnvironmentKind& kind : K::All()) {
        if (kind.IsRepeatable()) {
            repeatable.push_back(kind);
        }
    }
    // The same four kinds as the unconstrained ones, reached here by asking each kind.
    EXPECT_THAT(repeatable, ElementsAre(K::FillersLow, K::FillersMedium, K::FillersHigh, K::Tube));
}

// The longest stretch is the middle part plus both ends where a kind has split pieces: Epic gets
// 400 + 4 + 4 = 408 blocks, or 36720 units. Its shortest is 4 + 4 + 4 = 12 blocks. Fillers and
// Tube have no separate ends, so their 200 blocks of middle are already the whole.
TEST(EnvironmentInfo, GivesEachKindItsPieceLengths) {
    const struct {
        const EnvironmentInfo& info;
        // Mixed units: lengthMin and maxLength are in track units, the other columns in blocks.
        // Pillars, for instance, have 202 blocks and 202 * 90 = 18180 units.
        int minBlocks, lengthMin, midLengthMax, maxBlocks, maxLength, startBlocks, midBlocks;
    } cases[] = {
        {EnvironmentInfo::FillersLow, 2, 180, 200, 200, 18000, 2, 2},
        {EnvironmentInfo::Gates, 4, 360, 4, 4, 360, 4, 4},
        {EnvironmentInfo::Tube, 2, 180, 200, 200, 18000, 2, 2},
        {EnvironmentInfo::Pillars, 4, 360, 200, 202, 18180, 1, 2},
        {EnvironmentInfo::Station, 4, 360, 200, 202, 18180, 1, 2},
        {EnvironmentInfo::Epic, 12, 1080, 400, 408, 36720, 4, 4},
        {EnvironmentInfo::Empty, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& row : cases) {
        const std::string kind = row.info.Kind().ToString();
        EXPECT_EQ(row.info.MinLengthInBlocks(), row.minBlocks) << kind;
        EXPECT_EQ(row.info.LengthMin(), row.lengthMin) << kind;
        EXPECT_EQ(row.info.MidLengthMax(), row.midLengthMax) << kind;
        EXPECT_EQ(row.info.MaxLengthInBlocks(), row.maxBlocks) << kind;
        EXPECT_EQ(row.info.MaxLength(), row.maxLength) << kind;
        EXPECT_EQ(row.info.GetSequenceLengthInBlocks(EnvironmentSequence::Start), row.startBlocks) << kind;
        // Checked against the start column, because both ends of a kind have the same length.
        EXPECT_EQ(row.info.GetSequenceLengthInBlocks(EnvironmentSequence::End), row.startBlocks) << kind;
        EXPECT_EQ(row.info.GetSequenceLengthInBlocks(EnvironmentSequence::Mid), row.midBlocks) << kind;
        EXPECT_EQ(row.info.MidPieceLength(), row.midBlocks * 90) << kind;
    }
    EXPECT_EQ(EnvironmentInfo::Epic.StartEndPieceLength(), 360);
    EXPECT_TRUE(EnvironmentInfo::FillersMedium.HasSides());
    EXPECT_FALSE(EnvironmentInfo::Tube.HasSides());
    EXPECT_TRUE(EnvironmentInfo::Station.UseSameVariationPerSequence());
    EXPECT_FALSE(EnvironmentInfo::Gates.UseSameVariationPerSequence());
    // One entry for each kind in the list of all kinds; the fallback None is kept outside the
    // table.
    EXPECT_EQ(EnvironmentInfo::All().size(), 9u);
}

TEST(EnvironmentInfo, IsFoundByKindAndReportsAKindWithout) {
    CapturedConsole console;
    for (const EnvironmentKind& kind : EnvironmentKind::All()) {
        EXPECT_EQ(EnvironmentInfo::GetByKind(kind).Kind(), kind) << kind.ToString();
    }
    // Compares addresses: the lookup returns the table's own entry, not an equal copy. Index 2
    // relies on the table keeping Fillers High third.
    EXPECT_EQ(&EnvironmentInfo::GetByKind(EnvironmentKind(EnvironmentType::Fillers, EnvironmentDensity::High)),
              &EnvironmentInfo::All()[2]);
    EXPECT_THAT(console.Texts(ConsoleKind::Error), IsEmpty());

    // A miss gives None and logs one error. Tube Low misses although Tube exists, since type and
    // density both have to match and the lookup does not validate the kind first.
    EXPECT_EQ(EnvironmentInfo::GetByKind(EnvironmentKind::None()), EnvironmentInfo::None);
    EXPECT_EQ(EnvironmentInfo::GetByKind({EnvironmentType::Tube, EnvironmentDensity::Low}), EnvironmentInfo::None);
    EXPECT_THAT(console.Texts(ConsoleKind::Error),
                ElementsAre("Could not find EnvironmentInfo for EnvironmentKind None Default",
                            "Could not find EnvironmentInfo for EnvironmentKind Tube Low"));
}

TEST(EnvironmentInfo, ReportsTooManyMiddlePiecesButKeepsThem) {
    CapturedConsole console;
    // 101 is the first count beyond the allowed 100. It is reported once but not reduced, so the
    // length still comes from all 101 pieces of 2 blocks: 18180 units.
    const EnvironmentInfo info(EnvironmentKind::Tube, false, false, true, false, 101, 2, 0);
    EXPECT_EQ(info.MaxMidPieceCount(), 101);
    EXPECT_EQ(info.MaxLength(), 101 * 2 * 90);
    EXPECT_THAT(console.Texts(ConsoleKind::Error),
                ElementsAre("[EnvironmentInfo] Kind Tube Default : Max mid piece count 101 larger than allowed 100"));
}

TEST(EnvironmentBaseKind, EqualsHashesAndNamesItsGround) {
    EXPECT_EQ(EnvironmentBaseKind::Tracks1ShadowMid,
              EnvironmentBaseKind(EnvironmentBaseType::GroundAndTracks, EnvironmentBaseShadowSequence::Mid, 1));
    EXPECT_NE(EnvironmentBaseKind::Tracks1ShadowMid, EnvironmentBaseKind::Tracks2ShadowMid);
    EXPECT_NE(EnvironmentBaseKind::Tracks3, EnvironmentBaseKind::Tracks3Gates);
    // The scheme of the other hash with one more field: type times 841, which is 29 * 29, then
    // shadow times 29, then the number of tracks. Here that makes 414613 + 1682 + 58 + 1 = 416354.
    EXPECT_EQ(EnvironmentBaseKind::Tracks1ShadowMid.GetHashCode(), 414613 + 841 * 2 + 29 * 2 + 1);
    EXPECT_EQ(EnvironmentBaseKind::Tracks3GatesShadow.ToString(),
              "EnvironmentBaseKind: type=Gates shadow=StartEnd numTrack=3");

    // Built by hand to show that equality goes by value, not by being the table's entry.
    const EnvironmentBaseInfo sameAsTable(
        EnvironmentBaseKind(EnvironmentBaseType::Gates, EnvironmentBaseShadowSequence::StartEnd, 3), 4);
    EXPECT_EQ(sameAsTable, EnvironmentBaseInfo::Tracks3GatesShadow);
    // The kind's whole hash takes the place of the first field, and the length in blocks is added
    // last.
    EXPECT_EQ(sameAsTable.GetHashCode(), 14297 + 29 * (414613 + 841 * 3 + 29 * 4 + 3) + 4);
    EXPECT_EQ(sameAsTable.ToString(),
              "EnvironmentBaseInfo: kind=[EnvironmentBaseKind: type=Gates shadow=StartEnd numTrack=3] "
              "lengthInBlocks=4");
    // A name depends on kind and length together: the same shadow start is the plain one at 2
    // blocks and the short one at 1. A pair that has no name gives "UNDEFINED" instead of an
    // error, as with a gates shadow of 2 blocks where 4 is the named length.
    const struct {
        EnvironmentBaseInfo info;
        const char* name;
    } cases[] = {
        {sameAsTable, "tracks_3_gates_shadow"},
        {EnvironmentBaseInfo::Tracks0, "tracks_0"},
        {EnvironmentBaseInfo::Tracks2ShortShadowStart, "tracks_2_short_shadow_start"},
        {{EnvironmentBaseKind::Tracks3ShadowStart, 2}, "tracks_3_shadow_start"},
        {{EnvironmentBaseKind::Tracks3ShadowStart, 1}, "tracks_3_short_shadow_start"},
        {{EnvironmentBaseKind::Tracks3GatesShadow, 2}, "UNDEFINED"},
        {{EnvironmentBaseKind::Tracks2ShadowStart, 2}, "UNDEFINED"},
    };
    for (const auto& [info, name] : cases) {
        EXPECT_EQ(EnvironmentBaseInfo::GetName(info), name) << info.ToString();
    }
}

TEST(EnvironmentObjects, KeepAuthoredBlockCountsToWholePieces) {
    TestScene scene;
    // Counts are rounded down to whole pieces but not below the kind's shortest length. Epic 13
    // leaves 5 after its two ends of 4, room for one middle piece of 4, so 12; Epic 3 is raised to
    // 12. Pillars 5 leave 3 after two ends of 1, so one middle of 2 and 4 in total. None has no
    // pieces to fit and keeps its 7.
    const struct {
        const char* type;
        const char* density;
        int authored, kept;
    } environments[] = {{"Epic", "Default", 13, 12}, {"Epic", "Default", 3, 12}, {"Pillars", "Default", 5, 4},
                        {"Gates", "Default", 7, 4},  {"Tube", "Default", 1, 2},  {"Fillers", "High", 9, 8},
                        {"None", "Default", 7, 7}};
    CapturedConsole console;
    for (const auto& row : environments) {
        SceneObject& chunk = Scene::CreateTemplate("Chunk");
        // The fields are set on the template, so that the instance starts with them and corrects
        // its own count.
        Author(*chunk.Add<Environment>(),
               ValueMap{{"_environmentKind", ValueMap{{"_type", row.type}, {"_density", row.density}}},
                        {"_blockCount", row.authored}});
        const auto placed = Instantiate(Ref<SceneObject>(chunk))->Get<Environment>();
        EXPECT_EQ(placed->BlockCount(), row.kept) << row.type << " " << row.authored;
        EXPECT_EQ(placed->EnvironmentKind().Type(), ParseEnum<EnvironmentType>(row.type));
    }
    // Corrections are silent, and None passes without the error that looking it up in the table
    // would log.
    EXPECT_THAT(console.Texts(ConsoleKind::Error), IsEmpty());

    // Ground is kept to even counts of at least 2: 5 drops to 4, while 1 rises to 2.
    for (const auto& [authored, kept] : {std::pair{1, 2}, {5, 4}, {6, 6}}) {
        SceneObject& chunk = Scene::CreateTemplate("Chunk");
        Author(*chunk.Add<EnvironmentBase>(), ValueMap{{"_type", "Empty"}, {"_blockCount", authored}});
        const auto placed = Instantiate(Ref<SceneObject>(chunk))->Get<EnvironmentBase>();
        EXPECT_EQ(placed->BlockCount(), kept) << authored;
        EXPECT_EQ(placed->Type(), EnvironmentBase::EnvironmentBaseType::Empty);
        // Not authored above, so 3 is what the component starts with.
        EXPECT_EQ(placed->NumTracks(), 3);
    }
}

TEST(EnvironmentObjects, GiveAnObstacleTheConstraintOfItsType) {
    TestScene scene;
    using enum EnvironmentSegmentLength;
    // The rows are authored alike except for the obstacle type, so differences in the result come
    // from that type. A pillar ends up blocking no lane and with Standard length, despite the
    // authored Left and Short. Type None leaves the authored values alone, even Tube with density
    // Low, which validation of a kind would not keep.
    const struct {
        const char* obstacleType;
        TrackLane lanes;
        EnvironmentSegmentLength length;
        EnvironmentConstraint constraint;
    } cases[] = {
        {"Pillar", TrackLane::None, Standard, {EnvironmentType::Pillars, EnvironmentDensity::Default, Standard}},
        {"Station", TrackLane::Sides, Short, {EnvironmentType::Station, EnvironmentDensity::Default, Short}},
        {"Gates", TrackLane::Left, Extended, {EnvironmentType::Gates, EnvironmentDensity::Default, Extended}},
        {"None", TrackLane::Left, Short, {EnvironmentType::Tube, EnvironmentDensity::Low, Short}},
    };
    for (const auto& row : cases) {
        SceneObject& pillar = Scene::CreateTemplate("Obstacle");
        Author(*pillar.Add<EnvironmentObstacle>(),
               ValueMap{{"_obstacleType", row.obstacleType},
                        {"_blockedLanes", "Left"},
                        {"_obstacleLength", "Short"},
                        {"_environmentConstraint",
                         ValueMap{{"Type", "Tube"}, {"SideDensity", "Low"}, {"SegmentLength", "Short"}}}});
        const auto placed = Instantiate(Ref<SceneObject>(pillar))->Get<EnvironmentObstacle>();
        EXPECT_EQ(placed->BlockedLanes(), row.lanes) << row.obstacleType;
        EXPECT_EQ(placed->ObstacleLength(), row.length) << row.obstacleType;
        EXPECT_EQ(placed->EnvironmentConstraint(), row.constraint) << row.obstacleType;
    }
}

}  // namespace
}  // namespace zemlin
