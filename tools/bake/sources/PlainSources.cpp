/*
 * Bakes text and JSON files into text assets, and lets scripts read such files or list them.
 * ParseJson does the strict reading for both the bake and the script function, and ToTree turns
 * its result into the engine's own values. Files are reached through the Job. The Extension
 * constants tie each function to a file ending or a script name.
 */
#include "bake/sources/PlainSources.h"

#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/Extension.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

using Json = nlohmann::json;

// Calls itself for the items of arrays and objects. Object entries arrive sorted by key, as the
// JSON library keeps them, and not in the order of the file.
Value ToTree(const Json& json) {
    ValueList list;
    ValueMap map;
    switch (json.type()) {
        case Json::value_t::boolean:
            return json.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return json.get<std::int64_t>();
        case Json::value_t::number_float:
            return json.get<double>();
        case Json::value_t::string:
            return json.get<std::string>();
        case Json::value_t::array:
            for (const Json& item : json) {
                list.push_back(ToTree(item));
            }
            return list;
        case Json::value_t::object:
            for (const auto& entry : json.items()) {
                map.Add(entry.key(), ToTree(entry.value()));
            }
            return map;
        // JSON's null becomes an empty Value.
        default:
            return {};
    }
}

void BakeText(Job& job, const std::string& path) {
    job.Emit(ResourceOf(path), TextAssetOf(job.Read(path)));
}

// Parses just to refuse a bad file while baking; the tree is dropped, and the asset keeps the
// file's text as it was written.
void BakeJson(Job& job, const std::string& path) {
    ParseJson(job.ReadText(path));
    BakeText(job, path);
}

Value ReadText(Job& job, const ValueList& arguments) {
    return job.ReadText(arguments.at(0).AsText());
}

Value ReadJson(Job& job, const ValueList& arguments) {
    return ParseJson(job.ReadText(arguments.at(0).AsText()));
}

Value ListFiles(Job& job, const ValueList& arguments) {
    const std::vector<std::string> paths = job.List(arguments.at(0).AsText());
    return ValueList(paths.begin(), paths.end());
}

const Extension TEXT(SourceKind{".txt", &BakeText});
const Extension JSON(SourceKind{".json", &BakeJson});
const Extension READ_TEXT(NativeFunction{"read_text", &ReadText});
const Extension READ_JSON(NativeFunction{"read_json", &ReadJson});
const Extension LIST_FILES(NativeFunction{"list_files", &ListFiles});

}  // namespace

Value TextAssetOf(Bytes data) {
    return ValueMap{{std::string(TYPE_KEY), "TextAsset"}, {"data", std::move(data)}};
}

Value ParseJson(std::string_view text) {
    // A stack with one set of keys for each object still open, as a key may come again at another
    // depth: {"a": {"a": 1}} passes, while {"a": 1, "a": 2} is refused. The parser itself would
    // accept the second.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    const auto refuseRepeatedKeys = [&](int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            keysOfOpenObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            keysOfOpenObjects.pop_back();
        } else if (event == Json::parse_event_t::key && !keysOfOpenObjects.back().insert(parsed).second) {
            throw FormatError(fmt::format("The key {} is given twice.", parsed.dump()));
        }
        // False would tell the parser to drop the value.
        return true;
    };
    try {
        return ToTree(Json::parse(text, refuseRepeatedKeys));
    } catch (const Json::exception& error) {
        // Turns the library's own errors into the kind that callers of ParseJson expect.
        throw FormatError(error.what());
    }
}

}  // namespace bake
