/*
 * Builds, for each thread, one set of file managers (ACCESS) and one set of relation managers
 * (RELATE), and finds a member of either set by its file name. ACCESSSET gives each member its
 * description from kov::files and a record buffer: either a named record declared elsewhere or one
 * from minimal_buffer for that name. RELATESET builds each member from the ACCESS member of the
 * same name on the constructing thread. Both find functions compare one capitalized copy of the
 * name against fixed literals and return null otherwise, so the class, both constructors and both
 * lists change together.
 */
#include "platform/global/Files.h"

#include "platform/runtime/Str.h"

// thread_local gives every thread its own ACCESSSET, built on that thread and destroyed when it
// ends. The state held in one thread's file managers is never reached through another thread's
// ACCESS.
thread_local ACCESSSET ACCESS;
// RELATE is also per thread. Its constructor reads ACCESS, so on each thread RELATE's members come
// from that same thread's ACCESS members, never from another thread's.
thread_local RELATESET RELATE;

// Members are constructed in the order the class declares them, whatever order this list uses, so
// no argument here may depend on another member of this set. Most members get a buffer from
// minimal_buffer called with the member's own name. Some get the address of a named record
// instead, so that record rather than a made buffer is tied to the file: AP11TERMSCODE takes
// &APTRM, AP02VENDOR &APVEN, STATES &ST, every PO file, and several IN and GL files.
ACCESSSET::ACCESSSET()
    : MULCO(kov::files::MULCO(), kov::files::minimal_buffer("MULCO")),
      OE7BDETAIL(kov::files::OE7BDETAIL(), kov::files::minimal_buffer("OE7BDETAIL")),
      OE6BHEADER(kov::files::OE6BHEADER(), kov::files::minimal_buffer("OE6BHEADER")),
      AP02VENDORCC(kov::files::AP02VENDORCC(), kov::files::minimal_buffer("AP02VENDORCC")),
      AP02VENDORDIRECTPAY(kov::files::AP02VENDORDIRECTPAY(),
                          kov::files::minimal_buffer("AP02VENDORDIRECTPAY")),
      AP01CODIRECTPAY(kov::files::AP01CODIRECTPAY(), kov::files::minimal_buffer("AP01CODIRECTPAY")),
      AP02VENDORREMIT(kov::files::AP02VENDORREMIT(), kov::files::minimal_buffer("AP02VENDORREMIT")),
      AP25CHECKDIRECTPAY(kov::files::AP25CHECKDIRECTPAY(), kov::files::minimal_buffer("AP25CHECKDIRECTPAY")),
      AP06CHECKHISTORYDETAIL(kov::files::AP06CHECKHISTORYDETAIL(),
                             kov::files::minimal_buffer("AP06CHECKHISTORYDETAIL")),
      AP01COMPANYDE542(kov::files::AP01COMPANYDE542(), kov::files::minimal_buffer("AP01COMPANYDE542")),
      AP25INVDETAIL(kov::files::AP25INVDETAIL(), kov::files::minimal_buffer("AP25INVDETAIL")),
      AP25CHKBATCHHDR(kov::files::AP25CHKBATCHHDR(), kov::files::minimal_buffer("AP25CHKBATCHHDR")),
      AP25CHECKHEADER(kov::files::AP25CHECKHEADER(), kov::files::minimal_buffer("AP25CHECKHEADER")),
      AP03VENDORDE542(kov::files::AP03VENDORDE542(), kov::files::minimal_buffer("AP03VENDORDE542")),
      AP25CHECKDETAIL(kov::files::AP25CHECKDETAIL(), kov::files::minimal_buffer("AP25CHECKDETAIL")),
      AP06CHECKHISTDIRECTPAY(kov::files::AP06CHECKHISTDIRECTPAY(),
                             kov::files::minimal_buffer("AP06CHECKHISTDIRECTPAY")),
      AP08TRANSHEADER(kov::files::AP08TRANSHEADER(), kov::files::minimal_buffer("AP08TRANSHEADER")),
      AP13RECURRINGHEADER(kov::files::AP13RECURRINGHEADER(),
                          kov::files::minimal_buffer("AP13RECURRINGHEADER")),
      AP14NONAPCHECKDETAIL(kov::files::AP14NONAPCHECKDETAIL(),
                           kov::files::minimal_buffer("AP14NONAPCHECKDETAIL")),
      AP13RECURRINGGROUP(kov::files::AP13RECURRINGGROUP(), kov::files::minimal_buffer("AP13RECURRINGGROUP")),
      AP13RECURRINGDETAIL(kov::files::AP13RECURRINGDETAIL(),
                          kov::files::minimal_buffer("AP13RECURRINGDETAIL")),
      AP11TERMSCODE(kov::files::AP11TERMSCODE(), &APTRM),
      AP09TRANSDETAIL(kov::files::AP09TRANSDETAIL(), kov::files::minimal_buffer("AP09TRANSDETAIL")),
      AP08BATCHHEADER(kov::files::AP08BATCHHEADER(), kov::files::minimal_buffer("AP08BATCHHEADER")),
      AP07CLOSEDINVOICEHISTORY(kov::files::AP07CLOSEDINVOICEHISTORY(),
                               kov::files::minimal_buffer("AP07CLOSEDINVOICEHISTORY")),
      AP06NONAPCHECKHEADER(kov::files::AP06NONAPCHECKHEADER(),
                           kov::files::minimal_buffer("AP06NONAPCHECKHEADER")),
      AP06CHECKHISTORY(kov::files::AP06CHECKHISTORY(), kov::files::minimal_buffer("AP06CHECKHISTORY")),
      AP05OPENITEMACCOUNT(kov::files::AP05OPENITEMACCOUNT(),
                          kov::files::minimal_buffer("AP05OPENITEMACCOUNT")),
      AP05OPENITEM(kov::files::AP05OPENITEM(), kov::files::minimal_buffer("AP05OPENITEM")),
      AP04VENDORNOTE(kov::files::AP04VENDORNOTE(), kov::files::minimal_buffer("AP04VENDORNOTE")),
      AP03VENDOR1099(kov::files::AP03VENDOR1099(), kov::files::minimal_buffer("AP03VENDOR1099")),
      AP02VENDOREXPENSEACCT(kov::files::AP02VENDOREXPENSEACCT(),
                            kov::files::minimal_buffer("AP02VENDOREXPENSEACCT")),
      AP02VENDOR(kov::files::AP02VENDOR(), &APVEN),
      AP01COMPANYBANK(kov::files::AP01COMPANYBANK(), kov::files::minimal_buffer("AP01COMPANYBANK")),
      AP01COMPANY(kov::files::AP01COMPANY(), kov::files::minimal_buffer("AP01COMPANY")),
      STATES(kov::files::STATES(), &ST),
      OE03CUSTOMER(kov::files::OE03CUSTOMER(), kov::files::minimal_buffer("OE03CUSTOMER")),
      AR02CUSTOMER(kov::files::AR02CUSTOMER(), kov::files::minimal_buffer("AR02CUSTOMER")),
      AR14RECURHDR(kov::files::AR14RECURHDR(), kov::files::minimal_buffer("AR14RECURHDR")),
      AR14RECURGROUP(kov::files::AR14RECURGROUP(), kov::files::minimal_buffer("AR14RECURGROUP")),
      AR14RECURDETAIL(kov::files::AR14RECURDETAIL(), kov::files::minimal_buffer("AR14RECURDETAIL")),
      AR13TRANSHDR(kov::files::AR13TRANSHDR(), kov::files::minimal_buffer("AR13TRANSHDR")),
      AR13TRANSDETAIL(kov::files::AR13TRANSDETAIL(), kov::files::minimal_buffer("AR13TRANSDETAIL")),
      AR13BATCHHDR(kov::files::AR13BATCHHDR(), kov::files::minimal_buffer("AR13BATCHHDR")),
      AR12INVOICEHISTDETAIL(kov::files::AR12INVOICEHISTDETAIL(),
                            kov::files::minimal_buffer("AR12INVOICEHISTDETAIL")),
      AR11INVOICEHISTHDR(kov::files::AR11INVOICEHISTHDR(), kov::files::minimal_buffer("AR11INVOICEHISTHDR")),
      AR10INVOICEDETAIL(kov::files::AR10INVOICEDETAIL(), kov::files::minimal_buffer("AR10INVOICEDETAIL")),
      AR09INVOICEHDR(kov::files::AR09INVOICEHDR(), kov::files::minimal_buffer("AR09INVOICEHDR")),
      AR09INVOICEBATCHHDR(kov::files::AR09INVOICEBATCHHDR(),
                          kov::files::minimal_buffer("AR09INVOICEBATCHHDR")),
      AR08CLOSEDINVOICEHIST(kov::files::AR08CLOSEDINVOICEHIST(),
                            kov::files::minimal_buffer("AR08CLOSEDINVOICEHIST")),
      AR07OPENITEMACCOUNT(kov::files::AR07OPENITEMACCOUNT(),
                          kov::files::minimal_buffer("AR07OPENITEMACCOUNT")),
      AR07OPENITEM(kov::files::AR07OPENITEM(), kov::files::minimal_buffer("AR07OPENITEM")),
      AR04CUSTNOTE(kov::files::AR04CUSTNOTE(), kov::files::minimal_buffer("AR04CUSTNOTE")),
      AR03CUSTPHONE(kov::files::AR03CUSTPHONE(), kov::files::minimal_buffer("AR03CUSTPHONE")),
      AR02CUSTSALESMONTH(kov::files::AR02CUSTSALESMONTH(), kov::files::minimal_buffer("AR02CUSTSALESMONTH")),
      OE02ITEM(kov::files::OE02ITEM(), kov::files::minimal_buffer("OE02ITEM")),
      OE05PRODUCT(kov::files::OE05PRODUCT(), kov::files::minimal_buffer("OE05PRODUCT")),
      IN21INVOICEHISTORYDETAIL(kov::files::IN21INVOICEHISTORYDETAIL(),
                               kov::files::minimal_buffer("IN21INVOICEHISTORYDETAIL")),
      IN20INVOICEHISTORYHEADER(kov::files::IN20INVOICEHISTORYHEADER(),
                               kov::files::minimal_buffer("IN20INVOICEHISTORYHEADER")),
      IN19ITEMNOTE(kov::files::IN19ITEMNOTE(), kov::files::minimal_buffer("IN19ITEMNOTE")),
      IN18INVOICEDETAIL(kov::files::IN18INVOICEDETAIL(), kov::files::minimal_buffer("IN18INVOICEDETAIL")),
      IN17INVOICEHEADER(kov::files::IN17INVOICEHEADER(), kov::files::minimal_buffer("IN17INVOICEHEADER")),
      PO01POCompany(kov::files::PO01POCompany(), &POCO),
      PO05REQUISITIONS(kov::files::PO05REQUISITIONS(), &PORQ), PO04PODetail(kov::files::PO04PODetail(), &POD),
      PO03POHEADER(kov::files::PO03POHEADER(), &POH),
      KOVAPPSFORUSER(kov::files::KOVAPPSFORUSER(), kov::files::minimal_buffer("KOVAPPSFORUSER")),
      KOVGROUPAPPS(kov::files::KOVGROUPAPPS(), kov::files::minimal_buffer("KOVGROUPAPPS")),
      KOVUSERMENU(kov::files::KOVUSERMENU(), kov::files::minimal_buffer("KOVUSERMENU")),
      KOVGROUPMENU(kov::files::KOVGROUPMENU(), kov::files::minimal_buffer("KOVGROUPMENU")),
      KOVGROUPS(kov::files::KOVGROUPS(), kov::files::minimal_buffer("KOVGROUPS")),
      KOVUSERGROUP(kov::files::KOVUSERGROUP(), kov::files::minimal_buffer("KOVUSERGROUP")),
      KOVUSERAPPS(kov::files::KOVUSERAPPS(), kov::files::minimal_buffer("KOVUSERAPPS")),
      PO02POITEM(kov::files::PO02POITEM(), &POIT), IN09TRANSHISTORY(kov::files::IN09TRANSHISTORY(), &INTH),
      IN10BBOMRAW(kov::files::IN10BBOMRAW(), kov::files::minimal_buffer("IN10BBOMRAW")),
      IN10ABOMFINISHED(kov::files::IN10ABOMFINISHED(), kov::files::minimal_buffer("IN10ABOMFINISHED")),
      IN06DAILYAUDIT(kov::files::IN06DAILYAUDIT(), &INDA), IN05CLASS(kov::files::IN05CLASS(), &INCL),
      IN04SERIAL(kov::files::IN04SERIAL(), &INSER), IN03LOCATION(kov::files::IN03LOCATION(), &INLO),
      OE01PROFITCENTER(kov::files::OE01PROFITCENTER(), kov::files::minimal_buffer("OE01PROFITCENTER")),
      OE3ADISCOUNTS(kov::files::OE3ADISCOUNTS(), kov::files::minimal_buffer("OE3ADISCOUNTS")),
      IN02INVITEM(kov::files::IN02INVITEM(), &INI),
      OE04REPS(kov::files::OE04REPS(), kov::files::minimal_buffer("OE04REPS")),
      OE10ITEMNOTE(kov::files::OE10ITEMNOTE(), kov::files::minimal_buffer("OE10ITEMNOTE")),
      OE07DETAIL(kov::files::OE07DETAIL(), kov::files::minimal_buffer("OE07DETAIL")),
      OE08QHEADER(kov::files::OE08QHEADER(), kov::files::minimal_buffer("OE08QHEADER")),
      OE09QDETAIL(kov::files::OE09QDETAIL(), kov::files::minimal_buffer("OE09QDETAIL")),
      OE14SERIALHIST(kov::files::OE14SERIALHIST(), kov::files::minimal_buffer("OE14SERIALHIST")),
      OE13SERIAL(kov::files::OE13SERIAL(), kov::files::minimal_buffer("OE13SERIAL")),
      OE4ACOMMISSIONS(kov::files::OE4ACOMMISSIONS(), kov::files::minimal_buffer("OE4ACOMMISSIONS")),
      OE06HEADER(kov::files::OE06HEADER(), kov::files::minimal_buffer("OE06HEADER")),
      OE4BNOTES(kov::files::OE4BNOTES(), kov::files::minimal_buffer("OE4BNOTES")),
      IN01COMPANY(kov::files::IN01COMPANY(), &INCO), KOVUSERS(kov::files::KOVUSERS(), &KUSERS),
      SMTPSETTINGS(kov::files::SMTPSETTINGS(), &SMTP),
      AP02VENDORADDRESS(kov::files::AP02VENDORADDRESS(), &APVADD),
      KOVUSERACTIONS(kov::files::KOVUSERACTIONS(), &KACTS),
      AP05OPENITEMINVPDF(kov::files::AP05OPENITEMINVPDF(), kov::files::minimal_buffer("AP05OPENITEMINVPDF")),
      KOVUSERMENUSCO(kov::files::KOVUSERMENUSCO(), kov::files::minimal_buffer("KOVUSERMENUSCO")),
      GL20(kov::files::GL20(), kov::files::minimal_buffer("GL20")), GLCSV(kov::files::GLCSV(), &CSV),
      GL23(kov::files::GL23(), kov::files::minimal_buffer("GL23")),
      GL21(kov::files::GL21(), kov::files::minimal_buffer("GL21")), GL13(kov::files::GL13(), &BAL),
      GL30(kov::files::GL30(), kov::files::minimal_buffer("GL30")), GL04(kov::files::GL04(), &COM),
      GL02(kov::files::GL02(), &COA), GL01(kov::files::GL01(), &DTL),
      GL31(kov::files::GL31(), kov::files::minimal_buffer("GL31")), GLCSV2(kov::files::GLCSV2(), &CSV2) {}

