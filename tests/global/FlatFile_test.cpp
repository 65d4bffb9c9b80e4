// The flat-file driver's lines on a disk that fills up: the record that does not fit is told
// at once and leaves no torn line behind.
#include "platform/global/data/FlatFile.h"
#include "platform/runtime/CsvLine.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Files of this process may not grow past `bytes` while it lives (writes beyond fail with EFBIG
// instead of raising SIGXFSZ).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_handler_);
    }

private:
    rlimit previous_{};
    void (*previous_handler_)(int) = nullptr;
};

} // namespace

TEST(FlatFile, ALineThatDoesNotFitIsRefusedAndLeavesTheLinesBeforeIt) {
    kov::test::TempFolder folder("flat");
    const std::filesystem::path path = folder / "GLSSFILE.CSV";
    ASSERT_EQ(kov::FlatFile::create(path), 0);
    kov::FlatFile f;
    ASSERT_EQ(f.open(path), 0);
    const std::string first = kov::csv_line(std::vector<std::string>{"1000", "Cash"});
    ASSERT_EQ(f.add(first), 0);
    EXPECT_EQ(kov::test::read_file(path), first) << "each line is on disk once added";
    {
        FileSizeLimit limit(first.size() + 8); // room for part of the next line only
        EXPECT_EQ(f.add(kov::csv_line(std::vector<std::string>{"2000", "Accounts Payable"})),
                  kov::ErrFileSystem);
    }
    EXPECT_EQ(kov::test::read_file(path), first) << "no torn line";
    const std::string third = kov::csv_line(std::vector<std::string>{"3000", "Capital"});
    ASSERT_EQ(f.add(third), 0) << "room again: the next line follows the whole ones";
    ASSERT_EQ(f.close(), 0);
    EXPECT_EQ(kov::test::read_file(path), first + third);
}
