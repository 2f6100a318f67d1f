#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/Asset.h"
#include "engine/assets/PendingLoad.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/OrderedMap.h"

namespace engine {

/// A load that ends with an object, or with none.
class ObjectLoad : public PendingLoad {
public:
    /// None until it is done.
    template <class T>
    Ref<T> Result() const {
        return _result.As<T>();
    }

protected:
    Ref<Object> _result;
};

/// Templates and assets in one file, that can leave memory together. They may refer to resources, which stay.
class ResourceBundle : public Asset {
public:
    /// What becomes of the templates and assets that were loaded from a bundle. Copies of them always stay.
    enum class Loaded { Keep, Destroy };

    /// None, and a logged error, if the file is missing or damaged.
    static Ref<ResourceBundle> Open(const std::string& file);
    /// Its result is a `ResourceBundle`.
    static Shared<ObjectLoad> StartOpening(std::string file);

    /// As `Resources::Load`, by an item's name.
    template <class T>
    Ref<T> Load(const std::string& name) {
        return Ref<T>::Cast(Load(name, typeid(T)));
    }
    template <class T>
    Shared<ObjectLoad> StartLoading(std::string name) {
        return StartLoading(std::move(name), typeid(T));
    }

    Object* Load(const std::string& name, const std::type_info& wanted);
    Shared<ObjectLoad> StartLoading(std::string name, const std::type_info& wanted);

    /// Destroys the bundle at once.
    void Unload(Loaded loaded);

private:
    Value _documents;
    OrderedMap<std::string, Ref<Object>> _items;
    std::vector<Ref<Object>> _made;
};

}  // namespace engine
