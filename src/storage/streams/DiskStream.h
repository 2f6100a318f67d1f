#pragma once

#include <optional>

#include "engine/platform/OpenFile.h"
#include "storage/streams/Stream.h"

namespace zemlin {

/// A stream over a file. It holds nothing back, so a write that fails throws at once; write in large pieces.
class DiskStream final : public Stream {
public:
    DiskStream(std::string path, FileOpening opening)
        : _opening(opening), _file(std::in_place, std::move(path), opening) {}

    bool CanRead() const override {
        return _file && (_opening == FileOpening::Read || _opening == FileOpening::Update);
    }
    bool CanSeek() const override { return _file && _opening != FileOpening::Append; }
    bool CanWrite() const override { return _file && _opening != FileOpening::Read; }

    std::int64_t Length() const override { return File().Size(); }
    void SetLength(std::int64_t length) override { File().SetSize(length); }
    std::int64_t Position() const override { return File().Position(); }
    void SetPosition(std::int64_t position) override { File().SetPosition(position); }

    std::size_t Read(std::span<std::uint8_t> buffer) override { return File().Read(buffer); }
    void Write(ByteView bytes) override { File().Write(bytes); }

    /// Returns once what was written would survive a loss of power.
    void FlushToDisk() { File().FlushToDisk(); }
    void Dispose() override { _file.reset(); }

private:
    OpenFile& File() const {
        if (!_file) {
            ThrowDisposed();
        }
        return *_file;
    }

    FileOpening _opening;
    mutable std::optional<OpenFile> _file;
};

}  // namespace zemlin
