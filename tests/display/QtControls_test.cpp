// Each family of controls drawn by the Qt display (offscreen), with a key press and an edit
// made on the widgets and seen by the model on the procedure's thread.
#include "platform/display/qt/QtDisplay.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace kov;
using namespace kov::ctl;
using kov::test::pump_until;

namespace {

class QtControls : public ::testing::Test {
protected:
    void TearDown() override {
        if (run_ && !run_->ended) {
            screen_.close_all();
            pump_until([&] { return run_->ended.load(); }, 3000);
        }
        if (run_ && !run_->ended) screen_.shutdown();
        wait_for_started_threads();
    }
    // Starts the procedure and waits for its window to show.
    QWidget* open(WindowDecl decl, std::function<void(Window&)> setup,
                  std::function<void(Window&, test::EventLog&)> handler = {}) {
        run_ = test::start_procedure(std::move(decl), "QtSample", std::move(setup), std::move(handler));
        QWidget* w = nullptr;
        EXPECT_TRUE(pump_until([&] { return (w = screen_.window_widget("QtSample")) != nullptr; }));
        return w;
    }
    QWidget* widget(const char* id) { return screen_.control_widget("QtSample", id); }
    bool logged(const std::string& line) {
        return pump_until([&] { return run_->log.has(line); });
    }
    bool focused(const char* id) {
        return pump_until([&] { return widget(id) && widget(id)->hasFocus(); });
    }

