/*
 * Gives each printing test its own environment and data. The fixture points drive K at a temporary
 * folder through suite settings, sets the data drive and company code, sends everything printed
 * into printed_path() and routes the run's messages and windows to a scripted screen; the
 * destructor undoes these steps. WriteCompany and WriteOrder empty and rewrite the company,
 * vendor, vendor address, order header and order line files, so each test sees only the records it
 * wrote. The remaining helpers read the resulting PDFs with the pdftotext tools and compare their
 * layout text with golden files kept in the source tree.
 */
#include "tests/purchasing/printing/PrintTestSupport.h"

#include "platform/global/Globals.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/Files.h"
#include "platform/output/Printer.h"
#include "platform/runtime/Date.h"

#include <cstdio>
#include <fstream>

namespace printing::test {

namespace {

std::filesystem::path golden_folder() {
    // Goldens are read from the source tree at KOV_SOURCE_DIR, so a changed golden takes effect
    // without a rebuild.
    return std::filesystem::path(KOV_SOURCE_DIR) / "tests" / "purchasing" / "printing";
}

// Empties a file, so a test may write its records again.
void Empty(FILEMANAGER& file) {
    // The scan starts from the top and deletes each record TRYNEXT returns until it reports
    // non-zero; the caller opens the file first.
    file.SET();
    while (file.TRYNEXT() == 0)
        file.DELETE();
}

} // namespace

std::string pdf_layout_text(const std::filesystem::path& pdf) {
    // -layout keeps columns apart by spacing, and "-" sends the text to standard output, which
    // run_command returns.
    return kov::test::run_command("pdftotext -layout " + kov::test::quoted(pdf) + " -");
}

PrintTest::PrintTest() {
    // bin_ must exist before the settings name its sendmail and before CaptureMail writes a script
    // there.
    std::filesystem::create_directories(bin_);
    // Drive K maps to a temporary folder, so paths under GLO.DATADRV "K:\DATA\" land there; the
    // mail compose command is looked up by name, which CaptureMail redirects through PATH.
    settings_ = std::make_unique<kov::test::ScopedSuiteSettings>(
        "[Drives]\nK=" + drive_.path().string() + "\n[Folders]\nIni=" + ini_.path().string() +
        "\n[Mail]\nCompose=xdg-email\nSendmail=" + (bin_ / "sendmail").string() +
        "\nAccount=purchasing@kestrel.example\n");
    std::filesystem::create_directories(data_path());
    GLO.DATADRV = "K:\\DATA\\";
    GLO.CURRENTCODE = "01";
    // Everything the printer receives is written as a PDF to printed_path(), which the
    // printed-form tests count and read.
    kov::Printer::current().set_pdf_file(printed_path());
    use_screen_ = std::make_unique<kov::ScopedDisplay>(screen_);
}

PrintTest::~PrintTest() {
    // The order undoes the constructor and CaptureMail: no printer redirection, no PATH prefix,
    // the display restored, then the thread's data connections released.
    kov::Printer::current().set_pdf_file({});
    path_.reset();
    use_screen_.reset();
    kov::release_thread_connections();
}

void PrintTest::WriteCompany(const std::function<void()>& change) {
    ACCESS.PO01POCompany.OPEN();
    Empty(ACCESS.PO01POCompany);
    ACCESS.PO01POCompany.CLEAR();
    POCO.NAME = "Kestrel Office Supply";
    POCO.Address1 = "400 Harbor Road";
    POCO.Address2 = "";
    POCO.City = "Portland";
    POCO.State = "OR";
    POCO.Zip = "97201";
    POCO.LABEL = "";
    POCO.Copies = 1;
    POCO.PrintCompany = "Y";
    POCO.FormType = "A";
    POCO.SmallLineFont = 0;
    // The change runs after the defaults and before INSERT, so a test's lambda can override any
    // default field of POCO.
    if (change) change();
    ASSERT_EQ(ACCESS.PO01POCompany.INSERT(), 0);
    ACCESS.PO01POCompany.CLOSE();
}

void PrintTest::WriteOrder(const std::vector<TestLine>& lines, const std::string& address_code) {
    ACCESS.AP02VENDOR.OPEN();
    Empty(ACCESS.AP02VENDOR);
    ACCESS.AP02VENDOR.CLEAR();
    APVEN.VendCode = "ACME";
    APVEN.VENDNAME = "Acme Paper Company";
    APVEN.Address1 = "12 Mill Street";
    APVEN.Address2 = "Suite 5";
    APVEN.City = "Salem";
    APVEN.State = "OR";
    APVEN.Zip = "97301";
    APVEN.EmailAddress = "orders@acme.example.com";
    ASSERT_EQ(ACCESS.AP02VENDOR.INSERT(), 0);
    ACCESS.AP02VENDOR.CLOSE();

    ACCESS.AP02VENDORADDRESS.OPEN();
    Empty(ACCESS.AP02VENDORADDRESS);
    ACCESS.AP02VENDORADDRESS.CLEAR();
    APVADD.VendCode = "ACME";
    // The one vendor address is keyed "W": an order whose address code is "W" uses it, and any
    // other code finds none.
    APVADD.AddressCode = "W";
    APVADD.Name = "Acme Paper West Warehouse";
    APVADD.Address = "";
    APVADD.City = "Eugene";
    APVADD.State = "OR";
    APVADD.Zip = "97401";
    ASSERT_EQ(ACCESS.AP02VENDORADDRESS.INSERT(), 0);
    ACCESS.AP02VENDORADDRESS.CLOSE();

    ACCESS.PO03POHEADER.OPEN();
    Empty(ACCESS.PO03POHEADER);
    ACCESS.PO03POHEADER.CLEAR();
    POH.LOCATION = "MAIN";
    // Location and number match PdfRun's LOCATION and POToPrint, so runs built from PdfRun print
    // this order.
    POH.PONUMBER = "00001001";
    POH.VENDCODE = "ACME";
    POH.ADDRESSCODE = address_code;
    POH.SHIPTONAME = "Kestrel Main Store";
    POH.ADDRESS1 = "400 Harbor Road";
    POH.ADDRESS2 = "Dock 2";
    POH.CITY = "Portland";
    POH.STATE = "OR";
    POH.ZIP = "97201";
    POH.BUYER = "Pat Kowalski";
    POH.TERMS = "Net 30";
    POH.VIA = "UPS Ground";
    POH.FOB = "Origin";
    POH.DATE = kov::date_of(3, 5, 2021);
    POH.Status = "O";
    POH.REFERENCE = "REF-77";
    POH.PHONE = "5035550100";
    POH.CONTACT = "Dana Reyes";
    // Scaled by two places, 1000 is 10.00 freight and 500 is 5.00 sales tax.
    POH.FREIGHTAMT = kov::Num::from_scaled(1000, 2);
    POH.SALESTAXAMOUNT = kov::Num::from_scaled(500, 2);
    ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    ACCESS.PO03POHEADER.CLOSE();

    ACCESS.PO04PODetail.OPEN();
    Empty(ACCESS.PO04PODetail);
    int n = 0;
    for (const TestLine& l : lines) {
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = "MAIN";
        POD.PONumber = "00001001";
        POD.LINE = ++n;
        char item[16];
        // "ITEM-" and three digits make eight characters plus the terminator, well inside the
        // 16-byte buffer.
        std::snprintf(item, sizeof item, "ITEM-%03d", n);
        POD.ITEMNUMBER = item;
        POD.VENDORITEM = std::string("V-") + item;
        POD.DESCRIPTION = l.description;
        POD.UOM = "EA";
        POD.DATE = kov::date_of(3, 20, 2021);
        POD.QTYORDER = kov::Num::from_scaled(l.qty_hundredths, 2);
        POD.COST = kov::Num::from_scaled(l.cost_thousandths, 3);
        // E.g. 250 hundredths and 42500 thousandths give 2.50 at 42.500, an extended cost of
        // 106.25.
        POD.EXTCOST = POD.QTYORDER.num() * POD.COST.num();
        ASSERT_EQ(ACCESS.PO04PODetail.INSERT(), 0);
    }
    ACCESS.PO04PODetail.CLOSE();
}

std::vector<TestLine> PrintTest::Lines(int count) const {
    std::vector<TestLine> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back({"Copy paper, case " + std::to_string(i), 100, 1000});
    return lines;
}

PrintVariables PrintTest::PdfRun() const {
    PrintVariables v;
    v.LOCATION = "MAIN";
    v.POToPrint = "00001001";
    // Writes the PDF without preview or mail; with EMAILPDF "N" the run shows the PDF Done note.
    v.Preview = 0;
    v.PDF = "Y";
    v.PDFFileName = pdf_name();
    v.EMAILPDF = "N";
    return v;
}

PdfWord word_box(const std::filesystem::path& pdf, const std::string& word, int page) {
    const std::string html =
        kov::test::run_command("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                               " " + kov::test::quoted(pdf) + " -");
    // Matches only a word whose whole text equals word, taking the first such word on the page; no
    // match returns found false.
    const std::string tail = ">" + word + "</word>";
    const std::size_t end = html.find(tail);
    if (end == std::string::npos) return {};
    // Attributes are searched from that word's opening tag, so xMin and yMin belong to the matched
    // word.
    const std::size_t start = html.rfind("<word", end);
    auto attribute = [&](const std::string& name) {
        const std::size_t at = html.find(name + "=\"", start);
        return std::stod(html.substr(at + name.size() + 2));
    };
    // Both values are in points, measured from the page's top-left corner.
    return {true, attribute("xMin"), attribute("yMin")};
}

void PrintTest::CaptureMail() {
    kov::test::write_script(bin_ / "xdg-email", kov::test::capture_script);
    // Prefixing bin_ to PATH makes the compose command resolve to the capture script, which keeps
    // its arguments in xdg-email.args.
    path_ = std::make_unique<kov::test::ScopedPathPrefix>(bin_);
}

std::vector<std::string> PrintTest::MailOption(const std::string& option) const {
    const std::vector<std::string> args = kov::test::split_nul(kov::test::read_file(bin_ / "xdg-email.args"));
    std::vector<std::string> values;
    // Returns the value after each occurrence, e.g. {"--to", "a", "--to", "b"} gives {"a", "b"};
    // an option in last place has no value and is skipped.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option) values.push_back(args[i + 1]);
    return values;
}

std::vector<std::string> PrintTest::message_texts() const {
    std::vector<std::string> texts;
    for (const kov::ShownMessage& m : screen_.messages())
        texts.push_back(m.request.text);
    return texts;
}

void PrintTest::ExpectGolden(const std::filesystem::path& pdf, const std::string& golden_name) const {
    // What the run made is kept in the build tree for review, golden or not.
    const std::filesystem::path kept = std::filesystem::path(KOV_BINARY_DIR) / "printing-review";
    std::filesystem::create_directories(kept);
    const std::filesystem::path got = kept / (golden_name + ".actual");
    const std::string actual = pdf_layout_text(pdf);
    kov::test::write_file(got, actual);
    std::error_code ec;
    // Copy errors go into ec and are ignored, so a failed copy never fails the test.
    std::filesystem::copy_file(pdf, kept / (golden_name + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    const std::filesystem::path golden = golden_folder() / golden_name;
    // A missing golden stops here, after this run's text has already been written for review.
    ASSERT_TRUE(std::filesystem::exists(golden))
        << "missing golden text " << golden << " (this run's text: " << got << ")";
    // The comparison is exact; a mismatch adds a non-fatal failure carrying diff -u output, so the
    // test's other checks still run.
    if (actual != kov::test::read_file(golden)) {
        const std::string diff =
            kov::test::run_command("diff -u " + kov::test::quoted(golden) + " " + kov::test::quoted(got));
        ADD_FAILURE() << "the PDF's text differs from " << golden_name << " (actual text in " << got << "):\n"
                      << diff;
    }
}

} // namespace printing::test
