/*
 * Bakes a Lua source by running it in a fresh Lua state and emitting the descriptions it answers.
 * BakeLua stores the job's address in the state's extra space, where the host functions find it
 * through JobOf, and then calls RunSource in protected mode. RunSource opens the libraries, sets
 * up the sandbox and vocabulary, runs the source and passes each result to Emit. Exceptions from
 * the job travel through Lua as Lua errors, gain a trail of source lines, and leave BakeLua as a
 * FormatError.
 */
#include <memory>

#include <fmt/core.h>
#include <lua.hpp>

#include "bake/Extension.h"
#include "bake/core/TrackedJob.h"
#include "bake/lua/LuaValues.h"
#include "engine/runtime/Errors.h"

// Lua is linked in its C++ build, where its errors unwind as exceptions and so run our destructors.

namespace bake {

namespace {

constexpr std::string_view SANDBOX =
#include "sandbox.lua.inc"
    ;
constexpr std::string_view VOCABULARY =
#include "vocabulary.lua.inc"
    ;

TrackedJob& JobOf(lua_State* lua) {
    return **static_cast<TrackedJob**>(lua_getextraspace(lua));
}

// Leaves the compiled function on the stack without running it. The mode "t" accepts source text
// only and refuses precompiled chunks.
void Compile(lua_State* lua, std::string_view text, const std::string& chunkName) {
    if (luaL_loadbufferx(lua, text.data(), text.size(), chunkName.c_str(), "t") != LUA_OK) {
        lua_error(lua);
    }
}

/// Turns what `FUNCTION` throws into a Lua error.
template <lua_CFunction FUNCTION>
int Protected(lua_State* lua) {
    try {
        return FUNCTION(lua);
    } catch (const std::exception& error) {
        // Lua copies the message, so it outlives the exception, and the Lua error is raised only
        // after the handler has ended. Lua's own errors are not std::exceptions and pass through
        // the catch unchanged.
        lua_pushstring(lua, error.what());
    }
    return lua_error(lua);
}

int CallNative(lua_State* lua) {
    ValueList arguments;
    for (int index = 1; index <= lua_gettop(lua); ++index) {
        arguments.push_back(FromLua(lua, index));
    }
    // The upvalue is the name that FindNative has already looked up with success, so the result is
    // not checked for null here.
    const auto* function = FindExtension<NativeFunction>(lua_tostring(lua, lua_upvalueindex(1)));
    PushValue(lua, function->call(JobOf(lua), arguments));
    return 1;
}

int FindNative(lua_State* lua) {
    if (!FindExtension<NativeFunction>(luaL_checkstring(lua, 1))) {
        return 0;
    }
    lua_pushcclosure(lua, &Protected<CallNative>, 1);
    return 1;
}

int HasRecipe(lua_State* lua) {
    lua_pushboolean(lua, FindExtension<Recipe>(luaL_checkstring(lua, 1)) != nullptr);
    return 1;
}

int CompileFile(lua_State* lua) {
    const std::string path = luaL_checkstring(lua, 1);
    Compile(lua, JobOf(lua).ReadText(path), "@" + path);
    return 1;
}

int Exists(lua_State* lua) {
    lua_pushboolean(lua, JobOf(lua).Exists(luaL_checkstring(lua, 1)));
    return 1;
}

int Ancestors(lua_State* lua) {
    const Value& ancestors = JobOf(lua).TypeNamed(luaL_checkstring(lua, 1))["ancestors"];
    PushValue(lua, ancestors.IsNull() ? ValueList() : ancestors);
    return 1;
}

int Offer(lua_State* lua) {
    JobOf(lua).Offer(luaL_checkstring(lua, 1), luaL_checkstring(lua, 2));
    return 0;
}

int Expect(lua_State* lua) {
    JobOf(lua).Expect(luaL_checkstring(lua, 1), luaL_checkstring(lua, 2), luaL_optstring(lua, 3, ""));
    return 0;
}

constexpr luaL_Reg HOST[] = {
    {"native", &FindNative},
    {"has_recipe", &HasRecipe},
    {"compile", &Protected<CompileFile>},
    {"exists", &Protected<Exists>},
    {"ancestors", &Protected<Ancestors>},
    {"offer", &Protected<Offer>},
    {"expect", &Protected<Expect>},
    {nullptr, nullptr},
};

/// None that reaches the disk or the clock.
constexpr luaL_Reg LIBRARIES[] = {
    {LUA_GNAME, &luaopen_base},       {LUA_TABLIBNAME, &luaopen_table}, {LUA_STRLIBNAME, &luaopen_string},
    {LUA_MATHLIBNAME, &luaopen_math}, {LUA_UTF8LIBNAME, &luaopen_utf8},
};

/// Adds the lines of content that led to an error, innermost first.
int AddTrail(lua_State* lua) {
    std::string message = luaL_tolstring(lua, 1, nullptr);
    lua_Debug frame;
    for (int level = 1; lua_getstack(lua, level, &frame) && lua_getinfo(lua, "Sl", &frame); ++level) {
        if (frame.source[0] == '@') {
            message += fmt::format("\n    from {}:{}", frame.source + 1, frame.currentline);
        }
    }
    lua_pushstring(lua, message.c_str());
    return 1;
}

/// Takes a source's path and answers nothing; the resources are emitted.
int RunSource(lua_State* lua) {
    const std::string path = lua_tostring(lua, 1);
    for (const luaL_Reg& library : LIBRARIES) {
        luaL_requiref(lua, library.name, library.func, true);
    }
    luaL_newlib(lua, HOST);
    // Each luaL_requiref leaves its library on the stack: the path is at 1, the five libraries at
    // 2 to 6, and the host table at 7.
    const int host = lua_gettop(lua);

    Compile(lua, VOCABULARY, "=vocabulary");
    lua_pushvalue(lua, host);
    Compile(lua, SANDBOX, "=sandbox");
    lua_pushvalue(lua, host);
    lua_call(lua, 1, 1);
    // The vocabulary was pushed first so that it lies below its two arguments, the host table and
    // what the sandbox call just answered. Its own answer is the function that is called next with
    // the path and the resource.
    lua_call(lua, 2, 1);

    PushValue(lua, path);
    PushValue(lua, ResourceOf(path));
    lua_call(lua, 2, 1);
    // A Lua table without entries reads as an empty list, not an empty map, so a source that makes
    // nothing has to be caught before AsMap.
    if (const Value descriptions = FromLua(lua, -1); descriptions != ValueList()) {
        for (const auto& [resource, description] : descriptions.AsMap()) {
            JobOf(lua).Emit(resource, description);
        }
    }
    return 0;
}

void BakeLua(Job& job, const std::string& path) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), &lua_close);
    lua_State* lua = state.get();
    *static_cast<TrackedJob**>(lua_getextraspace(lua)) = &dynamic_cast<TrackedJob&>(job);

    lua_pushcfunction(lua, &AddTrail);
    lua_pushcfunction(lua, &Protected<RunSource>);
    PushValue(lua, path);
    if (lua_pcall(lua, 1, 0, 1) != LUA_OK) {
        // The error takes the message before the state closes and frees the Lua string.
        throw FormatError(lua_tostring(lua, -1));
    }
}

const Extension LUA(SourceKind{".lua", &BakeLua});

}  // namespace

}  // namespace bake
