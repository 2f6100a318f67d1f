#pragma once

namespace engine {

// All that a header needs in order to declare `static void Describe(TypeBuilder<T>& type);`. The source file that
// defines it includes "engine/reflect/TypeBuilder.h".

class Type;

template <class T>
class TypeBuilder;

/// The description of any type that can be described.
template <class T>
const Type& TypeOf();

}  // namespace engine
