#include "purchasing/entry/BrowsePO03PurchaseOrders.h"

#include "common/AutoSizeListBoxClass.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/global/framework/INCREMENTALLOCATORCLASS.h"
#include "platform/global/framework/STEPLONGCLASS.h"
#include "platform/global/framework/STEPSTRINGCLASS.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/HeaderBrowseRow.h"
#include "purchasing/common/POStatus.h"
#include "purchasing/entry/BrowseOrders.h"
#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/entry/UpdatePO03PurOrders.h"
#include "purchasing/entry/VOIDTHEPO03PURCHASEORDER.h"
#include "resources/purchasing/BrowsePO03PurchaseOrders.h"

namespace entry {

namespace {

using entry::Band;

// The browse's own object: the legend text and banding of each row, the order from the tab.
class POBrowse : public BROWSECLASS {
public:
    int sheet = 0;

    void SETQUEUERECORD() override {
        const std::string status = POH.Status.clip();
        if (IsOpenStatus(status) || IsPartialStatus(status)) MOD.Status = StatusLegend(status);
        BROWSECLASS::SETQUEUERECORD();
        BANDROW(Q, CURRENTCHOICE(), kov::ColourNone, Band);
    }
    void FETCH(int direction) override {
        BROWSECLASS::FETCH(direction);
        BANDROWS(kov::ColourNone, Band);
    }
    int tab() const { return window()->control(sheet).tab; }
    std::uint8_t RESETSORT(bool force) override { return SETSORT(BrowseOrderOfTab(tab()), force); }
    void UpdateWindow() override {
        BROWSECLASS::UpdateWindow();
        // The toolbar's Select twin follows the window's Select button.
        entry::FollowSelectWithToolbarTwin(*window(), SelectControl);
    }
};

class BrowseWindow : public module::WindowFrame {
public:
    explicit BrowseWindow(kov::Window& w) : WindowFrame(w, setup()) {}

    POBrowse Browse;

protected:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.procedure = "BrowsePO03PurchaseOrders";
        s.kind = module::BrowseWindowKind;
        s.help_topic = "EnterModifyPOs.htm";
        s.close_button = "?Close";
        s.sheet = "?CurrentTab";
        s.menu_level = true;
        return s;
    }

    void set_up() override {
        // The form's Prior and Next follow the tab it was opened from.
        SETRUNTABLE({[this] {
            MOD.BrowseTab = static_cast<std::uint16_t>(Browse.tab());
            UpdatePO03PurOrders();
        }});
    }
    void open_files() override { RELATE.PO03POHEADER.OPEN(); }
    void close_files() override { RELATE.PO03POHEADER.CLOSE(); }

    void set_up_browse() override {
        kov::Window& w = window();
        Browse.sheet = w.number("?CurrentTab");
        Browse.INIT(w, w.number("?Browse:1"), ACCESS.PO03POHEADER, this);
        entry::AddHeaderBrowseRow(Browse, MOD.Status, "MOD:Status");

        StepVendor.Init(1, ScrollBy::Runtime);
        Browse.ADDSORTORDER(&StepVendor, BrowseOrderAt(1).key);
        Browse.ADDLOCATOR(&LocVendor, w.number("?POH:VENDCODE"), POH.VENDCODE);
        Browse.SETFILTER(BrowseOrderAt(1).filter);

        Browse.ADDSORTORDER(&StepDate, BrowseOrderAt(2).key);
        Browse.ADDLOCATOR(&LocDate, w.number("?POH:DATE"), POH.DATE);
        Browse.SETFILTER(BrowseOrderAt(2).filter);

        Browse.ADDSORTORDER(nullptr, BrowseOrderAt(3).key);
        Browse.ADDLOCATOR(&LocAllOpen, w.number("?POH:PONUMBER:2"), POH.PONUMBER);
        Browse.SETFILTER(BrowseOrderAt(3).filter);

        StepPonum.Init(1, ScrollBy::Runtime);
        Browse.ADDSORTORDER(&StepPonum, BrowseOrderAt(4).key);
        Browse.ADDLOCATOR(&LocPonum, w.number("?POH:PONUMBER"), POH.PONUMBER);
        Browse.SETFILTER(BrowseOrderAt(4).filter);

        Browse.InsertControl = w.number("?Insert");
        Browse.ChangeControl = w.number("?Change");
        Browse.DeleteControl = w.number("?Delete");
        Browse.SelectControl = w.number("?Select");
        Browse.ASKPROCEDURE = 1;
        ADDITEM(Browse);
    }

    void after_open() override { RESET(true); }

    void init_list_sizing() override {
        ListSizing.UseWindow(&window());
        ListSizing.AddListBox(window().number("?Browse:1"));
    }
    bool take_list_sizing_event() override { return ListSizing.TakeEvent() != 0; }
    void kill_list_sizing() override { ListSizing.Kill(); }

public:
    int TAKEACCEPTED() override {
        kov::Window& w = window();
        if (FIELD() == w.number("?Insert")) MOD.Status = "New Purchase Order";
        if (FIELD() == w.number("?Void")) {
            if (Browse.RECORDS() == 0 || Browse.CURRENTCHOICE() == 0) return Level.Notify;
            if (IsPartialStatus(POH.Status.clip())) {
                kov::MESSAGE("Partial Receipt PO's Cannot Be Voided.", "Invalid",
                             kov::MessageIcon::Information);
                return Level.Notify;
            }
            MOD.LOCATION = POH.LOCATION;
            MOD.POToVoid = POH.PONUMBER;
            VOIDTHEPO03PURCHASEORDER();
            Browse.RESETSORT(true);
            Browse.UpdateViewRecord();
            Browse.UpdateBuffer();
            RESET(true);
            w.select(w.number("?Browse:1"));
        }
        return WindowFrame::TAKEACCEPTED();
    }

private:
    STEPSTRINGCLASS StepVendor;
    STEPLONGCLASS StepDate;
    STEPSTRINGCLASS StepPonum;
    INCREMENTALLOCATORCLASS LocVendor;
    INCREMENTALLOCATORCLASS LocDate;
    INCREMENTALLOCATORCLASS LocAllOpen;
    INCREMENTALLOCATORCLASS LocPonum;
    module::AutoSizeListBoxClass ListSizing;
};

} // namespace

void BrowsePO03PurchaseOrders() {
    kov::Window w(BrowsePO03PurchaseOrders_window());
    w.bind("?POH:PONUMBER", kov::FieldRef(POH.PONUMBER));
    w.bind("?POH:PONUMBER:2", kov::FieldRef(POH.PONUMBER));
    w.bind("?POH:VENDCODE", kov::FieldRef(POH.VENDCODE));
    w.bind("?POH:DATE", kov::FieldRef(POH.DATE));
    BrowseWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}

} // namespace entry
