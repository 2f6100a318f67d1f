#pragma once

namespace engine {

/// Owns the GL object that mirrors something kept in ordinary memory. The object is made when it is first drawn, so
/// everything but drawing works without a context. A copy starts without one.
class GpuCopy {
public:
    enum class Kind { Buffer, Texture, Renderbuffer, Framebuffer, Program, VertexArray };

    explicit GpuCopy(Kind kind) : _kind(kind) {}
    GpuCopy(const GpuCopy& other) : _kind(other._kind) {}
    GpuCopy& operator=(const GpuCopy&) {
        Invalidate();
        return *this;
    }
    ~GpuCopy();

    /// The GL name, made on first use. Needs a current context.
    unsigned Name();

    /// Whether the GL object has been made, in the context that is current.
    bool IsCurrent() const;

    /// The original has changed.
    void Invalidate() { _stale = true; }

    /// True once after each change, and for a new object: the caller must fill it now.
    bool TakeStale();

    /// The context is gone, and every object with it.
    static void ForgetAll();

private:
    Kind _kind;
    unsigned _name = 0;
    int _context = 0;  ///< The number of the context that `_name` belongs to.
    bool _stale = true;
};

}  // namespace engine
