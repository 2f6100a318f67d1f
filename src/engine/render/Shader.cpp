#include "engine/render/Shader.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/gpu/ShaderProgram.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

// The text starts with a line break, which ends the name line that Flat puts before it. In the
// premultiplied variant the tint is multiplied by its own alpha, because the texel already is by
// its own and the product of the two must be as well.
constexpr std::string_view FLAT_SOURCE = R"(
#pragma queue 3000
#pragma blend alpha
#pragma depth none
#pragma two-sided
#pragma default _Color 1 1 1 1

VARYING vec4 shade;
VARYING vec2 texel;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    gl_Position = Project(FromCamera(position));
    shade = color * _Color;
#ifdef PREMULTIPLIED
    shade.rgb *= shade.a;
#endif
    texel = TextureUv();
}
#else
void main() {
#ifdef TEXTURED
    pixel = texture(mainTexture, texel) * shade;
#else
    pixel = shade;
#endif
}
#endif
)";

constinit Ref<Shader> flat;

/// The next word, as its position among `names`.
template <class Mode>
Mode ReadMode(std::istream& words, std::initializer_list<std::string_view> names) {
    std::string word;
    words >> word;
    // The position becomes the enum's value, so the lists in ReadPragma must keep the order of the
    // enums: "test" is at 1, which is DepthMode::Test. An unknown word fails the stream, which
    // makes ReadPragma return false.
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) {
        words.setstate(std::ios::failbit);
    }
    return static_cast<Mode>(found - names.begin());
}

void ReadDefault(std::istream& words, ShaderValues& defaults) {
    std::string name;
    Vec4 value;
    words >> name >> value.x;
    // Stops at the end of the line, since one more read there would fail the stream and reject the
    // line. "_Color 1 0 0" thus sets three components.
    for (int component = 1; component < Vec4::length() && !words.eof(); ++component) {
        words >> value[component];
    }
    defaults.SetVector(name, value);
}

/// False if it makes no sense.
bool ReadPragma(std::istream& words, ShaderSettings& settings) {
    std::string key;
    words >> key;
    if (key == "name") {
        // Takes the rest of the line, because a name may contain spaces.
        std::getline(words >> std::ws, settings.name);
    } else if (key == "queue") {
        words >> settings.queue;
    } else if (key == "blend") {
        settings.blend = ReadMode<BlendMode>(words, {"none", "alpha", "additive"});
    } else if (key == "depth") {
        settings.depth = ReadMode<DepthMode>(words, {"write", "test", "none", "behind"});
    } else if (key == "two-sided") {
        settings.twoSided = true;
    } else if (key == "bends") {
        settings.bends = true;
    } else if (key == "displaces") {
        settings.displaces = true;
    } else if (key == "default") {
        ReadDefault(words, settings.defaults);
    } else {
        return false;
    }
    return !words.fail();
}

}  // namespace

struct Shader::Programs {
    // Indexed by textured, premultiplied and bent, in that order, each as 0 or 1.
    ShaderProgram byVariant[2][2][2];
};

ENGINE_REGISTER(Shader);

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Base<Asset>().Property("source", &Shader::Source, &Shader::SetSource);
}

Ref<Shader> Shader::Create(std::string source) {
    const ShaderSettings settings = ReadSettings(source);
    const Ref<Shader> shader = Asset::Create<Shader>();
    shader->SetName(settings.name);
    shader->SetSource(std::move(source));
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    // Checked first, so a resource that gives itself this name cannot take the place of the
    // built-in shader.
    if (name == FLAT_NAME) {
        return Flat();
    }
    for (const Ref<Shader>& shader : Resources::LoadAll<Shader>("Shaders")) {
        if (shader->Settings().name == name) {
            return shader;
        }
    }
    return nullptr;
}

Shader& Shader::Flat() {
    if (!flat) {
        flat = Create("#pragma name " + std::string(FLAT_NAME) + std::string(FLAT_SOURCE));
    }
    return *flat;
}

ShaderSettings Shader::ReadSettings(std::string_view source) {
    ShaderSettings settings;
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (std::string first; words >> first && first == "#pragma" && !ReadPragma(words, settings)) {
            throw FormatError("A shader cannot say '" + line + "'.");
        }
    }
    return settings;
}

Shader::Shader() : _programs(std::make_unique<Programs>()) {}

Shader::~Shader() = default;

void Shader::SetSource(std::string source) {
    // Throws before anything has changed, so a bad text leaves the shader as it was. The programs
    // are replaced last because the old ones were compiled from the old text.
    _settings = ReadSettings(source);
    _source = std::move(source);
    _programs = std::make_unique<Programs>();
}

ShaderProgram* Shader::Program(ShaderVariant variant) const {
    ShaderProgram& program = _programs->byVariant[variant.textured][variant.premultiplied][variant.bent];
    return program.Prepare(*this, variant) ? &program : nullptr;
}

}  // namespace engine
