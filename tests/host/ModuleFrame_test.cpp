// INIT, KILL and INITHNDINI of both module libraries, through their real export tables: the
// order and the arguments the data library and the siblings see (the call journal), and the
// module-wide references each library reports through its test-only "ModuleServices" export.
//
// Each case runs in a child process, so it starts from a freshly loaded library whatever the
// loader keeps mapped between cases.
#include "platform/global/ERRORCLASS.h"
#include "platform/global/INICLASS.h"
#include "platform/host/ModuleHost.h"
#include "platform/host/SuiteServices.h"
#include "platform/kit/HndIni.h"
#include "platform/runtime/CallJournal.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Calls = std::vector<std::tuple<std::string, const void*, const void*>>;

// Copies the call journal into comparable tuples. A binding entry is cut down to the bare word
// "SETERRORS" so the expected lists need not spell out every file.
Calls journal() {
    Calls out;
    for (const auto& e : kov::journal_entries()) {
        // A binding entry lists every file; keep its first word and the handler.
        std::string call = e.call.starts_with("SETERRORS") ? "SETERRORS" : e.call;
        out.emplace_back(call, e.first, e.second);
    }
    return out;
}

// substr(10) skips "SETERRORS" and the space after it, so "SETERRORS MULCO …" gives "MULCO …".
// Only the first binding entry is read, and the result is empty when there is none.
std::string bound_files() {
    for (const auto& e : kov::journal_entries())
        if (e.call.starts_with("SETERRORS")) return e.call.substr(10);
    return "";
}

// Loads lib<name>.so from the build folder, for example "TAMBRILL" gives libTAMBRILL.so. INIT,
// KILL and INITHNDINI are looked up under the library's name as a prefix ("TAMBRILL:INIT"), while
// ModuleServices is looked up unprefixed.
struct Library {
    explicit Library(const char* name)
        : lib(kov::test::binary_folder() / ("lib" + std::string(name) + ".so"), name) {}
    kov::SharedLibrary lib;
    void init(ERRORCLASS* e, INICLASS* i) {
        lib.exports().call<kov::InitFunction>(lib.name() + ":INIT", e, i);
    }
    void kill() { lib.exports().call<kov::KillFunction>(lib.name() + ":KILL"); }
    void inithndini(HndIni* s) { lib.exports().call<kov::InitHndIniFunction>(lib.name() + ":INITHNDINI", s); }
    kov::ModuleServiceRefs refs() {
        return lib.exports().call<kov::ModuleServicesFunction>("ModuleServices");
    }
};

// Runs `body` in a child process; its failures are printed there and fail the case here.
template <class F>
void in_fresh_process(F body) {
    // Output is flushed before the fork so the child does not inherit unwritten buffers and print
    // them a second time.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A failed ASSERT in body only returns from body, so the child still flushes and exits
        // with 1 whenever any check failed in it.
        body();
        // The child ends through _exit, so no exit handlers or static destructors run in the
        // child.
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that crashed or was killed does not exit normally, so it fails the case just like a
    // nonzero exit code does.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the case failed in its process (see above)";
}

// These objects serve only as distinct addresses to recognise in the journal and the references.
// They are defined at file scope, so the child after fork sees them at the same addresses.
ERRORCLASS host_errors, other_errors;
INICLASS host_ini, other_ini;

