#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "drive/Vocabulary.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Console.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Scene.h"

namespace zemlin::drive {
namespace {

/// Kilobytes of this process held in memory, or -1 where the system does not say.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return -1;
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Files, sockets and pipes that this process holds open, or -1 where the system does not say.
long OpenFiles() {
    std::error_code failed;
    std::filesystem::directory_iterator entries("/proc/self/fd", failed);
    if (failed) {
        return -1;
    }
    // The listing itself holds one of them.
    return static_cast<long>(std::distance(entries, std::filesystem::directory_iterator())) - 1;
}

const Teach OBJECTS(Probe{"objects", [] { return Reading(Scene::ObjectCount()); }});
const Teach ERRORS(Probe{"errors", [] { return Reading(Console::ErrorCount()); }});
// What drawing the picture would take now, every camera and the interface included.
const Teach TRIANGLES(Probe{"triangles", [] { return Reading(Graphics::MeasureFrame().triangles); }});
const Teach DRAWS(Probe{"draws", [] { return Reading(Graphics::MeasureFrame().draws); }});
const Teach TEXTURES(Probe{"textures", [] { return Reading(std::ssize(Resources::AllLoaded<Texture>())); }});
const Teach MEMORY(Probe{"memory", [] { return Reading(ResidentKilobytes()); }});
const Teach SUBSCRIPTIONS(Probe{"subscriptions", [] { return Reading(EventCore::Subscriptions()); }});
const Teach OPEN_FILES(Probe{"open-files", [] { return Reading(OpenFiles()); }});

}  // namespace
}  // namespace zemlin::drive
