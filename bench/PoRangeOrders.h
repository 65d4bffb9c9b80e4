// The purchase orders the range benchmarks print, and the range window printing them.
#pragma once

#include "bench/PoHeaderGenerator.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Window.h"
#include "purchasing/inquiry/CriteriaForReprintOrEmailPORange.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kov::bench {

// `pos` orders of location MAIN numbered from 1 (po_number), `lines` lines each, in a form A
// company; written 5,000 orders to a transaction. A detail file that already holds them is kept,
// so repeated runs skip the generation.
inline void generate_range_orders(long pos, int lines) {
    if (ACCESS.PO04PODetail.RECORDS() == pos * lines) return;
    std::printf("  generating %ld orders of %d lines...\n", pos, lines);
    std::fflush(stdout);
    ACCESS.PO01POCompany.CLEAR();
    POCO.NAME = "Bench Supply";
    POCO.FormType = "A";
    POCO.PrintCompany = "Y";
    POCO.Copies = 1;
    if (ACCESS.PO01POCompany.RECORDS() == 0 && ACCESS.PO01POCompany.INSERT() != 0) std::exit(1);
    long done = 0;
    while (done < pos) {
        STRAN::TRANSACTIONMANAGER t;
        t.ADDFILE(ACCESS.PO03POHEADER);
        t.ADDFILE(ACCESS.PO04PODetail);
        if (t.BEGINLOGOUT() != 0) std::exit(1);
        for (long n = 0; n < 5000 && done < pos; ++n, ++done) {
            const std::string po = po_number(done + 1);
            ACCESS.PO03POHEADER.CLEAR();
            POH.LOCATION = "MAIN";
            POH.PONUMBER = po;
            POH.VENDCODE = "V" + std::to_string(done % 50);
            POH.DATE = static_cast<std::int32_t>(80000 + done % 700);
            POH.Status = "O";
            if (ACCESS.PO03POHEADER.TRYINSERT() != 0) std::exit(1);
            for (int l = 1; l <= lines; ++l) {
                ACCESS.PO04PODetail.CLEAR();
                POD.Location = "MAIN";
                POD.PONumber = po;
                POD.LINE = static_cast<std::uint16_t>(l);
                POD.ITEMNUMBER = "ITEM-" + std::to_string(l);
                POD.DESCRIPTION = "Bench item " + std::to_string(l);
                POD.QTYORDER = kov::Num(l);
                POD.COST = kov::Num(2);
                POD.EXTCOST = kov::Num(2 * l);
                POD.DATE = POH.DATE.value() + 7;
                if (ACCESS.PO04PODetail.TRYINSERT() != 0) std::exit(1);
            }
        }
        if (t.COMMIT() != 0) std::exit(1);
    }
}

// The range window over POs 1 to `pos`, action REPRINT, by PDF (each order a PDF file of its own)
// or by Print; its seconds. Ends the program when the run goes otherwise.
inline double range_window_run(long pos, bool pdf) {
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use(screen);
    screen.on("CriteriaForReprintOrEmailPORange")
        .type("?MOD:POFROM", po_number(1))
        .type("?MOD:POTO", po_number(pos))
        .click(pdf ? "?PDF" : "?Print")
        .click("?Cancel");
    if (pdf)
        for (long i = 0; i < pos; ++i)
            screen.expect_message("PDF File Created in REPORTS\\PO Folder.").answer(1);
    const auto start = std::chrono::steady_clock::now();
    inquiry::CriteriaForReprintOrEmailPORange();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!screen.failures().empty()) {
        std::printf("the range run went otherwise: %s\n", screen.failures().front().c_str());
        std::exit(1);
    }
    return seconds;
}

} // namespace kov::bench