TEST(TambrillFrame, InitBindsFilesThenStartsGlobalAndSiblingsInOrderOnce) {
    in_fresh_process([] {
        Library t("TAMBRILL");
        const auto own = t.refs();
        ASSERT_NE(own.errors, nullptr);
        ASSERT_NE(own.ini, nullptr);
        // Before INIT the library reports its own handler, INI object and settings object.
        EXPECT_EQ(own.ini->file_name(), ".\\tambrill.INI");
        EXPECT_EQ(own.settings->name(), "tambrill");

        kov::journal_clear();
        t.init(&host_errors, &host_ini);
        const Calls expected{
            {"SETERRORS", &host_errors, nullptr},      {"GLOBAL:INIT", &host_errors, &host_ini},
            {"CORMAST:INIT", &host_errors, &host_ini}, {"DELVIN:INIT", &host_errors, &host_ini},
            {"GORLITH:INIT", &host_errors, &host_ini}, {"ESKARD:INIT", &host_errors, &host_ini},
            {"FENWORK:INIT", &host_errors, &host_ini}};
        EXPECT_EQ(journal(), expected);
        const std::string files = bound_files();
        EXPECT_TRUE(files.starts_with("MULCO OE7BDETAIL OE6BHEADER ")) << files;
        EXPECT_TRUE(files.ends_with(" AP05OPENITEMINVPDF KOVUSERMENUSCO")) << files;
        // The bound files are separated by single spaces, so counting spaces plus one gives the
        // number of files, here 101.
        EXPECT_EQ(std::count(files.begin(), files.end(), ' ') + 1, 101);
        EXPECT_EQ(t.refs().errors, &host_errors);
        EXPECT_EQ(t.refs().ini, &host_ini);

        // A second INIT with other objects changes nothing, not even the references.
        kov::journal_clear();
        t.init(&other_errors, &other_ini);
        EXPECT_TRUE(journal().empty());
        EXPECT_EQ(t.refs().errors, &host_errors);
        EXPECT_EQ(t.refs().ini, &host_ini);
        EXPECT_EQ(t.refs().settings, own.settings);

        // KILL in the same order, once; ARBELT is never started or stopped.
        kov::journal_clear();
        // The second KILL adds nothing to the journal, so each sibling appears exactly once.
        t.kill();
        t.kill();
        EXPECT_EQ(journal(), (Calls{{"GLOBAL:KILL", nullptr, nullptr},
                                    {"CORMAST:KILL", nullptr, nullptr},
                                    {"DELVIN:KILL", nullptr, nullptr},
                                    {"GORLITH:KILL", nullptr, nullptr},
                                    {"ESKARD:KILL", nullptr, nullptr},
                                    {"FENWORK:KILL", nullptr, nullptr}}));
        EXPECT_EQ(t.refs().errors, &host_errors); // KILL leaves the references as they are
    });
}

TEST(TambrillFrame, NullArgumentsKeepTheOwnObjectsAndArePassedOnAsNulls) {
    in_fresh_process([] {
        Library t("TAMBRILL");
        const auto own = t.refs();
        kov::journal_clear();
        // Only the errors argument is given. The library keeps its own INI object and passes a
        // null INI on to GLOBAL and every sibling.
        t.init(&host_errors, nullptr);
        // Errors go to the host's handler, window positions keep going to .\tambrill.INI.
        EXPECT_EQ(t.refs().errors, &host_errors);
        EXPECT_EQ(t.refs().ini, own.ini);
        EXPECT_EQ(t.refs().ini->file_name(), ".\\tambrill.INI");
        for (const auto& [call, first, second] : journal()) {
            // The binding entry is skipped because it records the handler given to the files, not
            // a call with two arguments.
            if (call == "SETERRORS") continue;
            EXPECT_EQ(first, &host_errors) << call;
            EXPECT_EQ(second, nullptr) << call;
        }
    });
}

TEST(TambrillFrame, KillBeforeInitStopsOnceAndALaterInitStillRunsOnce) {
    in_fresh_process([] {
        Library t("TAMBRILL");
        ERRORCLASS* own = t.refs().errors;
        kov::journal_clear();
        t.kill();
        t.kill();
        // Six KILL calls, GLOBAL and five siblings, even though INIT never ran and KILL was called
        // twice.
        EXPECT_EQ(journal().size(), 6u);
        EXPECT_EQ(std::get<0>(journal().front()), "GLOBAL:KILL");
        kov::journal_clear();
        t.init(nullptr, nullptr);
        t.init(&host_errors, &host_ini);
        // Seven entries: the binding and six INIT calls from the first INIT, with nothing from the
        // second. Entry 1 is GLOBAL:INIT with a null handler passed on.
        EXPECT_EQ(journal().size(), 7u);
        EXPECT_EQ(std::get<0>(journal()[1]), "GLOBAL:INIT");
        EXPECT_EQ(std::get<1>(journal()[1]), nullptr);
        EXPECT_EQ(t.refs().errors, own); // the first INIT's nulls kept it; the second changed nothing
    });
}

