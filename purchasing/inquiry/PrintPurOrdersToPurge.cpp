/*
 * Prints the purchase orders gathered in purge::MOD.PurgeList under the company name, with a
 * preview and an optional PDF. The report frame drives the run: it positions the company file,
 * reads it record by record, and calls print_record for each company record. print_record sorts
 * the list and prints one band per entry. set_up_report stamps the run date and time, which were
 * taken when the report object was built.
 */
#include "purchasing/inquiry/PrintPurOrdersToPurge.h"

#include "common/ReportFrame.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Picture.h"
#include "purchasing/inquiry/PurgeVariables.h"
#include "resources/purchasing/PrintPurOrdersToPurge.h"

#include <cstdio>

namespace purge {

namespace {

// Prints month, day and the year modulo 100 as MM/DD/YY, so a year ending in 05 prints "05".
// NoDate gives an empty string, so a blank date prints blank.
std::string ShortDate(kov::DayNumber d) {
    if (d == kov::NoDate) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", kov::month_of(d), kov::day_of(d),
                  kov::year_of(d) % 100);
    return text;
}

class PurgeListReport : public module::ReportFrame {
public:
    using ReportFrame::ReportFrame;

protected:
    const kov::ReportDeclaration& declaration() const override { return PrintPurOrdersToPurgeReport(); }
    FILEMANAGER& process_file() override { return ACCESS.PO01POCompany; }
    // SET with no key starts the file at its beginning, so the first TRYNEXT in next_record reads
    // the first company record.
    int open_process() override {
        ACCESS.PO01POCompany.SET();
        return 0;
    }
    int next_record() override { return ACCESS.PO01POCompany.TRYNEXT(); }
    void set_up_report(kov::Report& report) override {
        report.set_text("?ReportRunDate", ShortDate(run_date_));
        report.set_text("?ReportRunTime", kov::format(kov::Value(static_cast<long long>(run_time_)), "@T3"));
    }
    void print_record(kov::Report& report) override {
        report.set_text("?POCO:NAME", POCO.NAME.clip());
        // Sorts in place by PO number before printing, so rows come out ascending however the list
        // was filled.
        MOD.PurgeList.sort(
            [](const PurgeListEntry& a, const PurgeListEntry& b) { return a.PONUMBER < b.PONUMBER; });
        // List rows are numbered from 1 through records().
        for (std::size_t i = 1; i <= MOD.PurgeList.records(); ++i) {
            const PurgeListEntry& e = MOD.PurgeList.row(i);
            report.set_text("?PURGE:PONUMBER", e.PONUMBER.clip());
            report.set_text("?PURGE:VENDCODE", e.VENDCODE.clip());
            report.set_text("?PURGE:DATE", ShortDate(e.DATE));
            report.print(PurgeListLineBand);
        }
    }

private:
    // Captured once at construction, so every page shows the same run date and time.
    kov::DayNumber run_date_ = kov::today();
    kov::TimeOfDay run_time_ = kov::clock_time();
};

} // namespace

void PrintPurOrdersToPurge() {
    module::ReportRunOptions o;
    o.procedure = "PrintPurOrdersToPurge";
    o.previewer_ini = "CPCSRPTS.INI";
    o.text_output = "OEORDPRG.TXT";
    o.preview = true;
    o.pdf_file = MOD.PDFFileName.clip();
    o.can_write_pdf = true;
    PurgeListReport report(o);
    report.Run();
}

} // namespace purge
