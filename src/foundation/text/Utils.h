#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Scene.h"
#include "foundation/text/StringExtensions.h"

namespace zemlin {

class Utils {
public:
    static constexpr StringComparison stringComparison = StringComparison::Exact;
    static constexpr StringComparison stringComparisonIgnoreCase = StringComparison::IgnoreCase;
    static int stringComparer(std::string_view a, std::string_view b);
    static int stringComparerIgnoreCase(std::string_view a, std::string_view b) {
        return Text::CompareIgnoringCase(a, b);
    }

    static std::string stackTrace();

    /// "/Root/Child"; empty for none.
    static std::string GetLongName(Ref<Transform> node);
    static std::string GetLongNameList(const std::vector<Ref<Component>>& components);

    /// As the invariant culture reads it, or else as the device's does.
    static DateTime StringToDateTime(std::string_view text, DateTime fallback);
    static std::string GetIntBinaryString(int number);
    /// "us" for "en-US"; empty unless there are exactly two parts.
    static std::string GetContryCodeFromLocale(std::string_view locale);

    static bool IsEnum(const Type& type) { return type.Kind() == TypeKind::Enum; }
    static bool IsInterface(const Type& type) {
        return type.IsAbstract() && !type.Base() && !type.IsObject() && type.Members().empty();
    }
    static const Type* BaseType(const Type& type) { return type.Base(); }
    template <class Mark>
    static const Mark* GetCustomAttribute(const Type& type) {
        return type.FindMark<Mark>();
    }

    template <class T, class Convert>
    static auto ConvertAll(const std::vector<T>& elements, const Convert& convert) {
        std::vector<std::invoke_result_t<Convert, T>> converted;
        std::ranges::transform(elements, std::back_inserter(converted), convert);
        return converted;
    }

    static void ThreadSleep(Duration span);
    /// The longer side of the screen over the shorter.
    static float GetAspectRatio();

    template <class T>
    static Ref<T> FindObject() {
        return Scene::FindFirst<T>();
    }

    template <class T>
    static Ref<T> FindInThisOrParent(Ref<Transform> node, const Delegate<bool(T&)>& predicate = nullptr) {
        for (; node; node = node->Parent()) {
            if (const Ref<T> found = node->Owner().Get<T>(); found && (!predicate || predicate(*found))) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    static Ref<T> FindInParents(const Component& component, const Delegate<bool(T&)>& predicate = nullptr) {
        return FindInThisOrParent<T>(component.Node().Parent(), predicate);
    }

    template <class T>
    static Ref<T> FindComponentInThisOrParents(const Transform& node) {
        return FindInThisOrParent<T>(node.Node());
    }
    /// In spite of its name, this form starts at the parent.
    template <class T>
    static Ref<T> FindComponentInThisOrParents(const Component& component) {
        return FindInParents<T>(component);
    }

    /// For a debug screen: a bar as long as `ratio`, `offset` rows up from the bottom.
    static void Bar(std::string_view text, float ratio, int offset, Color color);
    static void DebugStar(Vec3 position, float length, Color color, float duration);
};

}  // namespace zemlin
