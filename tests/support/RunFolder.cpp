#include "tests/support/RunFolder.h"

#include "tests/support/TestSupport.h"

#include <memory>
#include <unistd.h>

namespace kov::test {
namespace {

class RunFolder {
public:
    RunFolder()
        : started_in_(std::filesystem::current_path()), owner_(::getpid()),
          folder_(std::make_unique<TempFolder>("run")) {
        std::filesystem::current_path(folder_->path());
    }
    // Removed by the process that made it, not by a forked child that ends: the parent still
    // runs there.
    ~RunFolder() {
        if (::getpid() != owner_) {
            (void)folder_.release();
            return;
        }
        std::error_code ignored;
        std::filesystem::current_path(started_in_, ignored);
    }
    const std::filesystem::path& started_in() const { return started_in_; }

private:
    std::filesystem::path started_in_;
    pid_t owner_;
    std::unique_ptr<TempFolder> folder_;
};

// Before every other object of the program is made (the libraries' own set-up reads where its
// INI file is then), after it is gone.
__attribute__((init_priority(101))) RunFolder run_folder;

} // namespace

const std::filesystem::path& started_in() {
    return run_folder.started_in();
}

} // namespace kov::test
