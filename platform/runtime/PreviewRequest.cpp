/*
 * Keeps one process-wide host previewer behind a mutex: ScopedPreviewer swaps its own in and
 * restores the one it replaced, and show_host_previewer calls a copy.
 */
#include "platform/runtime/PreviewRequest.h"

#include <mutex>
#include <utility>

namespace kov {

namespace {

std::mutex previewer_mutex;
HostPreviewer& registered() {
    static HostPreviewer previewer;
    return previewer;
}

} // namespace

ScopedPreviewer::ScopedPreviewer(HostPreviewer previewer) {
    std::lock_guard g(previewer_mutex);
    previous_ = std::exchange(registered(), std::move(previewer));
}

ScopedPreviewer::~ScopedPreviewer() {
    std::lock_guard g(previewer_mutex);
    registered() = std::move(previous_);
}

std::optional<int> show_host_previewer(PreviewRequest& request) {
    HostPreviewer previewer;
    {
        std::lock_guard g(previewer_mutex);
        // The copy is called after the lock is released, so a long preview never blocks
        // registering or unregistering.
        previewer = registered();
    }
    return previewer ? previewer(request) : std::nullopt;
}

} // namespace kov
