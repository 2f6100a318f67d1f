/*
 * Converts values between Lua and the baker. Reader walks a Lua value recursively, decides from a
 * table's keys whether it becomes a list or a map, and remembers finished tables by address so
 * that a repeated one is read once. PushValue goes the other way, but a round trip is not exact:
 * bytes, for one, come back as text.
 */
#include "bake/lua/LuaValues.h"

#include <map>
#include <unordered_map>

#include <fmt/core.h>
#include <lua.hpp>

#include "engine/runtime/Errors.h"

namespace bake {

namespace {

// The outermost table has depth 0, so 151 nested tables pass. A table is remembered only once it
// has been read in full, so one that contains itself is never found in _tables, and this limit is
// what ends the recursion.
constexpr int MAX_DEPTH = 150;
constexpr int SLOTS_PER_LEVEL = 4;

std::string_view TextAt(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return {text, length};
}

class Reader {
public:
    explicit Reader(lua_State* lua) : _lua(lua) {}

    Value Read(int index, int depth) {
        switch (lua_type(_lua, index)) {
            case LUA_TNIL:
                return {};
            case LUA_TBOOLEAN:
                return lua_toboolean(_lua, index) != 0;
            case LUA_TNUMBER:
                return lua_isinteger(_lua, index) ? Value(lua_tointeger(_lua, index))
                                                  : Value(lua_tonumber(_lua, index));
            case LUA_TSTRING:
                return TextAt(_lua, index);
            case LUA_TTABLE:
                return ReadOnce(lua_absindex(_lua, index), depth);
            default:
                throw FormatError(fmt::format("A {} cannot be baked.", luaL_typename(_lua, index)));
        }
    }

private:
    Value ReadOnce(int index, int depth) {
        if (depth > MAX_DEPTH || !lua_checkstack(_lua, SLOTS_PER_LEVEL)) {
            throw FormatError("A table contains itself.");
        }
        const void* address = lua_topointer(_lua, index);
        if (const auto known = _tables.find(address); known != _tables.end()) {
            return known->second;
        }
        const bool hasStandIn = luaL_callmeta(_lua, index, "__describe");
        Value table = ReadTable(hasStandIn ? lua_gettop(_lua) : index, depth + 1);
        lua_pop(_lua, hasStandIn ? 1 : 0);
        return _tables[address] = std::move(table);
    }

    Value ReadTable(int index, int depth) {
        // Lua visits keys in no fixed order. Sorting them makes equal tables give the same result,
        // whatever order they were filled in.
        std::map<lua_Integer, Value> numbered;
        std::map<std::string_view, Value> named;
        // Popping one slot removes the value and leaves the key, which lua_next needs to find the
        // next entry.
        for (lua_pushnil(_lua); lua_next(_lua, index) != 0; lua_pop(_lua, 1)) {
            if (lua_isinteger(_lua, -2)) {
                numbered.emplace(lua_tointeger(_lua, -2), Read(-1, depth));
            } else if (lua_type(_lua, -2) == LUA_TSTRING) {
                named.emplace(TextAt(_lua, -2), Read(-1, depth));
            } else {
                throw FormatError("A key is a text or an integer.");
            }
        }

        // The keys are distinct and sorted, so starting at 1 and ending at their count means there
        // are no gaps. Keys 1, 2, 3 make a list; 1, 2, 4 end at 4 with a count of 3 and become the
        // texts "1", "2" and "4". No integer keys also counts as a sequence, which makes {} an
        // empty list.
        const bool isSequence =
            numbered.empty() || (numbered.begin()->first == 1 && numbered.rbegin()->first == std::ssize(numbered));
        ValueList items;
        ValueMap map;
        for (auto& [number, item] : numbered) {
            if (isSequence) {
                items.push_back(std::move(item));
            } else {
                map.Add(std::to_string(number), std::move(item));
            }
        }
        if (isSequence && named.empty()) {
            return items;
        }
        for (auto& [name, entry] : named) {
            map.Add(name, std::move(entry));
        }
        // A table with both kinds of key keeps its sequence under one name: {10, 20, color =
        // "red"} becomes color and items, with 10 and 20 in items.
        if (!items.empty()) {
            map.Add("items", std::move(items));
        }
        return map;
    }

    lua_State* _lua;
    std::unordered_map<const void*, Value> _tables;
};

void PushText(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
}

}  // namespace

Value FromLua(lua_State* lua, int index) {
    return Reader(lua).Read(index, 0);
}

void PushValue(lua_State* lua, const Value& value) {
    luaL_checkstack(lua, SLOTS_PER_LEVEL, nullptr);
    if (value.IsBool()) {
        lua_pushboolean(lua, value.AsBool());
    } else if (value.IsInteger()) {
        lua_pushinteger(lua, value.AsInt64());
    } else if (value.IsNumber()) {
        lua_pushnumber(lua, value.AsDouble());
    } else if (value.Kind() == ValueKind::Bytes) {
        PushText(lua, AsText(value.AsBytes()));
    } else if (value.IsList()) {
        lua_newtable(lua);
        lua_Integer position = 0;
        // Each call pushes exactly one value, which rawseti then takes off. A null item leaves a
        // hole, so a list with a null in the middle would read back as a map.
        for (const Value& item : value.AsList()) {
            PushValue(lua, item);
            lua_rawseti(lua, -2, ++position);
        }
    } else if (value.IsMap()) {
        lua_newtable(lua);
        for (const auto& [key, entry] : value.AsMap()) {
            PushText(lua, key);
            PushValue(lua, entry);
            lua_rawset(lua, -3);
        }
    } else if (value.IsNull()) {
        lua_pushnil(lua);
    } else {
        PushText(lua, value.AsText());
    }
}

}  // namespace bake
