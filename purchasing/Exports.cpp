// TAMBRILL's export table: every procedure the host and other libraries may call.
#include "platform/runtime/Exports.h"
#include "common/CALENDARBRESK.h"
#include "common/MailProcedures.h"
#include "common/ModuleFrame.h"
#include "purchasing/entry/BrowsePO03PurchaseOrders.h"
#include "purchasing/entry/EntryPrintProcedures.h"
#include "purchasing/entry/UpdatePO03PurOrders.h"
#include "purchasing/entry/UpdatePO04DetailForm.h"
#include "purchasing/entry/VOIDTHEPO03PURCHASEORDER.h"
#include "purchasing/entry/generation/CriteriaForGeneratingPOFromReq.h"
#include "purchasing/entry/generation/CriteriaForPrintingGeneratedPOs.h"
#include "purchasing/entry/generation/ViewtheItemQueue.h"
#include "purchasing/inquiry/BrowsePO03PurchaseOrdersForInquiry.h"
#include "purchasing/inquiry/CriteriaForReprintOrEmailPORange.h"
#include "purchasing/inquiry/EmailPurOrderConfirmationsWindow.h"
#include "purchasing/inquiry/InquiryPrintProcedures.h"
#include "purchasing/inquiry/SENDSMTPEMAILPURORD.h"
#include "purchasing/inquiry/UpdatePO03PurOrdersForInquiry.h"
#include "purchasing/inquiry/UpdatePO04DetailFormInquiry.h"
#include "purchasing/inquiry/purge/PrintPurOrdersToPurge.h"
#include "purchasing/inquiry/purge/PurgePurchaseOrders.h"
#include "purchasing/inquiry/receipts/BrowsePO03ClosedPurchaseOrders.h"
#include "purchasing/inquiry/receipts/BrowsePO03PurchaseOrdersForClosing.h"
#include "purchasing/inquiry/receipts/CriteriaForDoubleCheck.h"
#include "purchasing/inquiry/receipts/UpdatePO03PurOrdersToClose.h"

#include <array>

