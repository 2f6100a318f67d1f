#include "engine/assets/Resources.h"

#include <set>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/assets/BakedFile.h"
#include "engine/assets/Document.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct ResourceState {
    std::vector<std::string> folders{Paths::Combine(Folders::Program(), "resources")};
    std::unordered_map<std::string, Ref<Object>> loaded;
    void (*editDocument)(Value&) = nullptr;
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
    state->loaded[path] = root;
    objects.Fill();
    return root.Get();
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
    if (const auto known = state->loaded.find(key); known != state->loaded.end() && known->second) {
        return FacetOf(known->second.Get(), wanted);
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
