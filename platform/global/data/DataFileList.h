// Every data file of the suite, once. One row per file:
//     X(NAME, LAYOUT, LIBRARY)
// NAME     the file as the system names it: ACCESS.NAME and RELATE.NAME are the calling thread's
//          managers, kov::files::NAME() its declaration.
// LAYOUT   FULL(BUFFER): its record is NAMERecord (files/NAME.h) in the thread's buffer BUFFER.
//          MINIMAL: no procedure reads its fields yet; a record of the minimal layout (a key text
//          and the bytes after it) in a buffer of its own, its name as its prefix.
// LIBRARY  the module library whose INIT binds the file's manager to its error handler
//          (TAMBRILL or VORNEX); each library binds its files in the order of this list.
// The manager sets, their constructors and look-up by name, the minimal files' declarations and
// each library's list of bound files are all generated from these rows.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// clang-format off
#define KOV_DATA_FILES(X) \
    X(MULCO,                     MINIMAL,        TAMBRILL) \
    X(OE7BDETAIL,                MINIMAL,        TAMBRILL) \
    X(OE6BHEADER,                MINIMAL,        TAMBRILL) \
    X(AP02VENDORCC,              MINIMAL,        TAMBRILL) \
    X(AP02VENDORDIRECTPAY,       MINIMAL,        TAMBRILL) \
    X(AP01CODIRECTPAY,           MINIMAL,        TAMBRILL) \
    X(AP02VENDORREMIT,           MINIMAL,        TAMBRILL) \
    X(AP25CHECKDIRECTPAY,        MINIMAL,        TAMBRILL) \
    X(AP06CHECKHISTORYDETAIL,    MINIMAL,        TAMBRILL) \
    X(AP01COMPANYDE542,          MINIMAL,        TAMBRILL) \
    X(AP25INVDETAIL,             MINIMAL,        TAMBRILL) \
    X(AP25CHKBATCHHDR,           MINIMAL,        TAMBRILL) \
    X(AP25CHECKHEADER,           MINIMAL,        TAMBRILL) \
    X(AP03VENDORDE542,           MINIMAL,        TAMBRILL) \
    X(AP25CHECKDETAIL,           MINIMAL,        TAMBRILL) \
    X(AP06CHECKHISTDIRECTPAY,    MINIMAL,        TAMBRILL) \
    X(AP08TRANSHEADER,           MINIMAL,        TAMBRILL) \
    X(AP13RECURRINGHEADER,       MINIMAL,        TAMBRILL) \
    X(AP14NONAPCHECKDETAIL,      MINIMAL,        TAMBRILL) \
    X(AP13RECURRINGGROUP,        MINIMAL,        TAMBRILL) \
    X(AP13RECURRINGDETAIL,       MINIMAL,        TAMBRILL) \
    X(AP11TERMSCODE,             FULL(APTRM),    TAMBRILL) \
    X(AP09TRANSDETAIL,           MINIMAL,        TAMBRILL) \
    X(AP08BATCHHEADER,           MINIMAL,        TAMBRILL) \
    X(AP07CLOSEDINVOICEHISTORY,  MINIMAL,        TAMBRILL) \
    X(AP06NONAPCHECKHEADER,      MINIMAL,        TAMBRILL) \
    X(AP06CHECKHISTORY,          MINIMAL,        TAMBRILL) \
    X(AP05OPENITEMACCOUNT,       MINIMAL,        TAMBRILL) \
    X(AP05OPENITEM,              MINIMAL,        TAMBRILL) \
    X(AP04VENDORNOTE,            MINIMAL,        TAMBRILL) \
    X(AP03VENDOR1099,            MINIMAL,        TAMBRILL) \
    X(AP02VENDOREXPENSEACCT,     MINIMAL,        TAMBRILL) \
    X(AP02VENDOR,                FULL(APVEN),    TAMBRILL) \
    X(AP01COMPANYBANK,           MINIMAL,        TAMBRILL) \
    X(AP01COMPANY,               MINIMAL,        TAMBRILL) \
    X(STATES,                    FULL(ST),       TAMBRILL) \
    X(OE03CUSTOMER,              MINIMAL,        TAMBRILL) \
    X(AR02CUSTOMER,              MINIMAL,        TAMBRILL) \
    X(AR14RECURHDR,              MINIMAL,        TAMBRILL) \
    X(AR14RECURGROUP,            MINIMAL,        TAMBRILL) \
    X(AR14RECURDETAIL,           MINIMAL,        TAMBRILL) \
    X(AR13TRANSHDR,              MINIMAL,        TAMBRILL) \
    X(AR13TRANSDETAIL,           MINIMAL,        TAMBRILL) \
    X(AR13BATCHHDR,              MINIMAL,        TAMBRILL) \
    X(AR12INVOICEHISTDETAIL,     MINIMAL,        TAMBRILL) \
    X(AR11INVOICEHISTHDR,        MINIMAL,        TAMBRILL) \
    X(AR10INVOICEDETAIL,         MINIMAL,        TAMBRILL) \
    X(AR09INVOICEHDR,            MINIMAL,        TAMBRILL) \
    X(AR09INVOICEBATCHHDR,       MINIMAL,        TAMBRILL) \
    X(AR08CLOSEDINVOICEHIST,     MINIMAL,        TAMBRILL) \
    X(AR07OPENITEMACCOUNT,       MINIMAL,        TAMBRILL) \
    X(AR07OPENITEM,              MINIMAL,        TAMBRILL) \
    X(AR04CUSTNOTE,              MINIMAL,        TAMBRILL) \
    X(AR03CUSTPHONE,             MINIMAL,        TAMBRILL) \
    X(AR02CUSTSALESMONTH,        MINIMAL,        TAMBRILL) \
    X(OE02ITEM,                  MINIMAL,        TAMBRILL) \
    X(OE05PRODUCT,               MINIMAL,        TAMBRILL) \
    X(IN21INVOICEHISTORYDETAIL,  MINIMAL,        TAMBRILL) \
    X(IN20INVOICEHISTORYHEADER,  MINIMAL,        TAMBRILL) \
    X(IN19ITEMNOTE,              MINIMAL,        TAMBRILL) \
    X(IN18INVOICEDETAIL,         MINIMAL,        TAMBRILL) \
    X(IN17INVOICEHEADER,         MINIMAL,        TAMBRILL) \
    X(PO01POCompany,             FULL(POCO),     TAMBRILL) \
    X(PO05REQUISITIONS,          FULL(PORQ),     TAMBRILL) \
    X(PO04PODetail,              FULL(POD),      TAMBRILL) \
    X(PO03POHEADER,              FULL(POH),      TAMBRILL) \
    X(KOVAPPSFORUSER,            MINIMAL,        TAMBRILL) \
    X(KOVGROUPAPPS,              MINIMAL,        TAMBRILL) \
    X(KOVUSERMENU,               MINIMAL,        TAMBRILL) \
    X(KOVGROUPMENU,              MINIMAL,        TAMBRILL) \
    X(KOVGROUPS,                 MINIMAL,        TAMBRILL) \
    X(KOVUSERGROUP,              MINIMAL,        TAMBRILL) \
    X(KOVUSERAPPS,               MINIMAL,        TAMBRILL) \
    X(PO02POITEM,                FULL(POIT),     TAMBRILL) \
    X(IN09TRANSHISTORY,          FULL(INTH),     TAMBRILL) \
    X(IN10BBOMRAW,               MINIMAL,        TAMBRILL) \
    X(IN10ABOMFINISHED,          MINIMAL,        TAMBRILL) \
    X(IN06DAILYAUDIT,            FULL(INDA),     TAMBRILL) \
    X(IN05CLASS,                 FULL(INCL),     TAMBRILL) \
    X(IN04SERIAL,                FULL(INSER),    TAMBRILL) \
    X(IN03LOCATION,              FULL(INLO),     TAMBRILL) \
    X(OE01PROFITCENTER,          MINIMAL,        TAMBRILL) \
    X(OE3ADISCOUNTS,             MINIMAL,        TAMBRILL) \
    X(IN02INVITEM,               FULL(INI),      TAMBRILL) \
    X(OE04REPS,                  MINIMAL,        TAMBRILL) \
    X(OE10ITEMNOTE,              MINIMAL,        TAMBRILL) \
    X(OE07DETAIL,                MINIMAL,        TAMBRILL) \
    X(OE08QHEADER,               MINIMAL,        TAMBRILL) \
    X(OE09QDETAIL,               MINIMAL,        TAMBRILL) \
    X(OE14SERIALHIST,            MINIMAL,        TAMBRILL) \
    X(OE13SERIAL,                MINIMAL,        TAMBRILL) \
    X(OE4ACOMMISSIONS,           MINIMAL,        TAMBRILL) \
    X(OE06HEADER,                MINIMAL,        TAMBRILL) \
    X(OE4BNOTES,                 MINIMAL,        TAMBRILL) \
    X(IN01COMPANY,               FULL(INCO),     TAMBRILL) \
    X(KOVUSERS,                  FULL(KUSERS),   TAMBRILL) \
    X(SMTPSETTINGS,              FULL(SMTP),     TAMBRILL) \
    X(AP02VENDORADDRESS,         FULL(APVADD),   TAMBRILL) \
    X(KOVUSERACTIONS,            FULL(KACTS),    TAMBRILL) \
    X(AP05OPENITEMINVPDF,        MINIMAL,        TAMBRILL) \
    X(KOVUSERMENUSCO,            MINIMAL,        TAMBRILL) \
    X(GL20,                      MINIMAL,        VORNEX) \
    X(GLCSV,                     FULL(CSV),      VORNEX) \
    X(GL23,                      MINIMAL,        VORNEX) \
    X(GL21,                      MINIMAL,        VORNEX) \
    X(GL13,                      FULL(BAL),      VORNEX) \
    X(GL30,                      MINIMAL,        VORNEX) \
    X(GL04,                      FULL(COM),      VORNEX) \
    X(GL02,                      FULL(COA),      VORNEX) \
    X(GL01,                      FULL(DTL),      VORNEX) \
    X(GL31,                      MINIMAL,        VORNEX) \
    X(GLCSV2,                    FULL(CSV2),     VORNEX)