namespace {
// Each entry pairs the name a caller looks up with the procedure it runs, and std::array deduces
// its length from the initialiser. The table is flat, so procedures from the module, entry,
// generation, inquiry, receipts and purge namespaces share one set of names. Most names match
// their function, but not all: module::INIT is "TAMBRILL:INIT",
// module::JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE is exported with "TAMBRILL" appended, and
// module::module_services is "ModuleServices". A search by the function name will therefore not
// always find the exported one. The entry print procedures and their inquiry counterparts are
// distinct functions under distinct names, e.g. PrintPOFormBReport and
// PrintPOFormBReportFromInquiry. CALENDARBRESK keeps its ZT:: qualifier inside its name.
const std::array entries{
    kov::exported("TAMBRILL:INIT", &module::INIT),
    kov::exported("TAMBRILL:KILL", &module::KILL),
    kov::exported("TAMBRILL:INITHNDINI", &module::INITHNDINI),
    kov::exported("JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACETAMBRILL",
                  &module::JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE),
    kov::exported("JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS",
                  &module::JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS),
    kov::exported("JUMPSTARTMAPISENDPROCEDUREWITHONEATTACHMENTEMAILPOS",
                  &module::JUMPSTARTMAPISENDPROCEDUREWITHONEATTACHMENTEMAILPOS),
    kov::exported("BrowsePO03PurchaseOrders", &entry::BrowsePO03PurchaseOrders),
    kov::exported("UpdatePO03PurOrders", &entry::UpdatePO03PurOrders),
    kov::exported("UpdatePO04DetailForm", &entry::UpdatePO04DetailForm),
    kov::exported("VOIDTHEPO03PURCHASEORDER", &entry::VOIDTHEPO03PURCHASEORDER),
    kov::exported("CriteriaForGeneratingPOFromReq", &entry::generation::CriteriaForGeneratingPOFromReq),
    kov::exported("CriteriaForPrintingGeneratedPOs", &entry::generation::CriteriaForPrintingGeneratedPOs),
    kov::exported("ViewtheItemQueue", &entry::generation::ViewtheItemQueue),
    kov::exported("SENDSMTPEMAILPURORD", &inquiry::SENDSMTPEMAILPURORD),
    kov::exported("BrowsePO03PurchaseOrdersForInquiry", &inquiry::BrowsePO03PurchaseOrdersForInquiry),
    kov::exported("UpdatePO03PurOrdersForInquiry", &inquiry::UpdatePO03PurOrdersForInquiry),
    kov::exported("UpdatePO04DetailFormInquiry", &inquiry::UpdatePO04DetailFormInquiry),
    kov::exported("CriteriaForPrintingPOfromInquiryEmail", &inquiry::CriteriaForPrintingPOfromInquiryEmail),
    kov::exported("CriteriaForPrintingPOfromInquiry", &inquiry::CriteriaForPrintingPOfromInquiry),
    kov::exported("PrintPOFormALaserReportFromInquiry", &inquiry::PrintPOFormALaserReportFromInquiry),
    kov::exported("PrintPOFormBReportFromInquiry", &inquiry::PrintPOFormBReportFromInquiry),
    kov::exported("PrintPOFormALaserMASKReportFromInq", &inquiry::PrintPOFormALaserMASKReportFromInq),
    kov::exported("CriteriaForPOLaserAdjustmentsFromInq", &inquiry::CriteriaForPOLaserAdjustmentsFromInq),
    kov::exported("CriteriaForReprintOrEmailPORange", &inquiry::CriteriaForReprintOrEmailPORange),
    kov::exported("EmailPurOrderConfirmationsWindow", &inquiry::EmailPurOrderConfirmationsWindow),
    kov::exported("PrintPOFormALaserReport", &entry::PrintPOFormALaserReport),
    kov::exported("PrintPOFormALaserMASKReport", &entry::PrintPOFormALaserMASKReport),
    kov::exported("PrintPOFormBReport", &entry::PrintPOFormBReport),
    kov::exported("PrintPOFormBMASKReport", &entry::PrintPOFormBMASKReport),
    kov::exported("CriteriaForPrintingPOEmail", &entry::CriteriaForPrintingPOEmail),
    kov::exported("CriteriaForPrintingPO", &entry::CriteriaForPrintingPO),
    kov::exported("CriteriaForPOLaserAdjustments", &entry::CriteriaForPOLaserAdjustments),
    kov::exported("ZT::CALENDARBRESK", &ZT::CALENDARBRESK),
    kov::exported("BrowsePO03PurchaseOrdersForClosing", &receipts::BrowsePO03PurchaseOrdersForClosing),
    kov::exported("UpdatePO03PurOrdersToClose", &receipts::UpdatePO03PurOrdersToClose),
    kov::exported("BrowsePO03ClosedPurchaseOrders", &receipts::BrowsePO03ClosedPurchaseOrders),
    kov::exported("PurgePurchaseOrders", &purge::PurgePurchaseOrders),
    kov::exported("PrintPurOrdersToPurge", &purge::PrintPurOrdersToPurge),
    kov::exported("CriteriaForDoubleCheckAClose", &receipts::CriteriaForDoubleCheckAClose),
    kov::exported("CriteriaForDoubleCheckAPartial", &receipts::CriteriaForDoubleCheckAPartial),
    // Test-only: the module-wide references as they stand.
    kov::exported("ModuleServices", &module::module_services),
};
// The table names the library TAMBRILL and refers to entries. Both have static storage in this
// unnamed namespace, so the pointer handed out below stays valid while the library is loaded, and
// no other file can reach them by name.
const kov::ExportTable table{"TAMBRILL", entries};
} // namespace

// This is the single unmangled entry point that callers resolve to reach the table. extern "C"
// keeps the symbol exactly kov_exports_TAMBRILL, following the same kov_exports_ plus name pattern
// as the sibling tables, and every call returns the same pointer.
extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_TAMBRILL() {
    return &table;
}
