// The declared files: both libraries' lists resolve to managers on the calling thread, and each
// thread has managers and buffers of its own.
#include "platform/global/ERRORCLASS.h"
#include "platform/global/Globals.h"
#include "platform/global/data/FileErrorBinding.h"
#include "platform/global/data/Files.h"

#include <gtest/gtest.h>

#include <thread>

using namespace kov;

TEST(Catalog, EveryFileOfBothLibrariesHasAManagerAndADeclaration) {
    // The counts pin both lists, so a file added to or dropped from either one shows here.
    EXPECT_EQ(TAMBRILL_FILES.size(), 101u);
    EXPECT_EQ(VORNEX_FILES.size(), 11u);
    // Both arrays are copied into vectors of one type, so a single loop can walk them in turn.
    for (auto list : {std::vector<std::string_view>(TAMBRILL_FILES.begin(), TAMBRILL_FILES.end()),
                      std::vector<std::string_view>(VORNEX_FILES.begin(), VORNEX_FILES.end())})
        for (std::string_view name : list) {
            FILEMANAGER* m = ACCESS.find(name);
            ASSERT_NE(m, nullptr) << name;
            // Only case is allowed to differ between a manager's name and the listed name.
            EXPECT_EQ(upper(m->name()), upper(name));
            EXPECT_NE(find_file(name), nullptr) << name;
            EXPECT_NE(RELATE.find(name), nullptr) << name;
        }
    // Lookup ignores case and answers the catalogue's own member, not a copy.
    EXPECT_EQ(ACCESS.find("po03poheader"), &ACCESS.PO03POHEADER);
    EXPECT_EQ(ACCESS.find("NOSUCHFILE"), nullptr);
}

TEST(Catalog, BuffersManagersAndRequestsArePerThread) {
    POH.PONUMBER = "MAIN";
    GLOBALREQUEST = InsertRecord;
    const FILEMANAGER* mine = &ACCESS.PO03POHEADER;
    const FILEMANAGER* theirs = nullptr;
    std::string their_po;
    int their_request = -1;
    // A new thread finds untouched state. It does not see "MAIN", only eight blanks, and its
    // request is 0, not InsertRecord.
    std::thread([&] {
        theirs = &ACCESS.PO03POHEADER;
        their_po = POH.PONUMBER.str();
        their_request = GLOBALREQUEST;
    }).join();
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(their_po, std::string(8, ' '));
    EXPECT_EQ(their_request, 0);
    // On each thread a manager's buffer is that thread's POH.
    EXPECT_EQ(ACCESS.PO03POHEADER.buffer(), &POH);
}

TEST(Catalog, BindingFileErrorsReachesEachListedManager) {
    ERRORCLASS handler;
    bind_file_errors(VORNEX_FILES, &handler);
    for (std::string_view name : VORNEX_FILES)
        EXPECT_EQ(ACCESS.find(name)->errors(), &handler) << name;
    // Only the listed managers are bound, so PO03POHEADER keeps no handler.
    EXPECT_EQ(ACCESS.PO03POHEADER.errors(), nullptr);
    // Unbinding before handler goes out of scope leaves no manager holding the address of a
    // destroyed local.
    bind_file_errors(VORNEX_FILES, nullptr);
}
