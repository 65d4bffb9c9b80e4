// ViewtheItemQueue: lists the on-order changes the open purchase-order forms have queued and not
// yet applied (location, item, change), as they stand when the window opens. It changes nothing;
// OK answers completed, Cancel (or closing the window) cancelled.
#pragma once

namespace entry::generation {

void ViewtheItemQueue();

} // namespace entry::generation
