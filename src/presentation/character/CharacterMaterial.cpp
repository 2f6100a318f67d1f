/*
 * Picks a template material by shader kind and level of detail, copies it, and puts a named
 * texture into the copy before handing it over. Request resolves a path, RequestMaterial loads the
 * template and SetTexture makes the copy, so a caller that already has a path or a template can
 * enter further down the chain. A TextureRequest then holds the copy and the callback until the
 * texture answer arrives. A missing path or template answers with nothing, while a missing texture
 * still answers with the copy.
 */
#include "presentation/character/CharacterMaterial.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Shared.h"
#include "presentation/bundles/Factories.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

using ShaderType = CharacterMaterial::CharacterMaterialShaderType;
using Level = DeviceInfo::PerformanceLevel;

/// The level of detail rises with the phone: LOD0 for the slowest.
std::vector<CharacterMaterial::CharacterMaterialPathInfo> MakePaths() {
    return {
        {ShaderType::Default, Level::Low, "Materials/avatar_default_LOD0"},
        {ShaderType::Default, Level::Medium, "Materials/avatar_default_LOD1"},
        {ShaderType::Default, Level::High, "Materials/avatar_default_LOD2"},
        {ShaderType::Additive, Level::Low, "Materials/avatar_additive_LOD0"},
        {ShaderType::Additive, Level::Medium, "Materials/avatar_additive_LOD1"},
        {ShaderType::Additive, Level::High, "Materials/avatar_additive_LOD2"},
        {ShaderType::Shine, Level::Low, "Materials/avatar_shine_LOD0"},
        {ShaderType::Shine, Level::Medium, "Materials/avatar_shine_LOD1"},
        {ShaderType::Shine, Level::High, "Materials/avatar_shine_LOD2"},
    };
}

struct MaterialPaths {
    std::vector<CharacterMaterial::CharacterMaterialPathInfo> rows = MakePaths();
};

// constinit rules out work at program start, so the table of strings is built when it is first
// read through the arrow.
constinit FirstUse<MaterialPaths> paths;

/// Holds the copy while the texture factory answers, which may be on a later frame.
class TextureRequest : public Object {
public:
    TextureRequest(Ref<Material> copy, std::string textureName, bool async, Callback<Ref<Material>> done)
        : _copy(copy), _textureName(std::move(textureName)), _async(async), _done(std::move(done)) {}

    void Start(const Shared<TextureRequest>& self) {
        // Set before asking, because the answer may come inside Ask, and Finish has to find the
        // reference there to release it.
        _self = self;
        Ask();
    }

private:
    void Ask() {
        const Ref<Factories> factories = Factories::Instance();
        // A material that names no texture is drawn by its colours alone.
        if (!factories || _textureName.empty()) {
            Finish(nullptr);
            return;
        }
        // The callback holds a plain pointer to this request; _self is what keeps that pointer
        // valid until the answer.
        factories->TextureFactory().RequestItemInstance(_textureName, {this, &TextureRequest::Answered}, _async);
    }

    void Answered(Ref<Texture> texture) {
        // A bundle that was still being copied can fail once; the second answer stands, whatever it is.
        if (!texture && !_askedAgain) {
            // Set before asking again, since a synchronous answer re-enters this method. Two
            // failures in a row thus end in Finish(nullptr), not in a loop.
            _askedAgain = true;
            Ask();
            return;
        }
        Finish(texture);
    }

    void Finish(Ref<Texture> texture) {
        // Moving the reference into a local ends the request's hold on itself, yet leaves the
        // members alive until the callback has returned.
        const Shared<TextureRequest> keepAlive = std::move(_self);
        if (_copy) {
            _copy->SetMainTexture(texture);
        }
        if (_done) {
            _done(_copy);
        }
    }

    Ref<Material> _copy;
    std::string _textureName;
    bool _async;
    Callback<Ref<Material>> _done;
    bool _askedAgain = false;
    // A deliberate cycle: the request owns itself from Start to Finish.
    Shared<TextureRequest> _self;
};

}  // namespace

const std::vector<CharacterMaterial::CharacterMaterialPathInfo>& CharacterMaterial::_materialPaths() {
    return paths->rows;
}

std::optional<std::string> CharacterMaterial::GetMaterialPath(CharacterMaterialShaderType shaderType,
                                                              DeviceInfo::PerformanceLevel level) {
    for (const CharacterMaterialPathInfo& row : _materialPaths()) {
        if (row.ShaderType == shaderType && row.PerformanceLevel == level) {
            return row.MaterialPath;
        }
    }
    return std::nullopt;
}

void CharacterMaterial::Request(const std::string& textureName, CharacterMaterialShaderType shaderType, bool forceLevel,
                                DeviceInfo::PerformanceLevel forcedLevel, bool async, Callback<Ref<Material>> done) {
    const Level level = forceLevel ? forcedLevel : DeviceInfo::Instance().performanceLevel();
    // A forced level serves the menus' previews, which draw no shine.
    const ShaderType kind = shaderType == ShaderType::Shine && forceLevel ? ShaderType::Default : shaderType;
    const std::optional<std::string> path = GetMaterialPath(kind, level);
    if (!path) {
        if (done) {
            done(nullptr);
        }
        return;
    }
    RequestMaterial(textureName, *path, async, std::move(done));
}

void CharacterMaterial::RequestMaterial(const std::string& textureName, const std::string& materialPath, bool async,
                                        Callback<Ref<Material>> done) {
    // A failed load is not tested here, because SetTexture logs an empty template and answers for
    // it.
    SetTexture(Resources::Load<Material>(materialPath), textureName, async, std::move(done));
}

void CharacterMaterial::SetTexture(Ref<Material> templateMaterial, const std::string& textureName, bool async,
                                   Callback<Ref<Material>> done) {
    if (!templateMaterial) {
        QuexDebug::LogError("[CharacterMaterial] The template of a character material is missing.");
        if (done) {
            done(nullptr);
        }
        return;
    }
    // The texture goes into a copy, so the loaded template stays unchanged for the next character
    // that uses it.
    const auto request = MakeShared<TextureRequest>(templateMaterial->Copy(), textureName, async, std::move(done));
    request->Start(request);
}

}  // namespace zemlin
