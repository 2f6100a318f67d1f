#pragma once

#include "bake/Job.h"

struct lua_State;

namespace bake {

/// The Lua value at a stack index, by the rules in Extension.h. A table that occurs twice is shared in the result. One
/// whose metatable has a `__describe` function stands for what that answers.
Value FromLua(lua_State* lua, int index);

void PushValue(lua_State* lua, const Value& value);

}  // namespace bake
