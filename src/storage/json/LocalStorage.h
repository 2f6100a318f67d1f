/*
 * Turns one shared object into JSON text and back, while a string storage does the actual reading
 * and writing. Read swaps in a newly built object, ReadAndSerializeOnto fills one that the caller
 * already has, and Write stores the held object. An empty text from the storage counts as nothing
 * stored.
 */
#pragma once

#include "engine/platform/Files.h"
#include "engine/runtime/text/Format.h"
#include "foundation/paths/FileUtility.h"
#include "storage/json/FileStringStorage.h"
#include "storage/json/JsonApi.h"

namespace zemlin {

/// Keeps one object as JSON in a string storage, by default the file at its path. Each load and save works on a
/// duplicate of the context.
template <class T>
class LocalStorage {
public:
    LocalStorage(Shared<T> object, std::string_view path, const Shared<JsonContext>& context = nullptr,
                 Shared<IStringStorage> storage = nullptr)
        : _object(std::move(object)),
          _localUrl(FileUtility::ConvertToPathWithForwardSlashes(path)),
          _jsonContext(JsonContext::OrFresh(context)),
          _stringStorage(storage ? storage : MakeShared<FileStringStorage>(_localUrl)) {}

    const Shared<T>& Object() const { return _object; }
    const std::string& LocalUrl() const { return _localUrl; }
    bool CanLoad() const { return _stringStorage->CanRead(); }

    /// Replaces the object. False if nothing is stored; throws if what is stored is no object.
    bool Read() {
        const std::string text = _stringStorage->Read();
        if (text.empty()) {
            return false;
        }
        auto object = JsonApi::Deserialize<Shared<T>>(text, _jsonContext->Duplicate());
        if (!object) {
            throw FormatError(
                Format("obj.IsValid() = false. Stored file may be broken for obj={0} at url={1}.", "", _localUrl));
        }
        // Reached only after parsing has succeeded, so a throw above leaves the previous object in
        // place. Copies of the pointer taken earlier from Object() keep referring to the old
        // object.
        _object = std::move(object);
        return true;
    }

    // Fills the given instance instead of making a new one, and leaves it untouched when nothing
    // is stored. The held pointer is not replaced.
    void ReadAndSerializeOnto(T& target) const {
        if (const std::string text = _stringStorage->Read(); !text.empty()) {
            JsonReflectionParser::DeserializeOnto(target, JsonDict::Deserialize(text), _jsonContext->Duplicate());
        }
    }

    bool Write() const {
        if (!_object) {
            throw InvalidOperationError(
                Format("_object is null. Do nullcheck before calling {0}.Write().", TypeOf<T>().QualifiedName()));
        }
        // False comes back both when the serializer gives no text and when the storage reports
        // that the overwrite failed.
        const std::optional<std::string> text = JsonApi::Serialize(_object, _jsonContext->Duplicate());
        return text && _stringStorage->Overwrite(*text);
    }

    void DeleteLocalFile() const { Files::Delete(_localUrl); }

    bool Clear() const {
        if (!CanLoad()) {
            return false;
        }
        DeleteLocalFile();
        return true;
    }

private:
    Shared<T> _object;
    // Must stay declared before _stringStorage: members are initialized in declaration order, and
    // the default FileStringStorage is built from this path.
    std::string _localUrl;
    Shared<JsonContext> _jsonContext;
    Shared<IStringStorage> _stringStorage;
};

}  // namespace zemlin