// Maps a file name to the member of this set with that name by a chain of equality tests and
// returns the member's address. The pointer lives as long as this set, which for ACCESS is until
// its thread ends. A call may run through the whole chain, so a caller using one file often can
// keep the pointer. A file added to ACCESSSET needs a test here too, or find returns null for it.
FILEMANAGER* ACCESSSET::find(std::string_view name) {
    // The name passes through kov::upper once, and every literal below is written in capitals, so
    // "ap02vendor" and "Ap02Vendor" reach the same member as "AP02VENDOR". A literal with any
    // lower-case letter could never match.
    std::string wanted = kov::upper(name);
    // Each test is whole-string equality, so at most one test succeeds for a given name. The order
    // of the tests changes only how many comparisons run, not which member comes back.
    if (wanted == "MULCO") return &MULCO;
    if (wanted == "OE7BDETAIL") return &OE7BDETAIL;
    if (wanted == "OE6BHEADER") return &OE6BHEADER;
    if (wanted == "AP02VENDORCC") return &AP02VENDORCC;
    if (wanted == "AP02VENDORDIRECTPAY") return &AP02VENDORDIRECTPAY;
    if (wanted == "AP01CODIRECTPAY") return &AP01CODIRECTPAY;
    if (wanted == "AP02VENDORREMIT") return &AP02VENDORREMIT;
    if (wanted == "AP25CHECKDIRECTPAY") return &AP25CHECKDIRECTPAY;
    if (wanted == "AP06CHECKHISTORYDETAIL") return &AP06CHECKHISTORYDETAIL;
    // AP01COMPANYDE542 is tested long before AP01COMPANY. A lookup of "AP01COMPANY" still does not
    // stop here, because equality does not match on a shared prefix.
    if (wanted == "AP01COMPANYDE542") return &AP01COMPANYDE542;
    if (wanted == "AP25INVDETAIL") return &AP25INVDETAIL;
    if (wanted == "AP25CHKBATCHHDR") return &AP25CHKBATCHHDR;
    if (wanted == "AP25CHECKHEADER") return &AP25CHECKHEADER;
    if (wanted == "AP03VENDORDE542") return &AP03VENDORDE542;
    if (wanted == "AP25CHECKDETAIL") return &AP25CHECKDETAIL;
    if (wanted == "AP06CHECKHISTDIRECTPAY") return &AP06CHECKHISTDIRECTPAY;
    if (wanted == "AP08TRANSHEADER") return &AP08TRANSHEADER;
    if (wanted == "AP13RECURRINGHEADER") return &AP13RECURRINGHEADER;
    if (wanted == "AP14NONAPCHECKDETAIL") return &AP14NONAPCHECKDETAIL;
    if (wanted == "AP13RECURRINGGROUP") return &AP13RECURRINGGROUP;
    if (wanted == "AP13RECURRINGDETAIL") return &AP13RECURRINGDETAIL;
    // AP11TERMSCODE is one of the members built on a named record rather than a minimal buffer.
    // find returns it the same way as the rest, so the pointer alone does not show which kind of
    // buffer a member has.
    if (wanted == "AP11TERMSCODE") return &AP11TERMSCODE;
    if (wanted == "AP09TRANSDETAIL") return &AP09TRANSDETAIL;
    if (wanted == "AP08BATCHHEADER") return &AP08BATCHHEADER;
    if (wanted == "AP07CLOSEDINVOICEHISTORY") return &AP07CLOSEDINVOICEHISTORY;
    if (wanted == "AP06NONAPCHECKHEADER") return &AP06NONAPCHECKHEADER;
    if (wanted == "AP06CHECKHISTORY") return &AP06CHECKHISTORY;
    if (wanted == "AP05OPENITEMACCOUNT") return &AP05OPENITEMACCOUNT;
    // AP05OPENITEM comes before AP05OPENITEMINVPDF. "AP05OPENITEMINVPDF" fails this test and
    // reaches its own test much further on.
    if (wanted == "AP05OPENITEM") return &AP05OPENITEM;
    if (wanted == "AP04VENDORNOTE") return &AP04VENDORNOTE;
    if (wanted == "AP03VENDOR1099") return &AP03VENDOR1099;
    if (wanted == "AP02VENDOREXPENSEACCT") return &AP02VENDOREXPENSEACCT;
    // AP02VENDOR sits after several longer names that start with it and before AP02VENDORADDRESS.
    // Each of those has its own test, and none of them is caught here.
    if (wanted == "AP02VENDOR") return &AP02VENDOR;
    if (wanted == "AP01COMPANYBANK") return &AP01COMPANYBANK;
    if (wanted == "AP01COMPANY") return &AP01COMPANY;
    if (wanted == "STATES") return &STATES;
    if (wanted == "OE03CUSTOMER") return &OE03CUSTOMER;
    if (wanted == "AR02CUSTOMER") return &AR02CUSTOMER;
    if (wanted == "AR14RECURHDR") return &AR14RECURHDR;
    if (wanted == "AR14RECURGROUP") return &AR14RECURGROUP;
    if (wanted == "AR14RECURDETAIL") return &AR14RECURDETAIL;
    if (wanted == "AR13TRANSHDR") return &AR13TRANSHDR;
    if (wanted == "AR13TRANSDETAIL") return &AR13TRANSDETAIL;
    if (wanted == "AR13BATCHHDR") return &AR13BATCHHDR;
    if (wanted == "AR12INVOICEHISTDETAIL") return &AR12INVOICEHISTDETAIL;
    if (wanted == "AR11INVOICEHISTHDR") return &AR11INVOICEHISTHDR;
    if (wanted == "AR10INVOICEDETAIL") return &AR10INVOICEDETAIL;
    if (wanted == "AR09INVOICEHDR") return &AR09INVOICEHDR;
    if (wanted == "AR09INVOICEBATCHHDR") return &AR09INVOICEBATCHHDR;
    if (wanted == "AR08CLOSEDINVOICEHIST") return &AR08CLOSEDINVOICEHIST;
    if (wanted == "AR07OPENITEMACCOUNT") return &AR07OPENITEMACCOUNT;
    if (wanted == "AR07OPENITEM") return &AR07OPENITEM;
    if (wanted == "AR04CUSTNOTE") return &AR04CUSTNOTE;
    if (wanted == "AR03CUSTPHONE") return &AR03CUSTPHONE;
    if (wanted == "AR02CUSTSALESMONTH") return &AR02CUSTSALESMONTH;
    if (wanted == "OE02ITEM") return &OE02ITEM;
    if (wanted == "OE05PRODUCT") return &OE05PRODUCT;
    if (wanted == "IN21INVOICEHISTORYDETAIL") return &IN21INVOICEHISTORYDETAIL;
    if (wanted == "IN20INVOICEHISTORYHEADER") return &IN20INVOICEHISTORYHEADER;
    if (wanted == "IN19ITEMNOTE") return &IN19ITEMNOTE;
    if (wanted == "IN18INVOICEDETAIL") return &IN18INVOICEDETAIL;
    if (wanted == "IN17INVOICEHEADER") return &IN17INVOICEHEADER;
    // The member is PO01POCompany in mixed case, but the literal must be in capitals because it is
    // compared with the upper-cased name. find("PO01POCompany") becomes "PO01POCOMPANY" and
    // returns &PO01POCompany.
    if (wanted == "PO01POCOMPANY") return &PO01POCompany;
    if (wanted == "PO05REQUISITIONS") return &PO05REQUISITIONS;
    // The same rule holds for PO04PODetail: "po04podetail" and "PO04PODetail" both become
    // "PO04PODETAIL" and return this member.
    if (wanted == "PO04PODETAIL") return &PO04PODetail;
    if (wanted == "PO03POHEADER") return &PO03POHEADER;
    // KOVUSERS, KOVUSERMENU, KOVUSERMENUSCO, KOVUSERGROUP, KOVUSERAPPS and KOVUSERACTIONS share
    // leading letters, but each full name reaches only its own member.
    if (wanted == "KOVAPPSFORUSER") return &KOVAPPSFORUSER;
    if (wanted == "KOVGROUPAPPS") return &KOVGROUPAPPS;
    if (wanted == "KOVUSERMENU") return &KOVUSERMENU;
    if (wanted == "KOVGROUPMENU") return &KOVGROUPMENU;
    if (wanted == "KOVGROUPS") return &KOVGROUPS;
    if (wanted == "KOVUSERGROUP") return &KOVUSERGROUP;
    if (wanted == "KOVUSERAPPS") return &KOVUSERAPPS;
    if (wanted == "PO02POITEM") return &PO02POITEM;
    if (wanted == "IN09TRANSHISTORY") return &IN09TRANSHISTORY;
    if (wanted == "IN10BBOMRAW") return &IN10BBOMRAW;
    if (wanted == "IN10ABOMFINISHED") return &IN10ABOMFINISHED;
    if (wanted == "IN06DAILYAUDIT") return &IN06DAILYAUDIT;
    if (wanted == "IN05CLASS") return &IN05CLASS;
    if (wanted == "IN04SERIAL") return &IN04SERIAL;
    if (wanted == "IN03LOCATION") return &IN03LOCATION;
    if (wanted == "OE01PROFITCENTER") return &OE01PROFITCENTER;
    if (wanted == "OE3ADISCOUNTS") return &OE3ADISCOUNTS;
    if (wanted == "IN02INVITEM") return &IN02INVITEM;
    if (wanted == "OE04REPS") return &OE04REPS;
    if (wanted == "OE10ITEMNOTE") return &OE10ITEMNOTE;
    if (wanted == "OE07DETAIL") return &OE07DETAIL;
    if (wanted == "OE08QHEADER") return &OE08QHEADER;
    if (wanted == "OE09QDETAIL") return &OE09QDETAIL;
    if (wanted == "OE14SERIALHIST") return &OE14SERIALHIST;
    if (wanted == "OE13SERIAL") return &OE13SERIAL;
    if (wanted == "OE4ACOMMISSIONS") return &OE4ACOMMISSIONS;
    if (wanted == "OE06HEADER") return &OE06HEADER;
    if (wanted == "OE4BNOTES") return &OE4BNOTES;
    if (wanted == "IN01COMPANY") return &IN01COMPANY;
    if (wanted == "KOVUSERS") return &KOVUSERS;
    if (wanted == "SMTPSETTINGS") return &SMTPSETTINGS;
    if (wanted == "AP02VENDORADDRESS") return &AP02VENDORADDRESS;
    if (wanted == "KOVUSERACTIONS") return &KOVUSERACTIONS;
    if (wanted == "AP05OPENITEMINVPDF") return &AP05OPENITEMINVPDF;
    if (wanted == "KOVUSERMENUSCO") return &KOVUSERMENUSCO;
    // The GL names are short, and exact equality means a name such as "GL2" or "GL200" returns
    // null rather than GL20.
    if (wanted == "GL20") return &GL20;
    // GLCSV is tested before GLCSV2, and "GLCSV2" still goes on to its own test, since neither
    // literal is matched by its prefix.
    if (wanted == "GLCSV") return &GLCSV;
    if (wanted == "GL23") return &GL23;
    if (wanted == "GL21") return &GL21;
    if (wanted == "GL13") return &GL13;
    if (wanted == "GL30") return &GL30;
    if (wanted == "GL04") return &GL04;
    if (wanted == "GL02") return &GL02;
    if (wanted == "GL01") return &GL01;
    if (wanted == "GL31") return &GL31;
    // A new test can go anywhere in the chain, as long as its literal differs from every other
    // one, because the first equal literal wins.
    if (wanted == "GLCSV2") return &GLCSV2;
    // Any name not in the list, the empty name included, returns null, so callers must check the
    // result before use.
    return nullptr;
}

