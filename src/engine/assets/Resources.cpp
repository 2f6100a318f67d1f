#include "engine/assets/Resources.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <fmt/core.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/animation/MotionClip.h"
#include "engine/assets/BakedFile.h"
#include "engine/assets/Document.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/reflect/ReferenceWalk.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// A resource in memory: what callers get, and every object that its file made without an owner.
struct LoadedResource {
    Ref<Object> root;
    std::vector<Ref<Object>> tops;
};

struct ResourceState {
    std::vector<std::string> folders{Paths::Combine(Folders::Program(), "resources")};
    std::unordered_map<std::string, LoadedResource> loaded;
    void (*editDocument)(Value&) = nullptr;
    bool isUnloadAsked = false;
};

constinit FirstUse<ResourceState> state;

/// Paths can come from saves and servers.
bool StaysInside(std::string_view path) {
    return !Paths::IsRooted(path) && path.find("..") == std::string_view::npos &&
           path.find('\0') == std::string_view::npos;
}

/// Empty if there is none.
std::string FileOf(std::string_view resource) {
    if (!StaysInside(resource)) {
        return {};
    }
    for (const std::string& folder : state->folders) {
        std::string file = Paths::Combine(folder, resource).append(BakedFile::EXTENSION);
        if (Files::Exists(file)) {
            return file;
        }
    }
    return {};
}

void CollectPaths(const std::string& root, const std::string& folder, std::set<std::string>& paths) {
    const std::string place = Paths::Combine(root, folder);
    if (folder == POOL_FOLDER || !Files::FolderExists(place)) {
        return;
    }
    for (const std::string& file : Files::List(place, fmt::format("*{}", BakedFile::EXTENSION))) {
        paths.insert(Paths::Combine(folder, Paths::Stem(file)));
    }
    for (const std::string& subfolder : Files::ListFolders(place)) {
        CollectPaths(root, Paths::Combine(folder, Paths::Name(subfolder)), paths);
    }
}

Object* Build(const std::string& path, const std::type_info& wanted) {
    const Value document = ReadDocument(path);
    if (document.IsNull() || !DocumentYields(document, wanted)) {
        return nullptr;
    }
    DocumentObjects objects(document);
    const Ref<Object> root = objects.Roots().front();
    state->loaded[path] = {root, objects.Tops()};
    objects.Fill();
    return root.Get();
}

/// Pictures, shapes and motions: the kinds that weigh and that are not changed after loading. Other assets stay, since
/// tables are often held where no description shows and changed once loaded.
bool IsUnloadableKind(const Object& root) {
    return dynamic_cast<const Texture*>(&root) || dynamic_cast<const Mesh*>(&root) ||
           dynamic_cast<const MotionClip*>(&root);
}

/// Only together with everything else that its file made, and only if none of that is part of the scene.
bool IsUnloadable(const LoadedResource& resource) {
    return resource.root && IsUnloadableKind(*resource.root) &&
           std::ranges::all_of(resource.tops, [](const Ref<Object>& top) { return !top || top.As<Asset>(); });
}

void EnterObject(ReferenceWalk& walk, const Object& object) {
    const TypedPointer instance = TypedPointer::ToObject(object);
    walk.EnterStatics(instance.GetType());
    walk.Enter(instance);
}

/// A resource that could go: its path, and what its file made.
struct Candidate {
    std::string path;
    std::vector<Ref<Object>> tops;
};

bool IsReferred(const ReferenceWalk& walk, const Candidate& candidate) {
    return std::ranges::any_of(candidate.tops, [&](const Ref<Object>& top) { return top && walk.HasFound(*top); });
}

/// Marks from every scene object, template and asset that could not go, then from each candidate found to be used,
/// until no more is found. What is left was reached by nothing. A getter may load, so the cache can grow meanwhile.
std::vector<Candidate> FindUnused() {
    std::vector<Candidate> candidates;
    std::unordered_set<const Object*> candidateTops;
    for (const auto& [path, resource] : state->loaded) {
        if (IsUnloadable(resource)) {
            candidates.push_back({path, resource.tops});
            for (const Ref<Object>& top : resource.tops) {
                candidateTops.insert(top.Get());
            }
        }
    }
    ReferenceWalk walk;
    for (const bool ofTemplates : {false, true}) {
        for (const Transform* root : World::Roots(ofTemplates)) {
            for (const Ref<Component>& component : root->Owner().GetAll<Component>(Reach::Subtree, Inactive::Include)) {
                EnterObject(walk, *component);
            }
        }
    }
    for (const Object* asset : World::Assets()) {
        if (!candidateTops.contains(asset)) {
            EnterObject(walk, *asset);
        }
    }
    for (bool hasFoundMore = true; hasFoundMore;) {
        hasFoundMore = false;
        for (auto candidate = candidates.begin(); candidate != candidates.end();) {
            if (!IsReferred(walk, *candidate)) {
                ++candidate;
                continue;
            }
            for (const Ref<Object>& top : candidate->tops) {
                if (top) {
                    EnterObject(walk, *top);
                }
            }
            candidate = candidates.erase(candidate);
            hasFoundMore = true;
        }
    }
    return candidates;
}

void UnloadUnused() {
    for (const Candidate& unused : FindUnused()) {
        // Out of the cache first, so that a farewell that loads it again gets a whole new one.
        state->loaded.erase(unused.path);
        for (const Ref<Object>& top : unused.tops) {
            DestroyNow(top);
        }
    }
}

}  // namespace

Value ReadDocument(std::string_view resource) {
    const std::string file = FileOf(resource);
    Value document = file.empty() ? Value() : BakedFile::Decode(Files::Read(file));
    if (state->editDocument && !document.IsNull()) {
        state->editDocument(document);
    }
    return document;
}

void SetDocumentEditor(void (*edit)(Value&)) {
    state->editDocument = edit;
}

Object* Resources::Load(std::string_view path, const std::type_info& wanted) {
    const std::string key(path);
    if (const auto known = state->loaded.find(key); known != state->loaded.end() && known->second.root) {
        return FacetOf(known->second.root.Get(), wanted);
    }
    try {
        return FacetOf(Build(key, wanted), wanted);
    } catch (const std::exception& error) {
        Console::Error(fmt::format("Cannot load the resource '{}': {}", path, error.what()));
        return nullptr;
    }
}

std::vector<Object*> Resources::LoadAll(std::string_view folder, const std::type_info& wanted) {
    if (!StaysInside(folder)) {
        return {};
    }
    std::set<std::string> paths;
    for (const std::string& root : state->folders) {
        CollectPaths(root, std::string(folder), paths);
    }
    std::vector<Object*> objects;
    for (const std::string& path : paths) {
        objects.push_back(Load(path, wanted));
    }
    return objects;
}

std::vector<Object*> Resources::LoadedAssets() {
    return World::Assets();
}

void Resources::UnloadUnusedAssets() {
    state->isUnloadAsked = true;
}

void Resources::FinishUnloading() {
    if (!std::exchange(state->isUnloadAsked, false)) {
        return;
    }
    UnloadUnused();
    World::FinishDestruction();  // Frees what was just destroyed, so that the heap can shrink now.
#if defined(__GLIBC__)
    // What was destroyed leaves holes all through the heap, which the C library would otherwise keep.
    malloc_trim(0);
#endif
}

bool Resources::Exists(std::string_view path) {
    return !FileOf(path).empty();
}

const std::vector<std::string>& Resources::SearchFolders() {
    return state->folders;
}

void Resources::SetSearchFolders(std::vector<std::string> folders) {
    state->folders = std::move(folders);
}

}  // namespace engine
