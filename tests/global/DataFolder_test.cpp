// Where the company's data lives: the database per data folder and company, refusal of a
// network file system, and a declaration that changed since the file was written.
#include "platform/global/ERRORCLASS.h"
#include "platform/global/data/DataFolder.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/FileTable.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/ViewClass.h"
#include "platform/global/data/files/PO03POHEADER.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"
#include "tests/support/DamagedDatabase.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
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

class DataFolderSetup : public test::DataFolderTest {
protected:
    // Writes two purchase orders and closes the database, so the next OPEN finds them on disk.
    void write_two_orders() {
        FILEMANAGER m(files::PO03POHEADER(), &POH);
        ASSERT_EQ(m.OPEN(), 0);
        for (const char* po : {"00000001", "00000002"}) {
            m.CLEAR();
            POH.LOCATION = "MAIN";
            POH.PONUMBER = po;
            ASSERT_EQ(m.INSERT(), 0);
        }
        m.CLOSE();
        release_thread_connections();
    }
    std::filesystem::path database() const { return company_database().database; }
    // Runs SQL on the company's database as a tool outside the suite would.
    void outside(const std::string& sql) {
        {
            Connection c(database());
            ASSERT_EQ(c.exec(sql), 0) << sql << ": " << c.failure().text;
        }
    }
    long long rows_on_disk() {
        Connection c(database());
        Statement* s = c.prepare("SELECT count(*) FROM \"PO03POHEADER\"");
        long long n = s->step() == Step::Row ? s->column_int(0) : -1;
        s->reset();
        return n;
    }
};

TEST_F(DataFolderSetup, EveryCommitReachesTheDiskAndNoReadGoesThroughAMemoryMap) {
    // FULL: the log is synced at each commit, so a power cut loses no committed transaction.
    // A map size of 0: a page the disk cannot give back is a read error, never a signal.
    write_two_orders();
    Connection c(database());
    const struct {
        const char* pragma;
        long long value;
    } cases[] = {{"PRAGMA synchronous", 2}, {"PRAGMA mmap_size", 0}};
    for (const auto& p : cases) {
        Statement* s = c.prepare(p.pragma);
        ASSERT_EQ(s->step(), Step::Row) << p.pragma;
        EXPECT_EQ(s->column_int(0), p.value) << p.pragma;
        s->reset();
    }
}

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

TEST_F(DataFolderSetup, AFolderWrittenUnderFormerIndexesKeepsOnlyTheDeclaredOnes) {
    // A header file written when its partial indexes were others: opening it under today's
    // declaration drops every index of the former layout and builds today's over the records.
    FileDecl old_decl = files::PO03POHEADER();
    old_decl.partial_indexes = {{"OPENBYPONUM", "AKPONUM", "Status", {"N", "O"}},
                                {"RCPTBYDATE", "AKDATELOCPONUM", "Status", {"C", "V"}, true}};
    {
        FILEMANAGER m(old_decl, &POH);
        ASSERT_EQ(m.OPEN(), 0);
        for (const char* status : {"N", "C", "Q"}) {
            m.CLEAR();
            POH.LOCATION = "MAIN";
            POH.PONUMBER = std::string("0000000") + std::to_string(m.RECORDS() + 1);
            POH.Status = status;
            ASSERT_EQ(m.INSERT(), 0);
        }
        m.CLOSE();
    }
    release_thread_connections();
    const FileDecl& decl = files::PO03POHEADER();
    FILEMANAGER m(decl, &POH);
    ASSERT_EQ(m.OPEN(), 0);
    EXPECT_EQ(m.RECORDS(), 3);
    std::vector<std::string> expected, found;
    // One index per order: a key of another's components shares its index.
    for (std::size_t k = 0; k < decl.keys.size(); ++k)
        if (file_table(decl).stored_key(static_cast<int>(k)) == static_cast<int>(k))
            expected.push_back(decl.name + "__" + decl.keys[k].name);
    EXPECT_EQ(expected.size(), decl.keys.size() - 1); // AKVENDLOCPONUM is AKVENDORLOCPONO's order
    for (const PartialIndexDecl& p : decl.partial_indexes)
        expected.push_back(decl.name + "__p_" + p.name);
    {
        Connection c(database());
        Statement* s = c.prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                 "'PO03POHEADER' AND sql IS NOT NULL");
        while (s->step() == Step::Row)
            found.emplace_back(reinterpret_cast<const char*>(s->column_blob(0)), s->column_bytes(0));
        s->reset();
    }
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    // The rebuilt indexes answer: the orders not closed or void, by PO number.
    ViewClass v(m);
    v.SETORDER(POH.AKPONUM);
    ASSERT_EQ(v.SETFILTER("POH:Status <> 'C' AND POH:Status <> 'V'"), 0);
    ASSERT_EQ(v.OPEN(), 0);
    std::string seen;
    while (v.NEXT() == 0)
        seen += POH.Status.clip();
    EXPECT_EQ(seen, "NQ");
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

