/*
 * Builds the page header band of ledger reports. page_header_places works out positions from the
 * band's width and height. page_header assembles date, time, company name, title, an optional
 * subtitle and the page number at those positions, then appends the caller's extra controls.
 * add_column_heads, right_aligned and centred make plain, right-aligned or centred text controls
 * for callers.
 */
#include "resources/ledger/LedgerPageHeader.h"

namespace ledger {

using kov::ReportControl;

PageHeaderPlaces page_header_places(int width, int height) {
    PageHeaderPlaces at;
    // Fields not set here, such as date_y, date_label_x, time_label_x, company_y and page_picture,
    // keep the defaults that PageHeaderPlaces gives them.
    at.band = {375, 250, width, height};
    at.stamp_x = 450;
    at.time_y = 170;
    // The centre strip leaves 1500 on each side. For a width of 7500 it runs from 1500 to 6000,
    // 4500 wide. The page label then goes at 6700 and the number at 7100.
    at.centre_x = 1500, at.centre_w = width - 3000;
    at.title_y = 200, at.subtitle_y = 400;
    at.page_label_x = width - 800, at.page_x = width - 400;
    return at;
}

kov::ReportBand page_header(const PageHeaderPlaces& at, PageTitle title, std::vector<ReportControl> more) {
    const kov::FontSpec bold{"Arial", 10, kov::FontBold};
    kov::ReportBand band;
    band.id = "HEADER";
    band.kind = kov::BandKind::PageHeader;
    band.x = at.band.x, band.y = at.band.y, band.w = at.band.w, band.h = at.band.h;
    band.controls = {
        ReportControl::Text("", at.date_label_x, at.date_y, "Date:"),
        ReportControl::Text("?ReportDate", at.stamp_x, at.date_y).with_picture("@d1"),
        ReportControl::Text("", at.time_label_x, at.time_y, "Time:"),
        ReportControl::Text("?ReportTime", at.stamp_x, at.time_y).with_picture("@t3"),
        centred("?COM:COMPANYNAME", at.centre_x, at.company_y, at.centre_w).with_font(bold),
        centred(std::move(title.id), at.centre_x, at.title_y, at.centre_w, std::move(title.text))
            .with_font(bold),
    };
    // An empty subtitle adds no control, so the band has one control fewer.
    if (!title.subtitle.empty())
        band.controls.push_back(centred(std::move(title.subtitle), at.centre_x, at.subtitle_y, at.centre_w));
    // The page label and number share the date's row, at_date_y.
    band.controls.push_back(ReportControl::Text("", at.page_label_x, at.date_y, "Page:"));
    band.controls.push_back(ReportControl::Text("?Page", at.page_x, at.date_y)
                                .with_picture(at.page_picture)
                                .with_role(kov::TextRole::PageNumber));
    // The caller's extra controls are moved in after the page number, in the order the caller gave
    // them.
    band.controls.insert(band.controls.end(), std::make_move_iterator(more.begin()),
                         std::make_move_iterator(more.end()));
    return band;
}

void add_column_heads(std::vector<ReportControl>& controls, int y,
                      std::initializer_list<std::pair<int, const char*>> heads) {
    // Each head is a plain text control at its own x on the shared row y.
    for (const auto& [x, head] : heads)
        controls.push_back(ReportControl::Text("", x, y, head));
}

ReportControl right_aligned(std::string id, int x, int y, int w, std::string picture) {
    return ReportControl::Text(std::move(id), x, y)
        .at_size(w, 0)
        .aligned(kov::TextAlign::Right)
        .with_picture(std::move(picture));
}

ReportControl centred(std::string id, int x, int y, int w, std::string text) {
    return ReportControl::Text(std::move(id), x, y, std::move(text))
        .at_size(w, 0)
        .aligned(kov::TextAlign::Center);
}

} // namespace ledger
