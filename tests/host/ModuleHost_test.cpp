// Loading both module libraries into one process: their module states stay apart while the
// data library's process-wide state (here the call journal) is shared.
#include "platform/host/ModuleHost.h"
#include "platform/runtime/CallJournal.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// The INIT and KILL calls of the journal (the file-manager bindings are left out).
std::vector<kov::JournalEntry> library_calls() {
    std::vector<kov::JournalEntry> out;
    for (const auto& e : kov::journal_entries())
        if (!e.call.starts_with("SETERRORS")) out.push_back(e);
    return out;
}

std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const auto& e : library_calls())
        out.push_back(e.call);
    return out;
}

TEST(ModuleHost, LoadsBothLibrariesWithDistinctStatesAndOneSharedGlobal) {
    kov::journal_clear();
    kov::SharedLibrary tambrill(kov::test::binary_folder() / "libTAMBRILL.so", "TAMBRILL");
    kov::SharedLibrary vornex(kov::test::binary_folder() / "libVORNEX.so", "VORNEX");
    kov::SharedLibrary cormast(kov::test::binary_folder() / "libCORMAST.so", "CORMAST");

    int errors = 0, ini = 0; // stand-ins: only their addresses travel
    auto* e = reinterpret_cast<ERRORCLASS*>(&errors);
    auto* i = reinterpret_cast<INICLASS*>(&ini);
    tambrill.exports().call<kov::InitFunction>("TAMBRILL:INIT", e, i);
    tambrill.exports().call<kov::InitFunction>("TAMBRILL:INIT", nullptr, nullptr); // once-guard
    vornex.exports().call<kov::InitFunction>("VORNEX:INIT", nullptr, i);

    const std::vector<std::string> expected{"GLOBAL:INIT",  "CORMAST:INIT", "DELVIN:INIT",
                                            "GORLITH:INIT", "ESKARD:INIT",  "FENWORK:INIT",
                                            "GLOBAL:INIT",  "HASKET:INIT",  "JOSTRA:INIT"};
    EXPECT_EQ(calls(), expected);
    auto entries = library_calls();
    EXPECT_EQ(entries[1].first, e);
    EXPECT_EQ(entries[1].second, i);
    EXPECT_EQ(entries[7].first, nullptr);
    EXPECT_EQ(entries[7].second, i);

    // The sibling the test opened itself is the same library the module linked: one copy.
    kov::journal_clear();
    cormast.exports().call<kov::KillFunction>("CORMAST:KILL");
    tambrill.exports().call<kov::KillFunction>("TAMBRILL:KILL");
    EXPECT_EQ(calls().front(), "CORMAST:KILL");
    EXPECT_EQ(calls().size(), 7u);

    // Each library seals its symbols: only the table is visible.
    void* h = dlopen((kov::test::binary_folder() / "libTAMBRILL.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(dlsym(h, "_ZN6module4INITEP10ERRORCLASSP8INICLASS"), nullptr);
    dlclose(h);
}

// A library the host closes goes with its module state: opened again in the same process (the
// next host, the next test) its INIT takes the new handlers, as a first load's does, and never
// keeps pointing at the handlers of a host that is gone.
TEST(ModuleHost, ClosedLibraryOpensAgainFresh) {
    int first = 0, second = 0; // stand-ins: only their addresses travel
    for (int* handler : {&first, &second}) {
        auto* e = reinterpret_cast<ERRORCLASS*>(handler);
        kov::SharedLibrary tambrill(kov::test::binary_folder() / "libTAMBRILL.so", "TAMBRILL");
        tambrill.exports().call<kov::InitFunction>("TAMBRILL:INIT", e, nullptr);
        EXPECT_EQ(tambrill.exports().call<kov::ModuleServicesFunction>("ModuleServices").errors, e);
        tambrill.exports().call<kov::KillFunction>("TAMBRILL:KILL");
    }
}

TEST(ModuleHost, WrongSignatureIsRefusedByName) {
    kov::SharedLibrary vornex(kov::test::binary_folder() / "libVORNEX.so", "VORNEX");
    EXPECT_THROW(vornex.exports().call<void(int)>("VORNEX:INIT", 1), kov::ExportError);
    EXPECT_THROW(vornex.exports().call<kov::KillFunction>("VORNEX:NOSUCH"), kov::ExportError);
}

} // namespace
