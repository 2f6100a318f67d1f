// `zemlin-bake preview`: draws baked resources into a PNG file, for their author to look at.

#include "bake/Extension.h"
#include "bake/preview/ContactSheet.h"
#include "bake/preview/Studio.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Document.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

constexpr std::string_view USAGE = "RESOURCE|FOLDER OUT.png [--on MODEL] [--resources FOLDER]...";

struct BlankComponent : Component {};
struct BlankAsset : Asset {};

/// The baker has only the engine's types. The game's own become blanks, so a preview shows things as they were built,
/// before any of the game's code has run.
void BlankUnknownTypes(Value& document) {
    for (Value entry : document["entries"].AsList()) {
        if (!Type::Find(entry["type"].AsText())) {
            // An entry without an owner stands for an asset, one with an owner for a component of
            // it.
            const Type& blank = entry["owner"].IsNull() ? TypeOf<BlankAsset>() : TypeOf<BlankComponent>();
            entry.AsMap().Set("type", blank.UniqueName());
            // The blanks describe no fields, so the values meant for the unknown type are dropped.
            entry.AsMap().Set("fields", ValueMap());
        }
    }
}

struct Request {
    std::string resource;
    std::string output;
    std::string performer;
    std::vector<std::string> resourceFolders;
};

Request ReadRequest(std::span<const std::string> arguments) {
    const ArgumentError misuse("Usage: zemlin-bake preview " + std::string(USAGE));
    // Two names and then pairs of option and value make an even count. This also guarantees that
    // every option read below has a value after it.
    if (arguments.size() < 2 || arguments.size() % 2 != 0) {
        throw misuse;
    }
    Request request{arguments[0], arguments[1]};
    for (std::size_t index = 2; index < arguments.size(); index += 2) {
        if (arguments[index] == "--on") {
            // A repeated --on replaces the earlier one, whereas --resources adds up.
            request.performer = arguments[index + 1];
        } else if (arguments[index] == "--resources") {
            request.resourceFolders.push_back(arguments[index + 1]);
        } else {
            throw misuse;
        }
    }
    return request;
}

std::vector<Image> TakePictures(const Request& request) {
    const auto performer = request.performer.empty() ? nullptr : Resources::Load<SceneObject>(request.performer);
    // Leaving out --on is fine, but a name that loads nothing is a mistake and must not pass for
    // no performer.
    if (!request.performer.empty() && !performer) {
        throw ArgumentError("There is no template '" + request.performer + "'.");
    }
    Studio studio(performer);
    // The name is first tried as a single resource, which yields all its views. Failing that it is
    // taken for a folder, and each resource in it contributes only its first view.
    if (const auto resource = Resources::Load<Object>(request.resource)) {
        return studio.Pictures(*resource);
    }
    std::vector<Image> pictures;
    for (const Ref<Object>& resource : Resources::LoadAll<Object>(request.resource)) {
        if (std::vector<Image> views = studio.Pictures(*resource); !views.empty()) {
            pictures.push_back(std::move(views.front()));
        }
    }
    return pictures;
}

int Preview(std::span<const std::string> arguments) {
    const Request request = ReadRequest(arguments);
    std::vector<std::string> folders = request.resourceFolders;
    // The folders from the command line go ahead of those already set.
    folders.insert(folders.end(), Resources::SearchFolders().begin(), Resources::SearchFolders().end());
    Resources::SetSearchFolders(std::move(folders));
    // Both the folders and this editor must be in place before TakePictures loads its first
    // document.
    SetDocumentEditor(&BlankUnknownTypes);

    const std::vector<Image> pictures = TakePictures(request);
    if (pictures.empty()) {
        throw ArgumentError("There is nothing to draw in '" + request.resource + "'.");
    }
    Files::Write(request.output, ContactSheet(pictures).EncodePng());
    // An error logged along the way fails the command, even though the picture has been written.
    return Console::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The program's main finds this by name and passes on what follows it, so the first argument here
// is the resource.
const Extension PREVIEW(Command{"preview", USAGE, &Preview});

}  // namespace

}  // namespace bake
