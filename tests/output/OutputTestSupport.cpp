#include "tests/output/OutputTestSupport.h"

#include <cstdio>
#include <regex>

namespace kov::test {

std::string run_command(const std::string& command) {
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
            out.append(buffer, n);
        ::pclose(p);
    }
    return out;
}

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

int pdf_page_count(const std::filesystem::path& pdf) {
    std::smatch m;
    std::string info = run_command("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    return std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : -1;
}

std::string pdf_page_size(const std::filesystem::path& pdf) {
    std::smatch m;
    std::string info = run_command("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    return std::regex_search(info, m, std::regex(R"(Page size:\s+([\d.]+ x [\d.]+))")) ? m[1].str() : "";
}

std::string pdf_text(const std::filesystem::path& pdf, int page) {
    std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return run_command("pdftotext -layout" + range + " " + quoted(pdf) + " - 2>/dev/null");
}

ReportDeclaration small_report() {
    ReportDeclaration r;
    r.name = "Small";
    r.page_width = 8500;
    r.page_height = 11000;
    r.lines = {500, 1000, 7500, 8000};
    ReportBand header;
    header.id = "HEADER";
    header.kind = BandKind::PageHeader;
    header.x = 500, header.y = 300, header.w = 7500, header.h = 500;
    header.controls.push_back(ReportControl::Text("?PAGE", 6000, 0).with_role(TextRole::PageNumber));
    header.controls.push_back(ReportControl::Text("", 0, 0, "Small Report"));
    ReportBand detail;
    detail.id = "DETAIL";
    detail.h = 200;
    detail.controls.push_back(ReportControl::Text("?NAME", 0, 0));
    ReportBand footer;
    footer.id = "FOOTER";
    footer.kind = BandKind::PageFooter;
    footer.x = 500, footer.y = 9500, footer.w = 7500, footer.h = 300;
    footer.controls.push_back(ReportControl::Text("?FOOT", 0, 0, "end of page"));
    r.bands = {header, detail, footer};
    return r;
}

} // namespace kov::test