// Each RELATESET member is built from the ACCESS member of the same name. It reads the
// thread_local ACCESS of the thread running this constructor, so a RELATESET made on one thread is
// tied to that thread's file managers. As with ACCESSSET, members are built in the class's
// declaration order, not this list's.
RELATESET::RELATESET()
    : MULCO(ACCESS.MULCO), OE7BDETAIL(ACCESS.OE7BDETAIL), OE6BHEADER(ACCESS.OE6BHEADER),
      AP02VENDORCC(ACCESS.AP02VENDORCC), AP02VENDORDIRECTPAY(ACCESS.AP02VENDORDIRECTPAY),
      AP01CODIRECTPAY(ACCESS.AP01CODIRECTPAY), AP02VENDORREMIT(ACCESS.AP02VENDORREMIT),
      AP25CHECKDIRECTPAY(ACCESS.AP25CHECKDIRECTPAY), AP06CHECKHISTORYDETAIL(ACCESS.AP06CHECKHISTORYDETAIL),
      AP01COMPANYDE542(ACCESS.AP01COMPANYDE542), AP25INVDETAIL(ACCESS.AP25INVDETAIL),
      AP25CHKBATCHHDR(ACCESS.AP25CHKBATCHHDR), AP25CHECKHEADER(ACCESS.AP25CHECKHEADER),
      AP03VENDORDE542(ACCESS.AP03VENDORDE542), AP25CHECKDETAIL(ACCESS.AP25CHECKDETAIL),
      AP06CHECKHISTDIRECTPAY(ACCESS.AP06CHECKHISTDIRECTPAY), AP08TRANSHEADER(ACCESS.AP08TRANSHEADER),
      AP13RECURRINGHEADER(ACCESS.AP13RECURRINGHEADER), AP14NONAPCHECKDETAIL(ACCESS.AP14NONAPCHECKDETAIL),
      AP13RECURRINGGROUP(ACCESS.AP13RECURRINGGROUP), AP13RECURRINGDETAIL(ACCESS.AP13RECURRINGDETAIL),
      AP11TERMSCODE(ACCESS.AP11TERMSCODE), AP09TRANSDETAIL(ACCESS.AP09TRANSDETAIL),
      AP08BATCHHEADER(ACCESS.AP08BATCHHEADER), AP07CLOSEDINVOICEHISTORY(ACCESS.AP07CLOSEDINVOICEHISTORY),
      AP06NONAPCHECKHEADER(ACCESS.AP06NONAPCHECKHEADER), AP06CHECKHISTORY(ACCESS.AP06CHECKHISTORY),
      AP05OPENITEMACCOUNT(ACCESS.AP05OPENITEMACCOUNT), AP05OPENITEM(ACCESS.AP05OPENITEM),
      AP04VENDORNOTE(ACCESS.AP04VENDORNOTE), AP03VENDOR1099(ACCESS.AP03VENDOR1099),
      AP02VENDOREXPENSEACCT(ACCESS.AP02VENDOREXPENSEACCT), AP02VENDOR(ACCESS.AP02VENDOR),
      AP01COMPANYBANK(ACCESS.AP01COMPANYBANK), AP01COMPANY(ACCESS.AP01COMPANY), STATES(ACCESS.STATES),
      OE03CUSTOMER(ACCESS.OE03CUSTOMER), AR02CUSTOMER(ACCESS.AR02CUSTOMER), AR14RECURHDR(ACCESS.AR14RECURHDR),
      AR14RECURGROUP(ACCESS.AR14RECURGROUP), AR14RECURDETAIL(ACCESS.AR14RECURDETAIL),
      AR13TRANSHDR(ACCESS.AR13TRANSHDR), AR13TRANSDETAIL(ACCESS.AR13TRANSDETAIL),
      AR13BATCHHDR(ACCESS.AR13BATCHHDR), AR12INVOICEHISTDETAIL(ACCESS.AR12INVOICEHISTDETAIL),
      AR11INVOICEHISTHDR(ACCESS.AR11INVOICEHISTHDR), AR10INVOICEDETAIL(ACCESS.AR10INVOICEDETAIL),
      AR09INVOICEHDR(ACCESS.AR09INVOICEHDR), AR09INVOICEBATCHHDR(ACCESS.AR09INVOICEBATCHHDR),
      AR08CLOSEDINVOICEHIST(ACCESS.AR08CLOSEDINVOICEHIST), AR07OPENITEMACCOUNT(ACCESS.AR07OPENITEMACCOUNT),
      AR07OPENITEM(ACCESS.AR07OPENITEM), AR04CUSTNOTE(ACCESS.AR04CUSTNOTE),
      AR03CUSTPHONE(ACCESS.AR03CUSTPHONE), AR02CUSTSALESMONTH(ACCESS.AR02CUSTSALESMONTH),
      OE02ITEM(ACCESS.OE02ITEM), OE05PRODUCT(ACCESS.OE05PRODUCT),
      IN21INVOICEHISTORYDETAIL(ACCESS.IN21INVOICEHISTORYDETAIL),
      IN20INVOICEHISTORYHEADER(ACCESS.IN20INVOICEHISTORYHEADER), IN19ITEMNOTE(ACCESS.IN19ITEMNOTE),
      IN18INVOICEDETAIL(ACCESS.IN18INVOICEDETAIL), IN17INVOICEHEADER(ACCESS.IN17INVOICEHEADER),
      PO01POCompany(ACCESS.PO01POCompany), PO05REQUISITIONS(ACCESS.PO05REQUISITIONS),
      PO04PODetail(ACCESS.PO04PODetail), PO03POHEADER(ACCESS.PO03POHEADER),
      KOVAPPSFORUSER(ACCESS.KOVAPPSFORUSER), KOVGROUPAPPS(ACCESS.KOVGROUPAPPS),
      KOVUSERMENU(ACCESS.KOVUSERMENU), KOVGROUPMENU(ACCESS.KOVGROUPMENU), KOVGROUPS(ACCESS.KOVGROUPS),
      KOVUSERGROUP(ACCESS.KOVUSERGROUP), KOVUSERAPPS(ACCESS.KOVUSERAPPS), PO02POITEM(ACCESS.PO02POITEM),
      IN09TRANSHISTORY(ACCESS.IN09TRANSHISTORY), IN10BBOMRAW(ACCESS.IN10BBOMRAW),
      IN10ABOMFINISHED(ACCESS.IN10ABOMFINISHED), IN06DAILYAUDIT(ACCESS.IN06DAILYAUDIT),
      IN05CLASS(ACCESS.IN05CLASS), IN04SERIAL(ACCESS.IN04SERIAL), IN03LOCATION(ACCESS.IN03LOCATION),
      OE01PROFITCENTER(ACCESS.OE01PROFITCENTER), OE3ADISCOUNTS(ACCESS.OE3ADISCOUNTS),
      IN02INVITEM(ACCESS.IN02INVITEM), OE04REPS(ACCESS.OE04REPS), OE10ITEMNOTE(ACCESS.OE10ITEMNOTE),
      OE07DETAIL(ACCESS.OE07DETAIL), OE08QHEADER(ACCESS.OE08QHEADER), OE09QDETAIL(ACCESS.OE09QDETAIL),
      OE14SERIALHIST(ACCESS.OE14SERIALHIST), OE13SERIAL(ACCESS.OE13SERIAL),
      OE4ACOMMISSIONS(ACCESS.OE4ACOMMISSIONS), OE06HEADER(ACCESS.OE06HEADER), OE4BNOTES(ACCESS.OE4BNOTES),
      IN01COMPANY(ACCESS.IN01COMPANY), KOVUSERS(ACCESS.KOVUSERS), SMTPSETTINGS(ACCESS.SMTPSETTINGS),
      AP02VENDORADDRESS(ACCESS.AP02VENDORADDRESS), KOVUSERACTIONS(ACCESS.KOVUSERACTIONS),
      AP05OPENITEMINVPDF(ACCESS.AP05OPENITEMINVPDF), KOVUSERMENUSCO(ACCESS.KOVUSERMENUSCO), GL20(ACCESS.GL20),
      GLCSV(ACCESS.GLCSV), GL23(ACCESS.GL23), GL21(ACCESS.GL21), GL13(ACCESS.GL13), GL30(ACCESS.GL30),
      GL04(ACCESS.GL04), GL02(ACCESS.GL02), GL01(ACCESS.GL01), GL31(ACCESS.GL31), GLCSV2(ACCESS.GLCSV2) {}

