#pragma once

#include <algorithm>

#include "storage/streams/KeepOpenStream.h"

namespace zemlin {

/// Makes a stream behave as a socket does: it can't seek, and a read brings one byte.
class TrickleStream final : public KeepOpenStream {
public:
    using KeepOpenStream::KeepOpenStream;

    bool CanSeek() const override { return false; }
    std::int64_t Length() const override { return Stream::Length(); }
    void SetPosition(std::int64_t position) override { Stream::SetPosition(position); }

    std::size_t Read(std::span<std::uint8_t> buffer) override {
        return KeepOpenStream::Read(buffer.first(std::min<std::size_t>(buffer.size(), 1)));
    }
};

}  // namespace zemlin
