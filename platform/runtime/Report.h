// The report engine: one run of a declared report. The report's code prints bands; the engine
// places them, starts a new page when a band does not fit, draws the form, page header and page
// footer as each page starts and ends, and writes every finished page as a page-image file
// whose name goes into the page list. Only the current page is held in memory, so a report of a
// million lines streams.
//
// The engine knows nothing of records: group breaks and totals declared with the report are
// followed record by record by ReportGroups (ReportGroups.h), which the report frame drives.
#pragma once

#include "platform/runtime/NamedControls.h"
#include "platform/runtime/PageImage.h"
#include "platform/runtime/ReportDeclaration.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace kov {

struct Picture;

class Report : public NamedControls {
public:
    // Applies a display picture to a value ("n-14.2", "d1", ...), given as its text. By default
    // the runtime's format() applies it, to a control's number itself or to its text.
    using FormatHook = std::function<std::string(std::string_view value, std::string_view picture)>;
    // Called just before the page header or footer is drawn, so the procedure can set the
    // variables it shows (page title, "(Continued)" lines) to their values at that moment.
    using PageHook = std::function<void(Report&)>;

    // Page images are written into `page_folder` (created when missing).
    Report(const ReportDeclaration& declaration, std::filesystem::path page_folder);
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    ~Report();

    // Run-time changes of this run's copy of the layout. Unknown ids throw std::out_of_range.
    ReportBand& band(std::string_view id);
    ReportControl& control(std::string_view id);
    // The value a control shows from now on: a text, or a number, decimal, day number or count
    // that its picture formats. Held typed; no value travels to the engine as text.
    template <class T>
    void show(std::string_view control_id, const T& value) {
        control(control_id).show(value);
    }
    void set_hidden(std::string_view control_id, bool hidden);
    // The control shows `source` each time its band is printed, formatted by its picture: a
    // variable (which must outlive the run) or a function returning the value to show. A page
    // header so shows what changes from page to page.
    template <class T>
    void bind(std::string_view control_id, T&& source) {
        ReportControl* c = &control(control_id);
        c->field = FieldRef();
        if constexpr (std::is_invocable_v<T&>) {
            bindings_[c] = [c, get = std::forward<T>(source)]() mutable { c->show(get()); };
        } else {
            static_assert(std::is_lvalue_reference_v<T>, "a bound variable must outlive the run");
            bindings_[c] = [c, &source] { c->show(source); };
        }
    }
    // Every control of that name shows `field` (a record field) each time its band is drawn,
    // read where it stands, until the report shows or binds something else in it. The controls
    // are found here, once: printing a band looks nothing up.
    bool bind_named(std::string_view control_id, const FieldRef& field) override;
    void set_format_hook(FormatHook hook) {
        format_ = std::move(hook);
        own_format_ = true;
    }
    void on_page_header(PageHook hook) { before_header_ = std::move(hook); }
    void on_page_footer(PageHook hook) { before_footer_ = std::move(hook); }

    // Prints a detail, group header or group footer band (a hidden band prints nothing).
    // A flowing band that does not fit below the current position goes to a new page.
    void print(std::string_view band_id);
    void print(const ReportBand& band);
    // True when the band would go on the current page (always, before the first page).
    bool fits(std::string_view band_id) const;
    // Ends the current page: footer drawn, page appended to the run's spool file in the page
    // folder, its entry added to the page list. The next print starts a new page. Does nothing
    // when no page is open.
    void end_page();

    bool page_open() const { return page_open_; }
    int page_number() const { return page_number_; } // of the open page, or the last one written
    int current_y() const { return cursor_; }        // where the next flowing band goes (page units)
    int page_width() const { return decl_.page_width; }
    int page_height() const { return decl_.page_height; }
    const std::string& name() const { return decl_.name; }
    const ReportDeclaration& declaration() const { return decl_; }

    PageList& pages() { return pages_; }
    const PageList& pages() const { return pages_; }
    // True once a page of this run holds a page-of-pages text waiting for the page count
    // ("{pages}"), which only the finished list knows. A run without one needs no second pass
    // over its pages.
    bool awaits_page_count() const { return awaits_page_count_; }

    // The flow height of a band: its declared height, or as far down as its controls reach.
    int band_height(const ReportBand& band) const;

private:
    void start_page();
    void draw_band(const ReportBand& band, int origin_x, int origin_y);
    void draw_control(const ReportControl& c, int origin_x, int origin_y);
    // The text a control shows now, into `out` (whose room is reused from control to control).
    void text_into(const ReportControl& c, std::string& out);
    const FontMeasure& measure(const FontSpec& font);
    const ReportBand* first_of(BandKind kind) const;

    // Looks names up as they are given (a string_view), without making a string of them.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <class T>
    using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    ReportDeclaration decl_;
    std::filesystem::path folder_;
    std::string file_stem_;
    NameMap<std::size_t> band_index_;
    NameMap<std::pair<std::size_t, std::size_t>> control_index_;
    // Each binding refreshes its control's value from its variable as the band is drawn.
    std::unordered_map<const ReportControl*, std::function<void()>> bindings_;
    FormatHook format_; // only when the report set its own; else the runtime's format()
    bool own_format_ = false;
    PageHook before_header_;
    PageHook before_footer_;

    // The open page, written item by item into its stored form; each text is laid out in one
    // PageText and one value buffer kept for the run, so a printed line allocates nothing.
    PageWriter page_;
    bool page_open_ = false;
    PageText text_;
    std::string number_;
    std::string field_text_; // a bound field's text when it is not read in place
    // The measures of the font the last text was drawn in, and that font.
    std::optional<FontMeasure> measure_;
    FontSpec measured_font_;
    // The run's pages go into one spool file, appended page by page: a file per page cost a
    // file creation and a removal per page, which dominated long reports.
    std::optional<PageSpool> spool_;
    int page_number_ = 0;
    int cursor_ = 0;
    bool page_has_flow_ = false;
    bool awaits_page_count_ = false;
    PageList pages_;
};

// Deletes the page-image and spool files of a list and empties it (files already gone are
// skipped).
void free_page_list(PageList& pages);

} // namespace kov
