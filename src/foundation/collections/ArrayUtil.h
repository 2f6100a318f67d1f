#pragma once

namespace zemlin {

class ArrayUtil {
public:
    /// Element by element. Arrays that may be absent are optionals, and an absent one equals only another.
    template <class Array>
    static bool ArraysAreEqual(const Array& first, const Array& second) {
        return first == second;
    }
};

}  // namespace zemlin
