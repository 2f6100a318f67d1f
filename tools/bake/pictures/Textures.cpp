// An SVG file becomes a texture with mipmaps, a pixel for each of its units. `data-repeats="true"` on its outermost
// element makes it tile. The recipe does the same for a document made in Lua:
//
//     native.texture { svg = document, scale = 2, sampling = { repeats = true, mipmaps = true } }

#include "bake/pictures/Textures.h"

#include "bake/Extension.h"
#include "bake/pictures/Svg.h"
#include "engine/reflect/TypeBuilder.h"

namespace bake {

namespace {

struct TextureTable {
    static void Describe(TypeBuilder<TextureTable>& type) {
        type.Field("svg", &TextureTable::svg)
            .Field("scale", &TextureTable::scale)
            .Field("sampling", &TextureTable::sampling);
    }

    std::string svg;
    float scale = 1;
    TextureSampling sampling{.mipmaps = true};
};

Value MakeTexture(Job&, const Value& table) {
    const auto recipe = ReadAs<TextureTable>(table);
    return DescribeTexture(DrawSvg(recipe.svg, recipe.scale), recipe.sampling);
}

void BakeSvg(Job& job, const std::string& path) {
    const std::string svg = job.ReadText(path);
    const TextureSampling sampling{.repeats = SvgAttribute(svg, "data-repeats") == "true", .mipmaps = true};
    job.Emit(ResourceOf(path), DescribeTexture(DrawSvg(svg, 1), sampling));
}

const Extension TEXTURE(Recipe{"texture", &MakeTexture});
const Extension SVG(SourceKind{".svg", &BakeSvg});

}  // namespace

Value DescribeTexture(Image image, TextureSampling sampling) {
    Texture texture;
    texture.SetPixels(std::move(image));
    texture.SetSampling(sampling);
    return DescriptionOf(texture);
}

}  // namespace bake