    QtDisplay screen_;
    ScopedDisplay use_{screen_};
    std::shared_ptr<test::ProcedureRun> run_;
};

WindowDecl form(std::vector<ControlDecl> controls) {
    WindowDecl d;
    d.name = "SampleWindow";
    d.caption = "Sample";
    d.at = {0, 0, 220, 120};
    for (auto& c : controls)
        d.add(std::move(c));
    return d;
}

TEST_F(QtControls, EntriesTakeTypingAndLeaveOnTab) {
    WindowDecl d =
        form({prompt("?NamePrompt", {4, 6, 30, 10}, "&Name:"),
              entry("?Name", {40, 4, 60, 12}, "@s10").upper_case(), entry("?City", {40, 20, 60, 12}, "@s10"),
              spin("?Copies", {40, 36, 40, 12}, "@n3", 1, 9),
              button("?OK", {40, 80, 40, 14}, "&OK").default_button()});
    QWidget* window = open(d, [](Window& w) {
        static thread_local Str<10> name, city;
        static thread_local int copies = 1;
        w.bind("?Name", FieldRef(name));
        w.bind("?City", FieldRef(city));
        w.bind("?Copies", FieldRef(copies));
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(focused("?Name"));
    // Typed fast, as a person does: the later keys wait while the model takes the earlier ones.
    test::type(widget("?Name"), "ab");
    test::press(widget("?Name"), Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Name=AB")) << run_->log.text();
    EXPECT_TRUE(focused("?City"));
    EXPECT_EQ(static_cast<QLineEdit*>(widget("?Name"))->text(), "AB"); // the model's upper case shown
    // A character outside Windows-1252 never reaches the entry.
    test::type(widget("?City"), QString::fromUtf8("x\u0101y"));
    test::press(widget("?City"), Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?City=xy")) << run_->log.text();
    // The spin's Up key goes to the model, which steps the value.
    ASSERT_TRUE(focused("?Copies"));
    test::press(widget("?Copies"), Qt::Key_Up);
    EXPECT_TRUE(logged("NewSelection ?Copies")) << run_->log.text();
    EXPECT_TRUE(
        pump_until([&] { return static_cast<QLineEdit*>(widget("?Copies"))->text().trimmed() == "2"; }));
}

// An entry the focus moves to holds its text selected, so what is typed replaces it: a quantity
// shown as "0.00" and typed over as 5 is 5, whether the window's opening, Tab or the procedure
// moved the focus there.
TEST_F(QtControls, AnEntryTheFocusMovesToIsTypedOverNotAppendedTo) {
    WindowDecl d =
        form({entry("?Item", {40, 4, 60, 12}, "@s10"), entry("?Quantity", {40, 20, 60, 12}, "@n-10.2"),
              entry("?Cost", {40, 36, 60, 12}, "@n-10.2"),
              button("?OK", {40, 80, 40, 14}, "&OK").default_button()});
    QWidget* window = open(
        d,
        [](Window& w) {
            static thread_local Str<10> item;
            static thread_local Decimal<10, 2> quantity, cost;
            item = "OLD";
            quantity = Num(0);
            cost = *Num::parse("1.50");
            w.bind("?Item", FieldRef(item));
            w.bind("?Quantity", FieldRef(quantity));
            w.bind("?Cost", FieldRef(cost));
        },
        [](Window& w, test::EventLog&) {
            // Accepting the quantity sends the focus back to the item, as a handler's select does.
            if (w.event() == event::Accepted && w.field() == w.number("?Quantity"))
                w.select(w.number("?Item"));
        });
    ASSERT_TRUE(window);
    ASSERT_TRUE(focused("?Item"));
    test::type(widget("?Item"), "bolt");
    test::press(widget("?Item"), Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Item=bolt")) << run_->log.text();
    ASSERT_TRUE(focused("?Quantity"));
    test::type(widget("?Quantity"), "5");
    test::press(widget("?Quantity"), Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Quantity=5")) << run_->log.text();
    ASSERT_TRUE(focused("?Item"));
    test::type(widget("?Item"), "nut");
    test::press(widget("?Item"), Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Item=nut")) << run_->log.text();
}

// A redraw never takes away what the person selected: with a timer redrawing the window, the
// selection made in an entry and in a combo's entry part stays, so the next key replaces it (a
// post month selected and deleted is empty, not its first digit).
TEST_F(QtControls, TheSelectionInAnEntryOrAComboOutlivesRedraws) {
    std::vector<std::string> months;
    for (int m = 1; m <= 12; ++m)
        months.push_back(std::to_string(m));
    WindowDecl d =
        form({entry("?Name", {40, 4, 60, 12}, "@s10"), combo("?Month", {40, 20, 40, 12}, "@n2", months),
              button("?OK", {40, 80, 40, 14}, "&OK")});
    QWidget* window = open(d, [](Window& w) {
        static thread_local Str<10> name;
        static thread_local int month = 12;
        name = "WIDGETS";
        month = 12;
        w.bind("?Name", FieldRef(name));
        w.bind("?Month", FieldRef(month));
        w.set_timer(2);
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(focused("?Name"));
    // Redraws go on while the window waits: n more timer events than now.
    auto redrawn = [&](std::size_t n) {
        const std::size_t now = run_->log.lines().size();
        return pump_until([&] { return run_->log.lines().size() > now + n; });
    };
    ASSERT_TRUE(redrawn(2)); // the window has settled on its first field
    auto* name = static_cast<QLineEdit*>(widget("?Name"));
    name->setSelection(1, 3);
    EXPECT_TRUE(redrawn(5)) << "no redraws";
    EXPECT_EQ(name->selectedText(), "IDG");

    test::click(widget("?Month"));
    ASSERT_TRUE(focused("?Month"));
    ASSERT_TRUE(redrawn(2));
    QLineEdit* month = static_cast<QComboBox*>(widget("?Month"))->lineEdit();
    month->selectAll();
    EXPECT_TRUE(redrawn(5)) << "no redraws";
    EXPECT_EQ(month->selectedText(), "12");
    test::press(month, Qt::Key_Backspace);
    test::press(month, Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Month=0")) << run_->log.text();
}

// An entry takes no more characters than its picture shows, as the system's entries do: a post
// month typed as 1000 into "@n2" is 10, where the whole text would be refused and the focus held.
TEST_F(QtControls, AnEntryTakesNoMoreCharactersThanItsPictureShows) {
    WindowDecl d = form({entry("?Month", {40, 4, 30, 12}, "@n2"), entry("?Name", {40, 20, 60, 12}, "@s4"),
                         entry("?Due", {40, 36, 60, 12}, "@d1"),
                         button("?OK", {40, 80, 40, 14}, "&OK").default_button()});
    QWidget* window = open(d, [](Window& w) {
        static thread_local int month = 12;
        static thread_local Str<10> name;
        static thread_local std::int32_t due = 0;
        w.bind("?Month", FieldRef(month));
        w.bind("?Name", FieldRef(name));
        w.bind("?Due", FieldRef(due));
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(focused("?Month"));
    test::type(widget("?Month"), "1000");
    test::press(widget("?Month"), Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Month=10")) << run_->log.text();
    ASSERT_TRUE(focused("?Name"));
    test::type(widget("?Name"), "abcdef");
    test::press(widget("?Name"), Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Name=abcd")) << run_->log.text();
    // A date shows two digits of the year but takes four: 12/17/2026 is not cut to 12/17/20.
    ASSERT_TRUE(focused("?Due"));
    test::type(widget("?Due"), "12/17/2026");
    EXPECT_TRUE(pump_until([&] { return static_cast<QLineEdit*>(widget("?Due"))->text() == "12/17/2026"; }));
}

// A number shown right-aligned in a wide picture is changed where the person clicks: the caret
// placed in "10.50" of a freight amount takes the digits typed there (the blanks that align the
// number are no characters of it and leave room for what is typed).
TEST_F(QtControls, ANumberClickedIntoTakesTheDigitsTypedAtTheCaret) {
    WindowDecl d = form(
        {entry("?Item", {40, 4, 60, 12}, "@s10"), entry("?Freight", {40, 20, 60, 12}, "@n-14.2"),
         entry("?Month", {40, 36, 30, 12}, "@n2"), button("?OK", {40, 80, 40, 14}, "&OK").default_button()});
    QWidget* window = open(d, [](Window& w) {
        static thread_local Str<10> item;
        static thread_local Decimal<11, 2> freight;
        static thread_local int month = 5;
        freight = *Num::parse("10.50");
        w.bind("?Item", FieldRef(item));
        w.bind("?Freight", FieldRef(freight));
        w.bind("?Month", FieldRef(month));
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(focused("?Item"));
    auto* freight = static_cast<QLineEdit*>(widget("?Freight"));
    test::click(freight);
    ASSERT_TRUE(focused("?Freight"));
    test::press(freight, Qt::Key_End);
    test::press(freight, Qt::Key_Backspace);
    test::press(freight, Qt::Key_Backspace);
    test::type(freight, "75");
    test::press(freight, Qt::Key_Home);
    test::type(freight, "2");
    test::press(freight, Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Freight=210.75")) << run_->log.text();
    // A short picture still takes no more than it shows: 5 in "@n2" clicked and typed 12 is 51.
    auto* month = static_cast<QLineEdit*>(widget("?Month"));
    ASSERT_TRUE(focused("?Month"));
    test::click(month);
    test::press(month, Qt::Key_End);
    test::type(month, "12");
    test::press(month, Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Month=51")) << run_->log.text();
}

// A text lying on a press area lets the press through to it, as a static text does: the day
// numbers of a month grid sit on the grid's region, and a press on a number picks that day.
TEST_F(QtControls, APressOnATextOverARegionGoesToTheRegion) {
    WindowDecl d = form({region("?Grid", {10, 10, 80, 40}), string("?Day", {20, 20, 10, 10}, "@s2"),
                         button("?OK", {40, 80, 40, 14}, "&OK").default_button()});
    QWidget* window = open(
        d,
        [](Window& w) {
            static thread_local Str<2> day;
            day = "3";
            w.bind("?Day", FieldRef(day));
            w.alert(w.number("?Grid"), MouseLeft);
        },
        [](Window& w, test::EventLog& log) {
            if (w.event() == event::AlertKey && w.field() == w.number("?Grid"))
                log.add("press " + std::to_string(w.mouse_x()) + "," + std::to_string(w.mouse_y()));
        });
    ASSERT_TRUE(window);
    QWidget* day = widget("?Day");
    ASSERT_TRUE(day);
    test::click(day);
    EXPECT_TRUE(logged("AlertKey ?Grid")) << run_->log.text();
    const std::vector<std::string> lines = run_->log.lines();
    auto press = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.rfind("press ", 0) == 0; });
    ASSERT_NE(press, lines.end()) << run_->log.text();
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(press->c_str(), "press %d,%d", &x, &y), 2);
    // Where the press was: on the day's text, in the region's (the window's) units.
    EXPECT_GE(x, 20);
    EXPECT_LE(x, 30);
    EXPECT_GE(y, 20);
    EXPECT_LE(y, 30);
}

TEST_F(QtControls, ButtonsChecksAndRadiosArePressedThroughTheModel) {
    WindowDecl d =
        form({check("?Paid", {4, 4, 80, 12}, "&Paid").values("Y", "N"),
              option("?Terms", {4, 20, 120, 40}, "Terms"),
              radio("?Net30", {10, 30, 50, 12}, "Net &30").in("?Terms"),
              radio("?Net60", {10, 44, 50, 12}, "Net &60").in("?Terms"),
              button("?OK", {40, 80, 40, 14}, "&OK"), button("?Cancel", {90, 80, 40, 14}, "Cancel")});
    QWidget* window = open(d, [](Window& w) {
        static thread_local Str<1> paid("N");
        static thread_local Str<10> terms("Net 30");
        w.bind("?Paid", FieldRef(paid));
        w.bind("?Terms", FieldRef(terms));
    });
    ASSERT_TRUE(window);
    auto* paid = static_cast<QAbstractButton*>(widget("?Paid"));
    ASSERT_TRUE(focused("?Paid"));
    test::press(paid, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_TRUE(logged("Accepted ?Paid")) << run_->log.text();
    EXPECT_TRUE(pump_until([&] { return paid->isChecked(); }));
    test::click(paid); // the mouse unticks it again, through the model
    EXPECT_TRUE(pump_until([&] { return run_->log.lines().size() >= 4 && !paid->isChecked(); }))
        << run_->log.text();
    // Arrows move the option group's choice; the radios are not exclusive by Qt's rule but the model's.
    test::click(widget("?Net30"));
    ASSERT_TRUE(focused("?Net30"));
    test::press(widget("?Net30"), Qt::Key_Down);
    EXPECT_TRUE(logged("NewSelection ?Terms")) << run_->log.text();
    EXPECT_TRUE(pump_until([&] {
        return static_cast<QAbstractButton*>(widget("?Net60"))->isChecked() &&
               !static_cast<QAbstractButton*>(widget("?Net30"))->isChecked();
    }));
    // An access key presses its button; a Qt shortcut never acts on its own.
    test::press(widget("?Net60"), Qt::Key_O, Qt::AltModifier, "o");
    EXPECT_TRUE(logged("Accepted ?OK")) << run_->log.text();
}

TEST_F(QtControls, ChoicesAndListsMoveTheModelsSelection) {
    ListFormat columns;
    for (auto [heading, width] : {std::pair{"Item", 40}, std::pair{"Qty", 30}}) {
        ListColumn c;
        c.heading = heading;
        c.width = width;
        columns.columns.push_back(c);
    }
    WindowDecl d = form({drop_list("?Via", {4, 4, 60, 12}, "@s10", {"UPS", "FedEx", "Truck"}),
                         list("?Lines", {4, 20, 200, 60}, columns), button("?OK", {40, 90, 40, 14}, "&OK")});
    QWidget* window = open(d, [](Window& w) {
        static thread_local Str<10> via("UPS");
        static thread_local VectorListSource rows;
        rows.rows = {
            {Value("BOLT"), Value("10")}, {Value("NUT"), Value("20")}, {Value("WASHER"), Value("30")}};
        w.bind("?Via", FieldRef(via));
        w.bind_rows("?Lines", &rows);
    });
    ASSERT_TRUE(window);
    auto* via = static_cast<QComboBox*>(widget("?Via"));
    ASSERT_TRUE(focused("?Via"));
    test::press(via, Qt::Key_Down);
    EXPECT_TRUE(logged("NewSelection ?Via")) << run_->log.text();
    EXPECT_TRUE(pump_until([&] { return via->currentText() == "FedEx"; }));
    // Choosing in the open list comes back as a picked row.
    QMetaObject::invokeMethod(via, "activated", Q_ARG(int, 2));
    EXPECT_TRUE(pump_until([&] { return via->currentText() == "Truck"; })) << run_->log.text();

    auto* table = static_cast<QTableWidget*>(widget("?Lines"));
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(2, 0)->text(), "WASHER");
    QRect second = table->visualItemRect(table->item(1, 0));
    test::click_at(table->viewport(), second.center().x(), second.center().y());
    EXPECT_TRUE(logged("NewSelection ?Lines")) << run_->log.text();
    EXPECT_TRUE(pump_until([&] { return table->currentRow() == 1; }));
    ASSERT_TRUE(focused("?Lines"));
    test::press(table, Qt::Key_Down);
    EXPECT_TRUE(pump_until([&] { return table->currentRow() == 2; })) << run_->log.text();
    // A list of all its rows scrolls by itself; the model hears nothing of the wheel.
    QWheelEvent turn(QPointF(5, 5), table->viewport()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(table->viewport(), &turn);
    QRect third = table->visualItemRect(table->item(2, 0));
    test::click_at(table->viewport(), third.center().x(), third.center().y(), true);
    EXPECT_TRUE(logged("Accepted ?Lines")) << run_->log.text();
}

// A browse's one column of PO numbers.
ListFormat po_column() {
    ListFormat columns;
    ListColumn c;
    c.heading = "PO";
    c.width = 60;
    columns.columns.push_back(c);
    return columns;
}

TEST_F(QtControls, ABrowseHearsOfTheWheelAsScrollRequests) {
    const ListFormat columns = po_column();
    WindowDecl d = form({list("?Browse", {4, 4, 200, 60}, columns).imm()});
    QWidget* window = open(d, [](Window& w) {
        static thread_local VectorListSource rows;
        rows.rows = {{Value("00000101")}, {Value("00000102")}};
        w.bind_rows("?Browse", &rows);
    });
    ASSERT_TRUE(window);
    auto* table = static_cast<QTableWidget*>(widget("?Browse"));
    QWheelEvent down(QPointF(5, 5), table->viewport()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -240),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(table->viewport(), &down);
    EXPECT_TRUE(pump_until([&] {
        auto lines = run_->log.lines();
        return std::count(lines.begin(), lines.end(), "4 ?Browse") == 2; // ScrollDown, once per notch
    })) << run_->log.text();
}

TEST_F(QtControls, TextsBreakLinesAndSheetsChangeTabs) {
    WindowDecl d =
        form({sheet("?Sheet", {2, 2, 210, 100}), tab("?General", "&1) General").in("?Sheet"),
              text("?Notes", {8, 20, 120, 40}).in("?General"), tab("?More", "&2) More").in("?Sheet"),
              entry("?Ref", {8, 20, 60, 12}, "@s10").in("?More")});
    QWidget* window = open(d, [](Window& w) {
        static thread_local std::string notes;
        static thread_local Str<10> ref;
        w.bind("?Notes", FieldRef(notes));
        w.bind("?Ref", FieldRef(ref));
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(focused("?Notes"));
    test::type(widget("?Notes"), "ab");
    test::press(widget("?Notes"), Qt::Key_Return, Qt::NoModifier, "\r");
    test::type(widget("?Notes"), "c");
    test::press(widget("?Notes"),
                Qt::Key_Tab); // the only stop of its tab: the text is taken, the focus stays
    EXPECT_TRUE(logged("Accepted ?Notes=ab\r\nc")) << run_->log.text();
    test::press(widget("?Notes"), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_TRUE(logged("TabChanging ?Sheet")) << run_->log.text();
    EXPECT_TRUE(logged("NewSelection ?Sheet")) << run_->log.text();
    auto* bar = window->findChild<QTabBar*>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(pump_until([&] { return bar->currentIndex() == 1 && widget("?Ref")->isVisible(); }));
    EXPECT_FALSE(widget("?Notes")->isVisible());
    QRect first = bar->tabRect(0);
    test::click_at(bar, first.center().x(), first.center().y());
    EXPECT_TRUE(pump_until([&] { return bar->currentIndex() == 0 && widget("?Notes")->isVisible(); }));
}

TEST_F(QtControls, AComboTakesItsColourAndBoldInItsEntryPartOnly) {
    const Colour light_yellow = 0x80FFFF;
    WindowDecl d = form(
        {combo("?Month", {4, 4, 60, 12}, "@n2", {"1", "2", "3"}), button("?OK", {40, 90, 40, 14}, "&OK")});
    QWidget* window = open(d, [&](Window& w) {
        static thread_local std::uint16_t month = 2;
        w.bind("?Month", FieldRef(month));
        ControlState& c = w.control("?Month");
        FontSpec bold{"MS Sans Serif", 8, FontBold};
        c.font = bold;
        c.background = light_yellow;
    });
    ASSERT_TRUE(window);
    auto* box = static_cast<QComboBox*>(widget("?Month"));
    const QColor yellow = QColor(0xFF, 0xFF, 0x80);
    EXPECT_TRUE(pump_until([&] { return box->lineEdit()->palette().color(QPalette::Base) == yellow; }));
    EXPECT_TRUE(box->font().bold());
    box->showPopup();
    kov::test::pump();
    QAbstractItemView* list = box->view();
    EXPECT_NE(list->palette().color(QPalette::Base), yellow);
    EXPECT_FALSE(list->font().bold());
    box->hidePopup();
}

} // namespace

TEST_F(QtControls, ReadOnlyFieldsLookReadOnly) {
    WindowDecl d =
        form({entry("?Open", {8, 4, 60, 12}, "@s10"), entry("?Shut", {8, 20, 60, 12}, "@s10").readonly(),
              text("?OpenText", {80, 4, 60, 30}), text("?ShutText", {80, 40, 60, 30}).readonly(),
              entry("?Later", {8, 36, 60, 12}, "@s10"), button("?Lock", {8, 80, 40, 14}, "&Lock")});
    QWidget* window = open(d, {}, [](Window& w, test::EventLog&) {
        if (w.event() == event::Accepted && w.field() == w.number("?Lock"))
            w.set_read_only(w.number("?Later"), true);
    });
    ASSERT_TRUE(window);
    auto base = [&](const char* id) { return widget(id)->palette().color(QPalette::Base); };
    const QColor face = QApplication::palette(widget("?Open")).color(QPalette::Window);
    EXPECT_NE(base("?Open"), face);
    EXPECT_NE(base("?OpenText"), face);
    EXPECT_EQ(base("?Shut"), face);
    EXPECT_EQ(base("?ShutText"), face);
    EXPECT_NE(base("?Later"), face);
    test::click(widget("?Lock"));
    EXPECT_TRUE(pump_until([&] { return base("?Later") == face; })) << "made read-only while open";
}

TEST_F(QtControls, ABrowsesScrollBarShowsWhereItsPageStandsAndAsksForOthers) {
    const ListFormat columns = po_column();
    WindowDecl d =
        form({list("?Browse", {4, 4, 200, 60}, columns).imm(), button("?Later", {4, 80, 40, 14}, "&Later")});
    QWidget* window = open(
        d,
        [](Window& w) {
            static thread_local VectorListSource rows;
            rows.rows.clear();
            for (int i = 1; i <= 9; ++i)
                rows.rows.push_back({Value("0000010" + std::to_string(i))});
            w.bind_rows("?Browse", &rows);
            w.control("?Browse").thumb = 0; // the first page of the order
        },
        [](Window& w, test::EventLog&) {
            if (w.event() == event::Accepted && w.field() == w.number("?Later"))
                w.control("?Browse").thumb = 60;
        });
    ASSERT_TRUE(window);
    auto* table = static_cast<QTableWidget*>(widget("?Browse"));
    auto* bar = table->findChild<QScrollBar*>("PageBar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 0) << "the first rows show: the thumb is at the top";
    EXPECT_FALSE(table->verticalScrollBar()->isVisible()) << "the page itself does not scroll";
    test::click(widget("?Later"));
    EXPECT_TRUE(pump_until([&] { return bar->value() == 60; }));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_TRUE(logged("6 ?Browse")) << run_->log.text(); // PageDown
    EXPECT_TRUE(logged("3 ?Browse")) << run_->log.text(); // ScrollUp
    EXPECT_EQ(bar->value(), 60) << "the thumb waits for the browse";
}

TEST_F(QtControls, DrawingsShowOverTheSheetAndUnderTheControls) {
    // A filled box drawn round an entry on a tab (as the ledger windows' field highlight draws
    // it): its margin shows over the sheet, the entry over the box; erased, the sheet shows again.
    WindowDecl d = form({sheet("?Sheet", {2, 2, 210, 100}), tab("?General", "&1) General").in("?Sheet"),
                         entry("?Name", {40, 30, 60, 12}, "@s10").in("?General"),
                         button("?Erase", {40, 80, 40, 14}, "&Erase").in("?General")});
    QWidget* window = open(
        d,
        [](Window& w) {
            static thread_local Str<10> name;
            w.bind("?Name", FieldRef(name));
            w.set_pen_colour(0x0000FF);
            w.draw_box({34, 24, 72, 24}, 0x00FFFF); // yellow, red border
        },
        [](Window& w, test::EventLog&) {
            if (w.event() == event::Accepted && w.field() == w.number("?Erase")) w.erase({34, 24, 72, 24});
        });
    ASSERT_NE(window, nullptr);
    QWidget* name = widget("?Name");
    ASSERT_NE(name, nullptr);
    const auto colour_at = [&](QPoint p) { return window->grab().toImage().pixelColor(p); };
    // A point inside the box's margin, left of the entry and clear of the border.
    const QPoint origin = name->mapTo(window, QPoint(0, 0));
    const QPoint margin = origin + QPoint(-3, name->height() / 2);
    ASSERT_TRUE(pump_until([&] { return colour_at(margin) == QColor(255, 255, 0); }))
        << colour_at(margin).name().toStdString();
    EXPECT_NE(colour_at(origin + QPoint(name->width() / 2, name->height() / 2)), QColor(255, 255, 0))
        << "the entry lies over the box";
    test::click(widget("?Erase"));
    EXPECT_TRUE(pump_until([&] { return colour_at(margin) != QColor(255, 255, 0); }));
}