TEST(TambrillFrame, InitHndIniReplacesTheSettingsObjectOnlyWhenGivenOne) {
    in_fresh_process([] {
        Library t("TAMBRILL");
        HndIni* own = t.refs().settings;
        // A null settings object is ignored, while a non-null one replaces the current object and
        // stays in place through a later null.
        t.inithndini(nullptr);
        EXPECT_EQ(t.refs().settings, own);
        HndIni host_settings;
        t.inithndini(&host_settings);
        EXPECT_EQ(t.refs().settings, &host_settings);
        t.inithndini(nullptr);
        EXPECT_EQ(t.refs().settings, &host_settings);
    });
}

TEST(VornexFrame, InitWithTwoNullsBindsElevenFilesToTheOwnHandlerAndPassesNulls) {
    in_fresh_process([] {
        Library v("VORNEX");
        const auto own = v.refs();
        EXPECT_EQ(own.ini->file_name(), ".\\VORNEX.INI");
        EXPECT_EQ(own.settings->name(), "VORNEX");
        kov::journal_clear();
        v.init(nullptr, nullptr);
        // With a null handler the files are bound to the library's own handler, while GLOBAL and
        // both siblings receive the nulls as given.
        EXPECT_EQ(journal(), (Calls{{"SETERRORS", own.errors, nullptr},
                                    {"GLOBAL:INIT", nullptr, nullptr},
                                    {"HASKET:INIT", nullptr, nullptr},
                                    {"JOSTRA:INIT", nullptr, nullptr}}));
        EXPECT_EQ(bound_files(), "GL20 GLCSV GL23 GL21 GL13 GL30 GL04 GL02 GL01 GL31 GLCSV2");
        EXPECT_EQ(v.refs().errors, own.errors);
        EXPECT_EQ(v.refs().ini, own.ini);

        kov::journal_clear();
        v.kill();
        v.kill();
        EXPECT_EQ(journal(), (Calls{{"GLOBAL:KILL", nullptr, nullptr},
                                    {"HASKET:KILL", nullptr, nullptr},
                                    {"JOSTRA:KILL", nullptr, nullptr}}));
    });
}

TEST(ModuleFrames, TheHostHandsBothLibrariesTheSuitesHandlersAndTheirStatesStayApart) {
    in_fresh_process([] {
        kov::host::SuiteServices services;
        // The suite's INI object is named kovsuite.INI, distinct from the per-library names
        // checked above.
        EXPECT_EQ(services.ini()->file_name(), "kovsuite.INI");
        kov::host::ModuleHost host(kov::test::binary_folder());
        // Indexes the host's modules 0 and 1, so the case relies on both libraries having been
        // loaded.
        auto refs = [&](int i) {
            return host.modules()[i].exports().call<kov::ModuleServicesFunction>("ModuleServices");
        };
        EXPECT_NE(refs(0).errors, refs(1).errors); // each library its own handler at load
        EXPECT_NE(refs(0).settings, refs(1).settings);
        kov::journal_clear();
        host.init_all(services.errors(), services.ini());
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(refs(i).errors, services.errors());
            EXPECT_EQ(refs(i).ini, services.ini());
        }
        int inits = 0;
        for (const auto& [call, first, second] : journal()) {
            if (!call.ends_with(":INIT")) continue;
            ++inits;
            EXPECT_EQ(first, services.errors()) << call;
            EXPECT_EQ(second, services.ini()) << call;
        }
        // Nine INIT calls: GLOBAL and five siblings for TAMBRILL, then GLOBAL and two siblings for
        // VORNEX, each receiving the suite's handler and INI object.
        EXPECT_EQ(inits, 1 + 5 + 1 + 2);
    });
}

} // namespace
