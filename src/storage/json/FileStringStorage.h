#pragma once

#include <string>
#include <string_view>

namespace zemlin {

/// A place that holds one text.
class IStringStorage {
public:
    virtual ~IStringStorage() = default;

    virtual bool CanRead() = 0;
    virtual bool Overwrite(std::string_view text) = 0;
    virtual std::string Read() = 0;
};

/// A text as a file: a UTF-8 byte-order mark, the text and a line feed. Every operation creates the file if it is
/// missing, and lets I/O errors through.
class FileStringStorage : public IStringStorage {
public:
    explicit FileStringStorage(std::string path) : _path(std::move(path)) {}

    bool CanRead() override;
    bool Overwrite(std::string_view text) override;
    /// With the line feed.
    std::string Read() override;

private:
    std::string _path;
};

}  // namespace zemlin
