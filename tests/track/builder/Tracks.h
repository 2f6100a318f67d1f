#pragma once

// Small made-up tracks for the builders: chunks of a few blocks, sections of given chunks, and a default route whose
// builder lays them.

#include <cctype>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "track/Authoring.h"
#include "track/builder/DefaultRouteBuilder.h"
#include "track/route/DefaultRoute.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteManager.h"
#include "track/route/RouteSection.h"

namespace zemlin {

inline Ref<RouteChunk> ChunkTemplate(const std::string& name, int blocks = 2, std::vector<EnvironmentKind> kinds = {}) {
    const auto chunk = Scene::CreateTemplate(name).Add<RouteChunk>();
    // No theme stands behind these tests, so the chunks lay no scenery.
    Author(*chunk, ValueMap{{"_blockCount", blocks}, {"_generateEnvironmentBase", false}});
    SetField(*chunk, "_limitedAllowedEnvironmentKinds", kinds);
    return chunk;
}

/// A section of the given middle chunks, in a shuffled order, which may follow itself. Its length is theirs.
inline Ref<RouteSection> SectionTemplate(const std::string& name, std::vector<Ref<RouteChunk>> chunks) {
    const auto section = Scene::CreateTemplate(name).Add<RouteSection>();
    int length = 0;
    for (const auto& chunk : chunks) {
        length += chunk->Length();
    }
    Author(*section, ValueMap{{"_lengthMin", length},
                              {"_lengthMax", length},
                              {"_middleChunkCountLimited", true},
                              {"_middleChunkCountMin", static_cast<int>(chunks.size())},
                              {"_middleChunkCountMax", static_cast<int>(chunks.size())},
                              {"_repeatConfiguration", ValueMap{{"_sectionsBetweenRepeats", 0}}}});
    // One entry per chunk in the middle pool would draw them in a shuffled order; a single chunk keeps it plain.
    for (const auto& chunk : chunks) {
        section->MidChunks().Add(MakeShared<WeightedRouteChunk>(chunk, 1));
    }
    return section;
}

/// A section of `count` chunks of `blocks` blocks each.
inline Ref<RouteSection> PlainSection(const std::string& name, int count = 1, int blocks = 2) {
    std::vector<Ref<RouteChunk>> chunks(count, ChunkTemplate(name + "Chunk", blocks));
    return SectionTemplate(name, chunks);
}

using Sections = std::vector<RouteBuilder::TransitionSectionInfo>;

/// The scene's one route manager, made on first use.
inline Ref<RouteManager> TestRouteManager() {
    const auto managers = Scene::FindAll<RouteManager>();
    return managers.empty() ? Scene::Create("Routes").Add<RouteManager>() : managers.front();
}

/// A route manager and a default route at game z 0, not yet initialised, with a start section, middle sections and a
/// fallback.
template <class Builder = DefaultRouteBuilder>
struct TestTrack {
    Ref<RouteManager> manager = TestRouteManager();
    Ref<DefaultRoute> route;
    Shared<Builder> builder = MakeShared<Builder>();
    Shared<QuexRandom> random = MakeShared<QuexRandom>(MakeShared<MTRandomGen>(7, 0));
    Ref<RouteSection> start = PlainSection("Start");
    Ref<RouteSection> fallback = PlainSection("Fallback");

    explicit TestTrack(std::vector<Ref<RouteSection>> mids = {PlainSection("Mid")}) {
        route = Scene::Create("Route").Add<DefaultRoute>();
        SetField(*route, "_defaultRouteBuilder", Shared<DefaultRouteBuilder>(builder));
        SetField(*builder, "_startSectionPrefabs", Sections{{RouteType::None, start}});
        SetField(*builder, "_fallbackSection", fallback);
        for (const auto& mid : mids) {
            AddMid(mid);
        }
    }

    void AddMid(const Ref<RouteSection>& mid, int weight = 1) {
        auto& container = *Type::Of(*builder)
                               .FindMember("_midSectionPrefabs")
                               ->Get(TypedPointer::ToObject(*builder))
                               .template As<WeightRandomizedRouteSectionContainter>();
        container.Add(MakeShared<WeightedRouteSection>(mid, weight));
    }

    void Start(SectionSpawnMode spawnMode = SectionSpawnMode::All, ChunkBuildMode buildMode = ChunkBuildMode::Normal) {
        builder->Initialize(manager, route, spawnMode, buildMode, RouteType::None, *random);
    }

    void Update(float runnerZ, int times = 1) {
        for (int update = 0; update < times; ++update) {
            builder->UpdateBuilder(runnerZ);
        }
    }

    std::vector<int> ChunkStarts() const {
        std::vector<int> starts;
        for (const auto& chunk : builder->Chunks()) {
            starts.push_back(static_cast<int>(chunk->GamePositionStartZ()));
        }
        return starts;
    }

    /// The templates of the sections laid, in order, by name.
    std::vector<std::string> SectionNames() const {
        std::vector<std::string> names;
        for (const auto& section : builder->Sections()) {
            // Pooled copies have a number after the template's name.
            std::string name = section->Name();
            while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
                name.pop_back();
            }
            names.push_back(name);
        }
        return names;
    }
};

}  // namespace zemlin
