// The recipe `native.font`: an installed font file, carried along whole. Its other entries are the `Font`'s own.
//
//     native.font { file = "opentype/dosis/Dosis-ExtraBold.otf", scale = 1.1, fallback = "Fonts/Fallback" }

#include "bake/Extension.h"
#include "engine/runtime/Errors.h"
#include "engine/widgets/text/Font.h"

namespace bake {

namespace {

constexpr std::string_view INSTALLED_FONTS = "/usr/share/fonts/";

Value MakeFont(Job& job, const Value& table) {
    const std::string path = std::string(INSTALLED_FONTS) + table["file"].AsText();
    Bytes file = job.Read(path);
    if (!Font::CanRead(file)) {
        throw FormatError("'" + path + "' is no scalable font.");
    }
    Value description = DescriptionOf(Font());
    for (const auto& [key, entry] : table.AsMap()) {
        description.AsMap().Set(key, entry);
    }
    description.AsMap().Set("file", std::move(file));
    return description;
}

const Extension FONT(Recipe{"font", &MakeFont});

}  // namespace

}  // namespace bake