// clang-format on

// Code generated from a row's LAYOUT:
//   KOV_FILE_BUFFER(LAYOUT)           the declared buffer's address; nullptr for a minimal file
//   KOV_FILE_LAYOUT(LAYOUT)           the kov::FileLayout value
//   KOV_FILE_IF_MINIMAL(LAYOUT, ...)  the tokens after LAYOUT for a minimal file, none otherwise
#define KOV_FILE_BUFFER(LAYOUT) KOV_FILE_BUFFER_##LAYOUT
#define KOV_FILE_BUFFER_FULL(BUFFER) &BUFFER
#define KOV_FILE_BUFFER_MINIMAL nullptr
#define KOV_FILE_LAYOUT(LAYOUT) KOV_FILE_LAYOUT_##LAYOUT
#define KOV_FILE_LAYOUT_FULL(BUFFER) kov::FileLayout::Full
#define KOV_FILE_LAYOUT_MINIMAL kov::FileLayout::Minimal
#define KOV_FILE_IF_MINIMAL(LAYOUT, ...) KOV_FILE_IF_MINIMAL_##LAYOUT(__VA_ARGS__)
#define KOV_FILE_IF_MINIMAL_FULL(BUFFER) KOV_FILE_DROP
#define KOV_FILE_IF_MINIMAL_MINIMAL(...) __VA_ARGS__
#define KOV_FILE_DROP(...)

