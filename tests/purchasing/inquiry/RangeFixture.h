// The inquiry's small company for the range window and the inquiry's print windows: the
// entry windows' company, the suite settings with an INI folder, a printer writing a PDF file,
// and a sendmail stand-in that keeps every message it is handed (mail/1.eml, mail/2.eml, ...).
#pragma once

#include "common/LibraryGlobals.h"
#include "common/ReportOutput.h"
#include "platform/output/Printer.h"
#include "tests/purchasing/inquiry/InquiryFixture.h"
#include "tests/support/KitTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace inquiry::test {

// The script numbers each message by counting the .eml files already in the mail folder beside it
// and adding one, so the first message is 1.eml and the next 2.eml. It saves its arguments
// NUL-separated in n.args and its standard input as n.eml, and sent_mail depends on this gap-free
// numbering.
inline constexpr const char* KeepingSendmail = R"(#!/bin/sh
box="$(dirname "$0")/mail"
mkdir -p "$box"
n=$(( $(ls "$box" | grep -c '\.eml$') + 1 ))
printf '%s\0' "$@" > "$box/$n.args"
cat > "$box/$n.eml"
)";

// Builds on InquiryTest. It points the suite settings at temporary folders, makes the script above
// the mail sender, sends printer output to a PDF file, adds a third vendor and keeps the user
// files open.
class RangeTest : public InquiryTest {
protected:
    // Both folders must exist before the script is written into bin_ and before the settings name
    // them. Drive K maps to the data folder, so the REPORTS\PO folder of pdf_folder() lies under
    // it.
    RangeTest() {
        std::filesystem::create_directories(bin_);
        std::filesystem::create_directories(ini_);
        kov::test::write_script(bin_ / "sendmail", KeepingSendmail);
        settings_ = std::make_unique<kov::test::ScopedSuiteSettings>(
            "[Drives]\nK=" + data_.path().string() + "\n[Folders]\nIni=" + ini_.string() +
            "\n[Mail]\nCompose=xdg-email\nSendmail=" + (bin_ / "sendmail").string() +
            "\nAccount=purchasing@kestrel.example\n");
        // A Print run made without a real printer ends up in printed(), where a test can read it
        // back as text.
        kov::Printer::current().set_pdf_file(printed());
        // Resets the library globals and the preview flag, so values left by an earlier test do
        // not carry into this one.
        module::GLO = module::LIBRARYGLOBALS();
        module::PreviewPdfRequested = 0;
        add_vendor("DELTA", "Delta Fasteners", "", "Dee", "5550001111", "buy@delta.test");
        // Tests count the records in the user-actions file, so both user files stay open for the
        // whole test and are closed in the destructor.
        for (FILEMANAGER* f : {&ACCESS.KOVUSERS, &ACCESS.KOVUSERACTIONS})
            EXPECT_EQ(f->OPEN(), 0);
    }
    ~RangeTest() override {
        ACCESS.KOVUSERS.CLOSE();
        ACCESS.KOVUSERACTIONS.CLOSE();
        // Clears the PDF target so that later printing does not go into this test's temporary
        // folder.
        kov::Printer::current().set_pdf_file({});
    }

    // A PO of location MAIN dated `day` days after 1 March 2024; lines "item:ordered:received".
    static void add_dated(const char* po, const char* vendor, int day, const char* status = "O",
                          std::vector<std::string> lines = {"BOLT:2:0"}) {
        // The PO is added, read back and then dated. Day 35 gives 1 March plus 35, which is 5
        // April 2024. A failed ASSERT here returns only from this helper, and the calling test
        // goes on.
        add_po("MAIN", po, status, std::move(lines), vendor);
        ASSERT_TRUE(read_po("MAIN", po));
        POH.DATE = kov::date_of(3, 1, 2024) + day;
        ASSERT_EQ(ACCESS.PO03POHEADER.UPDATE(), 0);
    }

    std::filesystem::path printed() const { return mail_.path() / "printed.pdf"; }
    std::filesystem::path pdf_folder() const { return data_.path() / "REPORTS" / "PO"; }
    // Only non-empty files count, sorted by name. Zero-length files, such as the ones the
    // name-exhaustion test writes, are left out, and a missing folder gives an empty list.
    std::vector<std::string> pdfs() const {
        std::vector<std::string> found;
        if (std::filesystem::exists(pdf_folder()))
            for (const auto& e : std::filesystem::directory_iterator(pdf_folder()))
                if (std::filesystem::file_size(e.path()) > 0) found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    // The messages the sendmail stand-in kept, in order.
    std::vector<kov::test::ParsedMail> sent_mail() const {
        std::vector<kov::test::ParsedMail> out;
        // Stops at the first missing number. Each message is parsed into its own parsedN folder.
        for (int n = 1; std::filesystem::exists(bin_ / "mail" / (std::to_string(n) + ".eml")); ++n)
            out.push_back(kov::test::parse_mail(bin_ / "mail" / (std::to_string(n) + ".eml"),
                                                mail_.path() / ("parsed" + std::to_string(n))));
        return out;
    }
    std::vector<std::string> message_texts() const {
        std::vector<std::string> out;
        for (const kov::ShownMessage& m : screen.messages())
            out.push_back(m.request.text);
        return out;
    }

    // mail_ is declared first because bin_, ini_ and path_ are built from its path in declaration
    // order. path_ creates bin_ through the comma operator before it takes the folder.
    kov::test::TempFolder mail_{"mail"};
    std::filesystem::path bin_ = mail_.path() / "bin";
    std::filesystem::path ini_ = mail_.path() / "ini";
    std::unique_ptr<kov::test::ScopedSuiteSettings> settings_;
    kov::test::ScopedPathPrefix path_{(std::filesystem::create_directories(bin_), bin_)};
};

} // namespace inquiry::test
