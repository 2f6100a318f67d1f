/*
 * Serves assets and templates from a single file that holds many documents. `Open` decodes the
 * file and keeps the documents, `Load` makes an item's objects on first request and gives out the
 * same ones afterwards, and `Unload` ends the bundle. The `Start` methods wrap the same calls in a
 * load of one step.
 */
#include "engine/assets/ResourceBundle.h"

#include <fmt/core.h>

#include "engine/assets/BakedFile.h"
#include "engine/assets/Document.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

/// Bundles are small enough for each step to fit in a frame, so it is only put off until the next.
class OneStepLoad : public ObjectLoad {
public:
    static Shared<ObjectLoad> Start(Delegate<Ref<Object>()> step) {
        const auto load = MakeShared<OneStepLoad>();
        load->_step = std::move(step);
        Begin(load);
        return load;
    }

private:
    float Advance() override {
        _result = _step();
        // Full progress after a single step, so the load is dropped from the list in the same
        // frame.
        return 1;
    }

    Delegate<Ref<Object>()> _step;
};

}  // namespace

// An unreadable file and one without a map of items end alike: a message on the console and null.
Ref<ResourceBundle> ResourceBundle::Open(const std::string& file) {
    try {
        Value documents = BakedFile::Decode(Files::Read(file));
        if (!documents["items"].IsMap()) {
            throw FormatError("The file is no bundle.");
        }
        const auto bundle = Create<ResourceBundle>();
        bundle->SetName(Paths::Name(file));
        bundle->_documents = documents["items"];
        return bundle;
    } catch (const std::exception& error) {
        Console::Error(fmt::format("Cannot open the bundle '{}': {}", file, error.what()));
        return nullptr;
    }
}

Shared<ObjectLoad> ResourceBundle::StartOpening(std::string file) {
    return OneStepLoad::Start(Unowned([file] { return Open(file); }));
}

Object* ResourceBundle::Load(const std::string& name, const std::type_info& wanted) {
    const Value& document = _documents[name];
    try {
        // The type is checked before anything is made, so asking for the wrong one leaves no
        // objects behind.
        if (!_items[name] && !document.IsNull() && DocumentYields(document, wanted)) {
            DocumentObjects objects(document);
            objects.Fill();
            _items[name] = objects.Roots().front();
            // The item's root alone is not enough: its assets do not hang from it and would
            // outlive `Unload`.
            const std::vector<Ref<Object>> tops = objects.Tops();
            _made.insert(_made.end(), tops.begin(), tops.end());
        }
    } catch (const std::exception& error) {
        Console::Error(fmt::format("Cannot load '{}' from the bundle '{}': {}", name, Name(), error.what()));
    }
    return FacetOf(_items[name].Get(), wanted);
}

Shared<ObjectLoad> ResourceBundle::StartLoading(std::string name, const std::type_info& wanted) {
    // Keeps the address, as a `type_info` cannot be copied; the object it refers to lasts as long
    // as the program.
    return OneStepLoad::Start({this, [this, name, type = &wanted] { return Load(name, *type); }});
}

void ResourceBundle::Unload(Loaded loaded) {
    if (loaded == Loaded::Destroy) {
        // The list is emptied before the first object is destroyed, so the loop runs over its own
        // copy.
        for (const Ref<Object>& object : std::exchange(_made, {})) {
            DestroyNow(object);
        }
    }
    // Must come last, since no member may be touched afterwards.
    DestroyNow(this);
}

}  // namespace engine
