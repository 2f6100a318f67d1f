/*
 * Loads the sections of StaticSettings from text resources, through a provider over a parser that
 * reads the files when it is made. Load and Reload work under one lock and write the results into
 * the static fields of the root type. The dependence runs both ways: the first use of a section
 * starts Load, and Load itself asks for the Runtime section. These functions are therefore entered
 * again on the same thread during the first load.
 */
#include "storage/settings/SettingsEngine.h"

#include <mutex>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "storage/json/JsonClassInfo.h"
#include "storage/logging/QuexDebug.h"
#include "storage/settings/CachingRootFileJsonSettingsParser.h"
#include "storage/settings/StaticSettings.h"

namespace zemlin {

namespace {

constexpr const char* ROOT_RESOURCE = "QuexSettings";
constexpr const char* RESOURCE_PATH = "Settings/{0}";

class DefaultSettingsProvider : public ISettingsProvider {
public:
    explicit DefaultSettingsProvider(Shared<ISettingsParser> parser) : _parser(std::move(parser)) {}

    Boxed ReflectionGetSettings(const Type& sectionType) override {
        return _parser->ReflectionReadSettings(sectionType);
    }

private:
    Shared<ISettingsParser> _parser;
};

struct EngineState {
    // Recursive because Reload still holds it when it calls Load, which locks again.
    std::recursive_mutex mutex;
    bool isLoaded = false;
    Shared<ISettingsProvider> provider;
};

constinit FirstUse<EngineState> state;

/// The first use of the sections loads them. Causing it before taking the lock keeps the order of the locks the same.
std::unique_lock<std::recursive_mutex> LockAfterFirstUse() {
    // When Load is itself the first use, this runs a nested Load that does the work, and the outer
    // one then finds isLoaded set.
    StaticSettings::Runtime();
    return std::unique_lock(state->mutex);
}

}  // namespace

void SettingsEngine::Load() {
    const auto lock = LockAfterFirstUse();
    if (std::exchange(state->isLoaded, true)) {
        return;
    }
    const Type& root = TypeOf<StaticSettings>();
    // The files are read in the parser's constructor, so an error there leaves the previous
    // provider and sections in place.
    state->provider = MakeShared<DefaultSettingsProvider>(
        MakeShared<CachingRootFileJsonSettingsParser>(&ReadFileText, root, ROOT_RESOURCE));
    for (const Member* field : SettingsHelper::GetAllSerializedFieldsStatic(root)) {
        field->Get({}).SetContent(state->provider->ReflectionGetSettings(BareType(field->ValueType())));
    }
}

void SettingsEngine::Reload() {
    const auto lock = LockAfterFirstUse();
    // If nothing was loaded before, taking the lock has already loaded once, and the call below
    // loads a second time.
    state->isLoaded = false;
    Load();
}

// Starts no load, so the pointer is empty until one has made a provider.
Shared<ISettingsProvider> SettingsEngine::GetSettingsProvider() {
    return state->provider;
}

std::optional<std::string> SettingsEngine::ReadFileText(const std::string& name) {
    // The name "LogSettings" becomes the path "Settings/LogSettings". A missing resource gives no
    // value, while an empty one gives an empty text.
    const auto resource = Resources::Load<TextAsset>(Format(RESOURCE_PATH, name));
    return resource ? std::optional(std::string(resource->Text())) : std::nullopt;
}

void SettingsEngine::Save() {
    QuexDebug::LogWarning("SettingsEngine.Save() is available only #if ENGINE_EDITOR.");
}

std::vector<const Member*> SettingsHelper::GetAllSerializedFieldsStatic(const Type& rootType) {
    std::vector<const Member*> fields(rootType.StaticFields().begin(), rootType.StaticFields().end());
    std::erase_if(fields, [](const Member* field) { return !ShouldSerializeField(*field); });
    return fields;
}

bool SettingsHelper::ShouldSerializeField(const Member& field) {
    // During the first load IsFinalBuild still has its default, false, so marked sections are read
    // then. A Reload after it has become true leaves them out, and they keep the objects they had.
    const bool isLeftOut = field.Marks().Has<DebugSettingAttribute>() && StaticSettings::Runtime()->IsFinalBuild;
    return !isLeftOut && JsonClassInfo::ShouldSerializeField(field);
}

}  // namespace zemlin
