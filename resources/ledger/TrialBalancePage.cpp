#include "resources/ledger/TrialBalancePage.h"

namespace balances {

using kov::ReportControl;

std::vector<ReportControl> TrialBalanceHeading(int width, std::string title) {
    const kov::FontSpec bold{"Arial", 10, kov::FontBold};
    // The company and the title are centred between the time and the page number.
    const int centre = width - 3000;
    return {
        ReportControl::Text("", 0, 0, "Date:"),
        ReportControl::Text("?ReportDate", 450, 0).with_picture("@d1"),
        ReportControl::Text("", 0, 170, "Time:"),
        ReportControl::Text("?ReportTime", 450, 170).with_picture("@t3"),
        TrialCentered("?COM:COMPANYNAME", 1500, 0, centre).with_font(bold),
        TrialCentered("", 1500, 200, centre, std::move(title)).with_font(bold),
        TrialCentered("?LOC:TITLE4", 1500, 400, centre),
        ReportControl::Text("", width - 800, 0, "Page:"),
        ReportControl::Text("?Page", width - 400, 0).with_picture("@n4").with_role(kov::TextRole::PageNumber),
        ReportControl::Text("?LOC:TITLE1", 0, 620),
        ReportControl::Text("?LOC:TITLE2", 5000, 620),
        ReportControl::Text("?LOC:TITLE5", 0, 790),
        ReportControl::Text("?LOC:TITLE3", 5000, 790),
    };
}

ReportControl TrialAmount(std::string id, int x, int y, int w, std::string picture) {
    return ReportControl::Text(std::move(id), x, y)
        .at_size(w, 0)
        .aligned(kov::TextAlign::Right)
        .with_picture(std::move(picture));
}

ReportControl TrialCentered(std::string id, int x, int y, int w, std::string text) {
    return ReportControl::Text(std::move(id), x, y, std::move(text))
        .at_size(w, 0)
        .aligned(kov::TextAlign::Center);
}

} // namespace balances
