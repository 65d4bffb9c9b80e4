// The calling thread's connections to company databases. Each thread opens its own connection
// to a database the first time one of its managers needs it and keeps it for the thread's life;
// a caller that deletes or replaces a data folder (a test, the demo builder) releases its
// thread's idle connections first.
#pragma once

namespace kov {

// Closes the calling thread's connections that no manager uses any more.
void release_thread_connections();

} // namespace kov
