// Where the company's data lives: the database per data folder and company, refusal of a
// network file system, and a declaration that changed since the file was written.
#include "platform/global/DataFolder.h"
#include "platform/global/Database.h"
#include "platform/global/FILEMANAGER.h"
#include "platform/global/Files.h"
#include "platform/global/files/PO03POHEADER.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

using namespace kov;

TEST(DataFolder, NetworkFileSystemsAreRecognisedByTheirMagicNumbers) {
    struct {
        unsigned long type;
        bool network;
    } cases[] = {{0x6969, true},      {0xFF534D42, true}, {0xFE534D42, true},  {0x517B, true},
                 {0x01021997, true},  {0xEF53, false},    {0x01021994, false}, {0x58465342, false},
                 {0x9123683E, false}, {0x794C7630, false}};
    for (auto& c : cases)
        EXPECT_EQ(is_network_file_system(c.type), c.network) << std::hex << c.type;
    EXPECT_EQ(network_refusal(std::filesystem::temp_directory_path()), "");
}

class DataFolderSetup : public test::DataFolderTest {};

TEST_F(DataFolderSetup, EachCompanyHasItsOwnDatabaseAndAMissingFolderIsRefused) {
    DataLocation a = company_database();
    ASSERT_TRUE(a.ok()) << a.message;
    EXPECT_EQ(a.database.filename(), "KOVDATA-01.sqlite");
    // Codes are case-blind; punctuation is kept, so no two codes that differ in it share a file.
    GLO.CURRENTCODE = "ab";
    EXPECT_EQ(company_database().database.filename(), "KOVDATA-AB.sqlite");
    for (const char* code : {"A-1", "A_1", "A 1", "A.1"}) {
        GLO.CURRENTCODE = code;
        EXPECT_EQ(company_database().database.filename(), std::string("KOVDATA-") + code + ".sqlite");
    }
    // A code or folder that would lead the name elsewhere is refused, with words saying why.
    for (const char* code : {"ab/", "..", "A\\..\\B", "A:1", "A?", "A\t1"}) {
        GLO.CURRENTCODE = code;
        DataLocation refused = company_database();
        EXPECT_EQ(refused.code, ErrInvalidFilename) << code;
        EXPECT_NE(refused.message.find("The company code"), std::string::npos) << refused.message;
    }
    GLO.CURRENTCODE = "01";
    GLO.DATADRV = "K:\\DATA\\..\\..\\";
    EXPECT_EQ(company_database().code, ErrInvalidFilename);
    GLO.DATADRV = "K:\\NOWHERE\\";
    DataLocation missing = company_database();
    EXPECT_EQ(missing.code, ErrPathNotFound);
    EXPECT_NE(missing.message.find("does not exist"), std::string::npos);
    FILEMANAGER m(files::PO03POHEADER(), &POH);
    EXPECT_EQ(m.OPEN(), ErrPathNotFound);
    EXPECT_FALSE(m.opened());
}

TEST_F(DataFolderSetup, AChangedDeclarationRebuildsTheKeysFromTheStoredRecords) {
    // A file written under an older declaration (one key), then opened under one with a key
    // more: the records stay and the new key finds them.
    FileDecl old_decl = files::PO03POHEADER();
    old_decl.keys.resize(1);
    old_decl.partial_indexes.clear();
    {
        FILEMANAGER m(old_decl, &POH);
        ASSERT_EQ(m.OPEN(), 0);
        for (const char* po : {"00000002", "00000001"}) {
            m.CLEAR();
            POH.LOCATION = "MAIN";
            POH.PONUMBER = po;
            POH.Status = "N";
            ASSERT_EQ(m.INSERT(), 0);
        }
        m.CLOSE();
    }
    release_thread_connections();
    FILEMANAGER m(files::PO03POHEADER(), &POH);
    ASSERT_EQ(m.OPEN(), 0);
    EXPECT_EQ(m.RECORDS(), 2);
    m.SET(POH.AKPONUM);
    ASSERT_EQ(m.NEXT(), 0);
    EXPECT_EQ(POH.PONUMBER, "00000001");
    ASSERT_EQ(m.NEXT(), 0);
    EXPECT_EQ(POH.PONUMBER, "00000002");
    m.CLOSE();
}

TEST_F(DataFolderSetup, OpeningWithRelatedFilesOpensAndClosesTheDependantsToo) {
    RELATE.PO03POHEADER.SETOPENRELATED();
    ASSERT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
    EXPECT_TRUE(ACCESS.PO04PODetail.opened());
    ASSERT_EQ(RELATE.PO03POHEADER.CLOSE(), 0);
    EXPECT_FALSE(ACCESS.PO04PODetail.opened());
    EXPECT_FALSE(ACCESS.PO03POHEADER.opened());
    RELATE.PO03POHEADER.SETOPENRELATED(false);
}

TEST_F(DataFolderSetup, StationsOpeningANewFileTogetherAllSucceed) {
    std::vector<std::thread> stations;
    std::atomic<int> failures{0};
    for (int i = 0; i < 6; ++i)
        stations.emplace_back([&] {
            for (const char* name : {"PO03POHEADER", "PO04PODetail", "GL01", "GL13"}) {
                FILEMANAGER* m = ACCESS.find(name);
                if (m->OPEN() != 0) ++failures;
                m->CLOSE();
            }
        });
    for (auto& t : stations)
        t.join();
    EXPECT_EQ(failures, 0);
}
