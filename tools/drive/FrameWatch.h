#pragma once

namespace zemlin::drive {

/// Looks on at each frame that the driver runs, as the benchmark does. It stays the owner's.
class FrameWatch {
public:
    /// Just before the frame.
    virtual void Starting() = 0;
    /// Where the frame draws. With a watch the driver draws no window of its own.
    virtual void Draw() = 0;
    /// Just after it.
    virtual void Ended() = 0;

protected:
    ~FrameWatch() = default;
};

}  // namespace zemlin::drive
