/*
 * Prints the collected purge list through ReportFrame. The process file is PO01POCompany, read
 * from its start with SET and then TRYNEXT. For each record read, print_record sorts the queue by
 * PO number and prints one band per entry. The run date and time are fixed when the report object
 * is built. PrintPurOrdersToPurge opens the previewer and names the PDF after MOD.PDFFileName.
 */
#include "purchasing/inquiry/purge/PrintPurOrdersToPurge.h"

#include "common/ReportFrame.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "purchasing/inquiry/purge/PurgeVariables.h"
#include "resources/purchasing/PrintPurOrdersToPurge.h"

namespace purge {

namespace {

class PurgeListReport : public module::ReportFrame {
public:
    using ReportFrame::ReportFrame;

protected:
    const kov::ReportDeclaration& declaration() const override { return PrintPurOrdersToPurgeReport(); }
    FILEMANAGER& process_file() override { return ACCESS.PO01POCompany; }
    int open_process() override {
        ACCESS.PO01POCompany.SET();
        return 0;
    }
    int next_record() override { return ACCESS.PO01POCompany.TRYNEXT(); }
    void set_up_report(kov::Report& report) override {
        report.show("?ReportRunDate", run_date_);
        report.show("?ReportRunTime", run_time_);
    }
    // The company's name in the page header shows by its name (?POCO:NAME) from the record read.
    void print_record(kov::Report& report) override {
        // Sorts the shared queue in place, so the order stays after printing; the whole list is
        // printed within a single record's print.
        MOD.purge_list.sort(
            [](const PurgeListEntry& a, const PurgeListEntry& b) { return a.PONUMBER < b.PONUMBER; });
        // Queue rows are numbered from 1 up to records().
        for (std::size_t i = 1; i <= MOD.purge_list.records(); ++i) {
            const PurgeListEntry& e = MOD.purge_list.row(i);
            report.show("?PURGE:PONUMBER", e.PONUMBER);
            report.show("?PURGE:VENDCODE", e.VENDCODE);
            report.show("?PURGE:DATE", e.DATE);
            report.print(PurgeListLineBand);
        }
    }

private:
    // Taken once when the report is constructed, so every page shows the same run date and time.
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
    report.run();
}

} // namespace purge
