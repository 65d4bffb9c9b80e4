// Printing into the print file ("[Print] ToPdf"): a job answered printed is there whole, a job that
// fails (a full disk) says why and leaves the file as the last good job left it, a link at the
// file's name is replaced and never followed, and a print run's jobs follow each other in the file.
#include "platform/output/Printer.h"
#include "platform/runtime/Report.h"
#include "tests/output/OutputTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kov {
namespace {

namespace fs = std::filesystem;

class PrintFile : public ::testing::Test {
protected:
    PrintFile() { Printer::current().set_pdf_file(target()); }
    ~PrintFile() override { Printer::current().set_pdf_file({}); }

    fs::path target() const { return folder.path() / "printed.pdf"; }

    // `count` pages, each showing "<name> <n>".
    PageList pages(const std::string& name, int count) {
        Report report(test::small_report(), folder.path() / ("pages-" + name));
        for (int i = 1; i <= count; ++i) {
            report.show("?NAME", name + " " + std::to_string(i));
            report.print("DETAIL");
            report.end_page();
        }
        return report.pages();
    }

    static bool print(const PageList& pages, std::string* error = nullptr) {
        return Printer::current().print(pages, error, "Print File Test");
    }

    // What pdfinfo finds wrong with the file ("" when it reads it cleanly).
    static std::string complaints(const fs::path& pdf) {
        return test::run_command("pdfinfo " + test::quoted(pdf) + " 2>&1 >/dev/null");
    }

    // The folder's names other than the print file's and the pages' own.
    std::vector<std::string> strays() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "printed.pdf" && !name.starts_with("pages-") && !name.starts_with("elsewhere"))
                names.push_back(name);
        }
        return names;
    }

    // Runs `body` in a child process whose files can grow to `limit` bytes at most (a disk that
    // fills up there; the write fails with EFBIG rather than the signal); answers what the body
    // answered (its findings, "" when all went as expected).
    static std::string with_file_size_limit(rlim_t limit, const std::function<std::string()>& body) {
        int pipe_fds[2];
        if (::pipe(pipe_fds) != 0) return "no pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe_fds[0]);
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small{limit, RLIM_INFINITY};
            std::string findings = ::setrlimit(RLIMIT_FSIZE, &small) == 0 ? body() : "no file-size limit";
            if (findings.empty()) findings = "ok";
            [[maybe_unused]] ssize_t n = ::write(pipe_fds[1], findings.data(), findings.size());
            ::_exit(0);
        }
        ::close(pipe_fds[1]);
        std::string said;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, static_cast<std::size_t>(n));
        ::close(pipe_fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
        return said == "ok" ? "" : said;
    }

    test::TempFolder folder{"print-file"};
};

TEST_F(PrintFile, AJobThatDoesNotFitFailsWithItsReasonAndLeavesTheEarlierFile) {
    for (bool in_set : {false, true}) {
        SCOPED_TRACE(in_set ? "the second job of a print run" : "a job of its own");
        fs::remove(target());
        ASSERT_TRUE(print(pages("EARLIER", 2)));
        const std::string earlier = test::read_file(target());
        const PageList first = pages("FIRST", 2), big = pages("BIG", 75), after = pages("AFTER", 1);
        const std::string findings = with_file_size_limit(earlier.size() + 4096, [&]() -> std::string {
            Printer::JobSet run;
            if (in_set && !print(first)) return "the run's first job failed";
            const std::string before = test::read_file(target());
            std::string error;
            if (print(big, &error)) return "the 75-page job was answered printed";
            if (error.find(std::strerror(EFBIG)) == std::string::npos ||
                error.find(target().string()) == std::string::npos)
                return "the reason given: " + error;
            if (test::read_file(target()) != before) return "the file was changed";
            // The run goes on once there is room again: the failed job's pages are not in it.
            rlimit room{RLIM_INFINITY, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &room);
            if (!print(after, &error)) return "the next job failed: " + error;
            return {};
        });
        EXPECT_EQ(findings, "");
        EXPECT_EQ(complaints(target()), "");
        if (in_set) {
            ASSERT_EQ(test::pdf_page_count(target()), 3);
            EXPECT_NE(test::pdf_text(target(), 2).find("FIRST 2"), std::string::npos);
        } else {
            ASSERT_EQ(test::pdf_page_count(target()), 1);
        }
        EXPECT_NE(test::pdf_text(target()).find("AFTER 1"), std::string::npos);
        EXPECT_EQ(test::pdf_text(target()).find("BIG"), std::string::npos);
        EXPECT_EQ(strays(), std::vector<std::string>{}) << "no temporary file is left behind";
    }
}

TEST_F(PrintFile, ALinkAtTheFilesNameIsReplacedNotFollowed) {
    for (bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a link to no file" : "a link to another file");
        const fs::path elsewhere = folder.path() / (dangling ? "elsewhere-none.pdf" : "elsewhere.pdf");
        if (!dangling) test::write_file(elsewhere, "not the print file's");
        fs::remove(target());
        fs::create_symlink(elsewhere, target());
        {
            Printer::JobSet run; // the run's later jobs too
            ASSERT_TRUE(print(pages("ONE", 1)));
            ASSERT_TRUE(print(pages("TWO", 1)));
        }
        EXPECT_FALSE(fs::is_symlink(target()));
        EXPECT_EQ(test::pdf_page_count(target()), 2);
        if (dangling)
            EXPECT_FALSE(fs::exists(elsewhere));
        else
            EXPECT_TRUE(test::read_file(elsewhere) == "not the print file's")
                << "the link's file was written";
    }
}

TEST_F(PrintFile, ARunsJobsFollowEachOtherEachOneWholeWhenAnswered) {
    Printer::JobSet run;
    int pages_so_far = 0;
    for (int job = 1; job <= 4; ++job) {
        SCOPED_TRACE("job " + std::to_string(job));
        const int count = job % 2 ? 2 : 1;
        ASSERT_TRUE(print(pages("JOB" + std::to_string(job), count)));
        pages_so_far += count;
        // Whole and readable the moment the job is answered, with every earlier job before it.
        EXPECT_EQ(complaints(target()), "");
        ASSERT_EQ(test::pdf_page_count(target()), pages_so_far);
        EXPECT_NE(test::pdf_text(target(), pages_so_far)
                      .find("JOB" + std::to_string(job) + " " + std::to_string(count)),
                  std::string::npos);
        EXPECT_NE(test::pdf_text(target(), 1).find("JOB1 1"), std::string::npos);
    }
    EXPECT_EQ(strays(), std::vector<std::string>{});
}

} // namespace
} // namespace kov