namespace kov {

enum class FileLayout { Full, Minimal };
enum class FileLibrary { TAMBRILL, VORNEX };

struct DataFileRow {
    std::string_view name;
    FileLayout layout;
    FileLibrary library;
};

#define KOV_DATA_FILE_ROW(NAME, LAYOUT, LIBRARY)                                                             \
    DataFileRow{#NAME, KOV_FILE_LAYOUT(LAYOUT), FileLibrary::LIBRARY},
inline constexpr DataFileRow DATA_FILES[] = {KOV_DATA_FILES(KOV_DATA_FILE_ROW)};
#undef KOV_DATA_FILE_ROW

constexpr std::size_t count_bound_files(FileLibrary library) {
    std::size_t n = 0;
    for (const DataFileRow& row : DATA_FILES)
        if (row.library == library) ++n;
    return n;
}

// The files a library's INIT binds, in the order it binds them.
template <FileLibrary Library>
constexpr auto files_bound_by() {
    std::array<std::string_view, count_bound_files(Library)> names{};
    std::size_t i = 0;
    for (const DataFileRow& row : DATA_FILES)
        if (row.library == Library) names[i++] = row.name;
    return names;
}

inline constexpr auto TAMBRILL_FILES = files_bound_by<FileLibrary::TAMBRILL>();
inline constexpr auto VORNEX_FILES = files_bound_by<FileLibrary::VORNEX>();

} // namespace kov