TEST_F(DataFolderSetup, OpenNeverDropsRecordsWhenTheFileCatalogueDisagreesWithTheDatabase) {
    // Whether a table exists is the database's own word. A catalogue row that is missing or
    // cannot be read, or one naming a table that is gone, is a damaged file: error 36 (or the
    // driver's failure), never an empty table created over the records.
    struct Case {
        const char* what;
        const char* damage;
        int code;
    } cases[] = {
        {"catalogue row missing", "DELETE FROM kov_schema WHERE CAST(name AS TEXT) = 'PO03POHEADER'",
         ErrInvalidDataFile},
        {"catalogue row unreadable",
         "ALTER TABLE kov_schema RENAME TO kept;"
         "CREATE VIEW kov_schema AS SELECT name, signature FROM kept "
         "  WHERE CASE WHEN CAST(name AS TEXT) = 'PO03POHEADER' THEN abs(-9223372036854775807 - 1) ELSE 1 "
         "END;"
         "CREATE TRIGGER kept_write INSTEAD OF INSERT ON kov_schema BEGIN "
         "  INSERT OR REPLACE INTO kept VALUES (NEW.name, NEW.signature); END",
         ErrFileSystem},
        {"table missing", "ALTER TABLE \"PO03POHEADER\" RENAME TO elsewhere", ErrInvalidDataFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GLO.CURRENTCODE = std::string("C") + std::to_string(&c - cases);
        write_two_orders();
        outside(c.damage);
        FILEMANAGER m(files::PO03POHEADER(), &POH);
        EXPECT_EQ(m.OPEN(), c.code);
        EXPECT_FALSE(m.opened());
        EXPECT_NE(m.ERROR(), "not an error");
        release_thread_connections();
        if (c.code == ErrInvalidDataFile && std::string(c.what) == "table missing") continue;
        EXPECT_EQ(rows_on_disk(), 2);
    }
}

TEST_F(DataFolderSetup, ADamagedDatabaseAnswersInTheDriversOwnWords) {
    // A damaged page is reported with SQLite's text and code wherever it is met: on OPEN (the
    // catalogue's page) and in a walk (a key's page), and in the thread's error status.
    ERRORCLASS errors;
    errors.INIT();
    struct Case {
        const char* damaged;
        bool on_open;
    } cases[] = {{"kov_schema", true}, {"PO03POHEADER__AKPONUM", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        GLO.CURRENTCODE = std::string("D") + std::to_string(&c - cases);
        write_two_orders();
        test::damage_database_page(database(), c.damaged, test::DamagedPage::Root);
        FILEMANAGER m(files::PO03POHEADER(), &POH);
        m.SETERRORS(&errors);
        int e = m.OPEN();
        if (!c.on_open) {
            ASSERT_EQ(e, 0);
            m.SET(POH.AKPONUM);
            e = m.NEXT();
        }
        EXPECT_EQ(e, ErrFileSystem);
        EXPECT_EQ(m.ERROR(), "database disk image is malformed");
        EXPECT_EQ(m.DRIVERCODE() & 0xFF, 11); // SQLITE_CORRUPT
        EXPECT_EQ(errors.status().error_code(), e);
        EXPECT_EQ(errors.status().driver_text(), "database disk image is malformed");
        EXPECT_EQ(errors.status().driver_code(), m.DRIVERCODE());
        if (m.opened()) m.CLOSE();
        release_thread_connections();
    }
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

TEST_F(DataFolderSetup, StationProcessesOpeningANewCompanyTogetherAllSucceed) {
    // Each process starts at the same moment on a company no one has opened yet.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> stations;
    for (int i = 0; i < 4; ++i) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            char byte;
            int failures = ::read(go[0], &byte, 1) == 0 ? 0 : 1;
            std::thread([&] {
                for (const char* name : {"PO03POHEADER", "PO04PODetail", "GL01", "GL13"}) {
                    FILEMANAGER* m = ACCESS.find(name);
                    if (m->OPEN() != 0) ++failures;
                    m->CLOSE();
                }
            }).join();
            ::_exit(failures);
        }
        stations.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]); // every station reads the end of the pipe at once
    for (pid_t pid : stations) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}
