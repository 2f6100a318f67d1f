#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Runs work on other threads, and hands what comes of it back to the main thread once a frame. Queue from the main
/// thread. A task must own what it uses: capture values and `Shared`s.
///
/// A task that throws gets no callback; the first error of a frame is thrown again on the main thread.
class ThreadPooling : public Component {
public:
    /// For a task to have something run on the main thread.
    using ProgressDelegate = Callback<Callback<>>;

    static void QueueUserWorkItem(Callback<> task, Callback<> callback);
    static void QueueUserWorkItemWithProgress(Callback<ProgressDelegate> task, Callback<> callback);

    /// Over the half-open range between the two, from `start`'s end, on as many threads as there are processors to
    /// spare.
    static void For(int start, int end, Callback<int, ProgressDelegate> iterate, Callback<> callback);

    template <class T>
    static void Foreach(std::vector<T> elements, Callback<const T&, ProgressDelegate> iterate, Callback<> callback) {
        const int count = static_cast<int>(elements.size());
        For(0, count, Unowned([list = std::move(elements), iterate](int index, ProgressDelegate progress) {
                iterate(list[index], progress);
            }),
            std::move(callback));
    }

    /// Tasks that are running finish, but nothing is heard of them.
    static void Destroy();

    void RunAsync(Callback<ProgressDelegate> task, Callback<> callback);

private:
    struct Mailbox;

    void WhenCreated() override;
    void EachFrame() override;

    Shared<Mailbox> _mailbox;
};

class ThreadUtility {
public:
    /// A hook for provoking slow frames, which is switched off.
    static void BlockMainThread(float /*seconds*/) {}
};

}  // namespace zemlin
