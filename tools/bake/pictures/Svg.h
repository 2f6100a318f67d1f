#pragma once

#include <string_view>

#include "engine/render/Image.h"

namespace bake {

/// Draws a document at `scale` pixels for each unit of its width and height. Clear pixels take the colour of the
/// nearest painted one, so that filtering leaves no dark fringe. Throws `FormatError` for a faulty document.
engine::Image DrawSvg(std::string_view document, float scale);

/// The value of an attribute of the document's outermost element; empty if it has none of that name.
std::string_view SvgAttribute(std::string_view document, std::string_view name);

}  // namespace bake