// Maps a file name to the relation manager of that name in this set, with the same capitalized,
// whole-string tests as ACCESSSET::find, and returns null for an unknown name. A name added to one
// find must be added to the other. Otherwise a lookup that finds the file manager returns null for
// its relation manager.
RELATIONMANAGER* RELATESET::find(std::string_view name) {
    // This is the same single capitalization as in ACCESSSET::find, so "gl01" returns &GL01 here
    // as it does there.
    std::string wanted = kov::upper(name);
    // As in ACCESSSET::find, equality tests decide the match. Names that share a prefix, such as
    // AP02VENDOR and AP02VENDORCC, never clash, and the order of tests does not change which
    // member is returned.
    if (wanted == "MULCO") return &MULCO;
    if (wanted == "OE7BDETAIL") return &OE7BDETAIL;
    if (wanted == "OE6BHEADER") return &OE6BHEADER;
    if (wanted == "AP02VENDORCC") return &AP02VENDORCC;
    if (wanted == "AP02VENDORDIRECTPAY") return &AP02VENDORDIRECTPAY;
    if (wanted == "AP01CODIRECTPAY") return &AP01CODIRECTPAY;
    if (wanted == "AP02VENDORREMIT") return &AP02VENDORREMIT;
    if (wanted == "AP25CHECKDIRECTPAY") return &AP25CHECKDIRECTPAY;
    if (wanted == "AP06CHECKHISTORYDETAIL") return &AP06CHECKHISTORYDETAIL;
    if (wanted == "AP01COMPANYDE542") return &AP01COMPANYDE542;
    if (wanted == "AP25INVDETAIL") return &AP25INVDETAIL;
    if (wanted == "AP25CHKBATCHHDR") return &AP25CHKBATCHHDR;
    if (wanted == "AP25CHECKHEADER") return &AP25CHECKHEADER;
    if (wanted == "AP03VENDORDE542") return &AP03VENDORDE542;
    if (wanted == "AP25CHECKDETAIL") return &AP25CHECKDETAIL;
    if (wanted == "AP06CHECKHISTDIRECTPAY") return &AP06CHECKHISTDIRECTPAY;
    if (wanted == "AP08TRANSHEADER") return &AP08TRANSHEADER;
    if (wanted == "AP13RECURRINGHEADER") return &AP13RECURRINGHEADER;
    if (wanted == "AP14NONAPCHECKDETAIL") return &AP14NONAPCHECKDETAIL;
    if (wanted == "AP13RECURRINGGROUP") return &AP13RECURRINGGROUP;
    if (wanted == "AP13RECURRINGDETAIL") return &AP13RECURRINGDETAIL;
    // This relation manager was built from ACCESS.AP11TERMSCODE, the file manager set up on the
    // named record APTRM rather than a minimal buffer.
    if (wanted == "AP11TERMSCODE") return &AP11TERMSCODE;
    if (wanted == "AP09TRANSDETAIL") return &AP09TRANSDETAIL;
    if (wanted == "AP08BATCHHEADER") return &AP08BATCHHEADER;
    if (wanted == "AP07CLOSEDINVOICEHISTORY") return &AP07CLOSEDINVOICEHISTORY;
    if (wanted == "AP06NONAPCHECKHEADER") return &AP06NONAPCHECKHEADER;
    if (wanted == "AP06CHECKHISTORY") return &AP06CHECKHISTORY;
    if (wanted == "AP05OPENITEMACCOUNT") return &AP05OPENITEMACCOUNT;
    if (wanted == "AP05OPENITEM") return &AP05OPENITEM;
    if (wanted == "AP04VENDORNOTE") return &AP04VENDORNOTE;
    if (wanted == "AP03VENDOR1099") return &AP03VENDOR1099;
    if (wanted == "AP02VENDOREXPENSEACCT") return &AP02VENDOREXPENSEACCT;
    // find("AP02VENDOR") returns the relation manager this set built from ACCESS.AP02VENDOR, the
    // file manager given &APVEN as its record.
    if (wanted == "AP02VENDOR") return &AP02VENDOR;
    if (wanted == "AP01COMPANYBANK") return &AP01COMPANYBANK;
    // "AP01COMPANYBANK" is tested just before this and fails for "AP01COMPANY"; equality keeps the
    // two names apart.
    if (wanted == "AP01COMPANY") return &AP01COMPANY;
    if (wanted == "STATES") return &STATES;
    if (wanted == "OE03CUSTOMER") return &OE03CUSTOMER;
    if (wanted == "AR02CUSTOMER") return &AR02CUSTOMER;
    if (wanted == "AR14RECURHDR") return &AR14RECURHDR;
    if (wanted == "AR14RECURGROUP") return &AR14RECURGROUP;
    if (wanted == "AR14RECURDETAIL") return &AR14RECURDETAIL;
    if (wanted == "AR13TRANSHDR") return &AR13TRANSHDR;
    if (wanted == "AR13TRANSDETAIL") return &AR13TRANSDETAIL;
    if (wanted == "AR13BATCHHDR") return &AR13BATCHHDR;
    if (wanted == "AR12INVOICEHISTDETAIL") return &AR12INVOICEHISTDETAIL;
    if (wanted == "AR11INVOICEHISTHDR") return &AR11INVOICEHISTHDR;
    if (wanted == "AR10INVOICEDETAIL") return &AR10INVOICEDETAIL;
    if (wanted == "AR09INVOICEHDR") return &AR09INVOICEHDR;
    if (wanted == "AR09INVOICEBATCHHDR") return &AR09INVOICEBATCHHDR;
    if (wanted == "AR08CLOSEDINVOICEHIST") return &AR08CLOSEDINVOICEHIST;
    if (wanted == "AR07OPENITEMACCOUNT") return &AR07OPENITEMACCOUNT;
    if (wanted == "AR07OPENITEM") return &AR07OPENITEM;
    if (wanted == "AR04CUSTNOTE") return &AR04CUSTNOTE;
    if (wanted == "AR03CUSTPHONE") return &AR03CUSTPHONE;
    if (wanted == "AR02CUSTSALESMONTH") return &AR02CUSTSALESMONTH;
    if (wanted == "OE02ITEM") return &OE02ITEM;
    if (wanted == "OE05PRODUCT") return &OE05PRODUCT;
    if (wanted == "IN21INVOICEHISTORYDETAIL") return &IN21INVOICEHISTORYDETAIL;
    if (wanted == "IN20INVOICEHISTORYHEADER") return &IN20INVOICEHISTORYHEADER;
    if (wanted == "IN19ITEMNOTE") return &IN19ITEMNOTE;
    if (wanted == "IN18INVOICEDETAIL") return &IN18INVOICEDETAIL;
    if (wanted == "IN17INVOICEHEADER") return &IN17INVOICEHEADER;
    // The mixed-case member PO01POCompany is found through an all-capital literal, as in
    // ACCESSSET::find; a literal spelled like the member would never equal the upper-cased name.
    if (wanted == "PO01POCOMPANY") return &PO01POCompany;
    if (wanted == "PO05REQUISITIONS") return &PO05REQUISITIONS;
    if (wanted == "PO04PODETAIL") return &PO04PODetail;
    if (wanted == "PO03POHEADER") return &PO03POHEADER;
    if (wanted == "KOVAPPSFORUSER") return &KOVAPPSFORUSER;
    if (wanted == "KOVGROUPAPPS") return &KOVGROUPAPPS;
    if (wanted == "KOVUSERMENU") return &KOVUSERMENU;
    if (wanted == "KOVGROUPMENU") return &KOVGROUPMENU;
    if (wanted == "KOVGROUPS") return &KOVGROUPS;
    if (wanted == "KOVUSERGROUP") return &KOVUSERGROUP;
    if (wanted == "KOVUSERAPPS") return &KOVUSERAPPS;
    if (wanted == "PO02POITEM") return &PO02POITEM;
    if (wanted == "IN09TRANSHISTORY") return &IN09TRANSHISTORY;
    if (wanted == "IN10BBOMRAW") return &IN10BBOMRAW;
    if (wanted == "IN10ABOMFINISHED") return &IN10ABOMFINISHED;
    if (wanted == "IN06DAILYAUDIT") return &IN06DAILYAUDIT;
    if (wanted == "IN05CLASS") return &IN05CLASS;
    if (wanted == "IN04SERIAL") return &IN04SERIAL;
    if (wanted == "IN03LOCATION") return &IN03LOCATION;
    if (wanted == "OE01PROFITCENTER") return &OE01PROFITCENTER;
    if (wanted == "OE3ADISCOUNTS") return &OE3ADISCOUNTS;
    if (wanted == "IN02INVITEM") return &IN02INVITEM;
    if (wanted == "OE04REPS") return &OE04REPS;
    if (wanted == "OE10ITEMNOTE") return &OE10ITEMNOTE;
    if (wanted == "OE07DETAIL") return &OE07DETAIL;
    if (wanted == "OE08QHEADER") return &OE08QHEADER;
    if (wanted == "OE09QDETAIL") return &OE09QDETAIL;
    if (wanted == "OE14SERIALHIST") return &OE14SERIALHIST;
    if (wanted == "OE13SERIAL") return &OE13SERIAL;
    if (wanted == "OE4ACOMMISSIONS") return &OE4ACOMMISSIONS;
    if (wanted == "OE06HEADER") return &OE06HEADER;
    if (wanted == "OE4BNOTES") return &OE4BNOTES;
    if (wanted == "IN01COMPANY") return &IN01COMPANY;
    if (wanted == "KOVUSERS") return &KOVUSERS;
    if (wanted == "SMTPSETTINGS") return &SMTPSETTINGS;
    if (wanted == "AP02VENDORADDRESS") return &AP02VENDORADDRESS;
    if (wanted == "KOVUSERACTIONS") return &KOVUSERACTIONS;
    if (wanted == "AP05OPENITEMINVPDF") return &AP05OPENITEMINVPDF;
    if (wanted == "KOVUSERMENUSCO") return &KOVUSERMENUSCO;
    // As in ACCESSSET::find, the short GL names match only in full, so "GL2" does not reach GL20
    // or GL23.
    if (wanted == "GL20") return &GL20;
    if (wanted == "GLCSV") return &GLCSV;
    if (wanted == "GL23") return &GL23;
    if (wanted == "GL21") return &GL21;
    if (wanted == "GL13") return &GL13;
    if (wanted == "GL30") return &GL30;
    if (wanted == "GL04") return &GL04;
    if (wanted == "GL02") return &GL02;
    if (wanted == "GL01") return &GL01;
    if (wanted == "GL31") return &GL31;
    if (wanted == "GLCSV2") return &GLCSV2;
    // Unknown or empty names return null here too; callers of both finds must check before
    // dereferencing.
    return nullptr;
}
