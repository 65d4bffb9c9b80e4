// The trial balances over a whole generated ledger (bench/LedgerBenchData.h), at two sizes, for
// the last fiscal month (post month 12):
//   - the monthly totals window (its figures read off the headless window, which is closed at once);
//   - the monthly trial balance to CSV, its pages to the headless previewer closed at once;
//   - the working trial balance without journals and with two journals (JE, CR), pages to the
//     headless previewer closed at once.
// Beside each, the floor: one bare SQLite query on the same database computing the same sums
// (start balances from the net changes before the month's sort month, the month's debits and
// credits by account, the journals' lines of the fiscal months up to the post month). Target: each
// within 3x of its floor. A run takes a few hundredths of a second, so the times come from a
// process that runs both after a first run of each (fonts, display strings, the database's first
// pages) and then takes six samples of each in turn, a sample repeating its run for at least
// MinSample and counting the mean; the best sample of each side counts, the better of two such
// processes. Both so meet the same load of a shared machine, and no start-up cost of a process
// decides the ratio; the floor keeps its connection open from run to run, as the data library
// keeps its files.
// Each report is also written once to PDF (timed, not compared). Memory: each run in a process
// of its own; a run's peak at the large size must lie within 8 MB of its peak at the small size.
// Sums: the totals window's four figures, the CSV's four column sums and the working trial
// balance's two totals (read back from its PDF) must equal the floor's, or the program fails.
//
// The last line gives each figure against its target; the program exits with 1 when one is
// missed.
//
//   bench_trial_balances              10,000 and 100,000 lines
//   bench_trial_balances --full       100,000 and 1,000,000 lines
//   bench_trial_balances SMALL LARGE  any two sizes
#include "bench/BenchSupport.h"
#include "bench/LedgerBenchData.h"
#include "bench/LedgerFloor.h"
#include "common/LibraryGlobals.h"
#include "ledger/balances/TrialBalances.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Window.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using kov::bench::Figures;
using kov::bench::in_child;

namespace {

using kov::bench::cents_of;
using kov::bench::check;

constexpr double MemoryGrowthMb = 8.0;
constexpr double Target = 3.0;
constexpr int PostMonth = 12;
constexpr int Samples = 6;        // timed samples of each side in a timing process; the best counts
constexpr double MinSample = 0.2; // seconds: a sample repeats the run at least this long

// What a run adds up to: beginning, debits, credits, ending (the totals window and the monthly
// trial balance), or the debit and credit totals in the first two (the working trial balance).
using Sums = std::array<long long, 4>;

void save_sums(const fs::path& file, const Sums& s) {
    std::ofstream(file) << s[0] << ' ' << s[1] << ' ' << s[2] << ' ' << s[3] << '\n';
}
Sums load_sums(const fs::path& file) {
    Sums s{};
    std::ifstream(file) >> s[0] >> s[1] >> s[2] >> s[3];
    return s;
}

// ---- The floor: bare SQLite

// cents(blob, offset): the packed amount of 13 digits and 2 places at `offset` of a record.
void cents_function(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto* b = static_cast<const unsigned char*>(sqlite3_value_blob(argv[0]));
    const int at = sqlite3_value_int(argv[1]);
    kov::PDec<13, 2> amount;
    if (at + static_cast<int>(sizeof amount) <= sqlite3_value_bytes(argv[0]))
        std::memcpy(&amount, b + at, sizeof amount);
    sqlite3_result_int64(ctx, static_cast<long long>(amount.num().scaled_to(2)));
}

sqlite3* open_ledger(const fs::path& data) {
    sqlite3* db = kov::bench::open_ledger_database(data);
    check(sqlite3_create_function(db, "cents", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, cents_function,
                                  nullptr, nullptr),
          db);
    return db;
}

// Record offsets: GL02 BeginningBalance 46, GL13 CurrentAmount 28, GL01 TransAmount 36 and
// JESource 29. Keys: GL02 k0 (account); GL13 k0 (account, post month), k1 (account, sort month);
// GL01 k1 (account, post month, date).
constexpr const char* SortMonthOfP =
    "coalesce((SELECT x.k1_1 FROM GL13 x WHERE x.k0_0 = c.k0_0 AND x.k0_1 = ?1), ?1)";

std::string per_account_sql(bool journals) {
    const std::string s = SortMonthOfP;
    const std::string start =
        "cents(c.rec, 46) + coalesce((SELECT sum(cents(b.rec, 28)) FROM GL13 b WHERE b.k1_0 = "
        "c.k0_0 AND b.k1_1 < " +
        s + "), 0)";
    // The month's lines; with journals, the selected journals' lines of every post month whose
    // sort month is 1 to S.
    std::string lines = "FROM GL01 d WHERE d.k1_0 = c.k0_0 AND d.k1_1 = ?1";
    if (journals)
        lines = "FROM GL13 y JOIN GL01 d ON d.k1_0 = y.k0_0 AND d.k1_1 = y.k0_1 WHERE y.k1_0 = c.k0_0 AND "
                "y.k1_1 <= " +
                s + " AND CAST(substr(d.rec, 30, 3) AS TEXT) IN ('JE ', 'CR ')";
    // Debits and credits in one pass over the lines, as "debits credits".
    return "SELECT c.rec, " + start +
           ", (SELECT coalesce(sum(max(a, 0)), 0) || ' ' || coalesce(-sum(min(a, 0)), 0) " +
           "FROM (SELECT cents(d.rec, 36) AS a " + lines + ")) FROM GL02 c ORDER BY c.k0_0";
}

std::string amount_text(long long cents) {
    if (cents == 0) return "";
    char b[40];
    const long long a = cents < 0 ? -cents : cents;
    std::snprintf(b, sizeof b, "%s%lld.%02lld", cents < 0 ? "-" : "", a / 100, a % 100);
    return b;
}

// What: 0 the totals window, 1 the monthly trial balance (with its CSV lines), 2 the working trial
// balance, 3 the working trial balance with journals.
Sums floor_sums(sqlite3* db, int what, const fs::path& csv) {
    Sums sums{};
    if (what == 0) {
        sqlite3_stmt* s = nullptr;
        check(sqlite3_prepare_v2(
                  db,
                  ("SELECT coalesce(sum(start), 0) FROM (SELECT " +
                   std::string("cents(c.rec, 46) + coalesce((SELECT sum(cents(b.rec, 28)) FROM GL13 b "
                               "WHERE b.k1_0 = c.k0_0 AND b.k1_1 < ") +
                   SortMonthOfP + "), 0) AS start FROM GL02 c)")
                      .c_str(),
                  -1, &s, nullptr),
              db);
        sqlite3_bind_int(s, 1, PostMonth);
        check(sqlite3_step(s), db);
        sums[0] = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        check(sqlite3_prepare_v2(db,
                                 "SELECT coalesce(sum(max(a, 0)), 0), coalesce(-sum(min(a, 0)), 0) FROM "
                                 "(SELECT cents(rec, 36) AS a FROM GL01 WHERE k1_1 = ?1)",
                                 -1, &s, nullptr),
              db);
        sqlite3_bind_int(s, 1, PostMonth);
        check(sqlite3_step(s), db);
        sums[1] = sqlite3_column_int64(s, 0);
        sums[2] = sqlite3_column_int64(s, 1);
        sums[3] = sums[0] + sums[1] - sums[2];
        sqlite3_finalize(s);
    } else {
        sqlite3_stmt* s = nullptr;
        check(sqlite3_prepare_v2(db, per_account_sql(what == 3).c_str(), -1, &s, nullptr), db);
        sqlite3_bind_int(s, 1, PostMonth);
        std::FILE* out = what == 1 ? std::fopen(csv.c_str(), "wb") : nullptr;
        std::string line;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            GL02Record a;
            std::memcpy(
                &a, sqlite3_column_blob(s, 0),
                std::min<std::size_t>(sizeof a, static_cast<std::size_t>(sqlite3_column_bytes(s, 0))));
            const long long begin = sqlite3_column_int64(s, 1);
            long long debits = 0, credits = 0;
            std::sscanf(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)), "%lld %lld", &debits,
                        &credits);
            if (what == 1) {
                const long long end = begin + debits - credits;
                sums[0] += begin, sums[1] += debits, sums[2] += credits, sums[3] += end;
                line = "\"" + a.AccountNumber.clip() + "\",\"" + a.GLDESCRIPTION.clip() + "\",\"" +
                       amount_text(begin) + "\",\"" + amount_text(debits) + "\",\"" + amount_text(credits) +
                       "\",\"" + amount_text(end) + "\"\r\n";
                std::fwrite(line.data(), 1, line.size(), out);
            } else {
                const long long base =
                    what == 3 ? static_cast<long long>(a.BeginningBalance.num().scaled_to(2)) : begin;
                const long long end = base + debits - credits;
                (end < 0 ? sums[1] : sums[0]) += end < 0 ? -end : end;
            }
        }
        check(rc, db);
        if (out) std::fclose(out);
        sqlite3_finalize(s);
    }
    return sums;
}

void floor_run(const fs::path& data, int what, const fs::path& csv, const fs::path& result) {
    sqlite3* db = open_ledger(data);
    save_sums(result, floor_sums(db, what, csv));
    sqlite3_close(db);
}

// ---- The reports, as their windows run them

const std::string None = "0";

// The CSV's four column sums (beginning, debits, credits, ending).
Sums csv_sums(const fs::path& csv) {
    Sums sums{};
    std::ifstream in(csv, std::ios::binary);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        // Every field is quoted; a double quote inside one is doubled.
        std::vector<std::string> quoted;
        std::string cur;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '"') continue;
            for (++i; i < line.size(); ++i) {
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                    cur += '"';
                    ++i;
                } else if (line[i] == '"') {
                    break;
                } else {
                    cur += line[i];
                }
            }
            quoted.push_back(cur);
            cur.clear();
        }
        if (quoted.size() != 6) continue;
        for (int i = 0; i < 4; ++i)
            sums[i] += cents_of(quoted[2 + i]);
    }
    return sums;
}

// One run of a report as its window runs it, on ledger data already in use: the totals window
// answers its four figures, the monthly trial balance the sums of its CSV file (to `scratch`).
Sums report_once(kov::HeadlessDisplay& screen, const fs::path& scratch, int what, bool pdf) {
    if (!pdf && what != 0) screen.on("PRINTPREVIEW").click("?Exit");
    const std::string je = what == 3 ? "1" : "0";
    Sums sums{};
    switch (what) {
    case 0:
        screen.on("DisplayMonthlyTrialBalance")
            .inspect([&](kov::Window& w) {
                int i = 0;
                for (const char* c :
                     {"?LOC:BEGBALANCE", "?LOC:DEBITTOTAL", "?LOC:CREDITTOTAL", "?LOC:ENDINGBALANCE"})
                    sums[i++] = cents_of(w.control(c).text);
            })
            .click("?Cancel");
        DisplayMonthlyTrialBalance(PostMonth);
        return sums;
    case 1:
        PrintMonthlyTrialBalance(PostMonth, "N", "", "", "???????????????", None, None, None, None, None,
                                 None, None, None, None, pdf ? 0 : 1, 2025, "C:\\TB.PDF", pdf ? "Y" : "N",
                                 pdf ? 0 : 1, "C:\\MTB.CSV");
        return pdf ? sums : csv_sums(scratch / "MTB.CSV");
    default:
        PrintWorkingTrialBalance(PostMonth, "N", "", "", "???????????????", je, je, None, None, None, None,
                                 None, None, None, pdf ? 0 : 1, 2025, "C:\\TB.PDF", pdf ? "Y" : "N");
        return sums;
    }
}

// A report's run in this process: its sums saved; or, with `base`, the timing: samples of the
// report and of its base taken in turn (kov::bench::best_samples), the best of each saved
// ("times": the report's seconds, then the base's).
void report_run(const fs::path& data, const fs::path& scratch, int what, bool pdf,
                const std::function<void()>& base = {}) {
    kov::bench::use_ledger_data(data, scratch);
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use(screen);
    ::module::GLO.EMAILPDF = "N";
    if (what == 0)
        for (FILEMANAGER* f : {&ACCESS.GL01, &ACCESS.GL02, &ACCESS.GL04, &ACCESS.GL13})
            f->OPEN();
    if (base) {
        // Every timed run must be whole: one that stopped early would make the report look fast.
        const auto whole = [&] {
            report_once(screen, scratch, what, pdf);
            if (what != 0 && GLOBALRESPONSE != kov::RequestCompleted) std::_Exit(1);
            if (!screen.failures().empty()) std::_Exit(1);
        };
        const auto [report, floor] = kov::bench::best_samples(whole, base, Samples, MinSample);
        std::ofstream(scratch / "times") << report << ' ' << floor << '\n';
        return;
    }
    const Sums sums = report_once(screen, scratch, what, pdf);
    if (what < 2 && !pdf) save_sums(scratch / "sums", sums);
}

// The working trial balance's two totals, read back from its PDF (the last line with amounts).
Sums working_totals(const fs::path& pdf) {
    Sums s{};
    std::FILE* p = ::popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r");
    if (!p) return s;
    char buffer[4096];
    std::string last;
    while (std::fgets(buffer, sizeof buffer, p)) {
        std::istringstream words(buffer);
        std::vector<std::string> w;
        for (std::string x; words >> x;)
            w.push_back(x);
        if (w.size() == 2 && w[0].find('.') != std::string::npos && w[1].find('.') != std::string::npos)
            s[0] = cents_of(w[0]), s[1] = cents_of(w[1]);
    }
    ::pclose(p);
    return s;
}

// ---- Measuring

struct Pair {
    Figures report{1e9, 0}, base{1e9, 0};
    Sums report_sums{}, base_sums{};
    double ratio() const { return report.seconds / base.seconds; }
};

// The report and its floor alternate, twice, each run in a process of its own: their peaks and
// sums. Their times come from processes that run both, in turn (report_run with its base), twice;
// the better of each counts.
template <class Report, class Base, class Timing>
Pair measure(const fs::path& scratch, Report report, Base base, Timing timing) {
    Pair p;
    kov::bench::alternate_rounds(2, scratch, report, base, p.report, p.base);
    p.base_sums = load_sums(scratch / "base-sums");
    if (fs::exists(scratch / "sums")) p.report_sums = load_sums(scratch / "sums");
    p.report.seconds = p.base.seconds = 1e9;
    for (int round = 0; round < 2; ++round) {
        in_child([&] { timing(); });
        double report_seconds = 1e9, base_seconds = 1e9;
        std::ifstream(scratch / "times") >> report_seconds >> base_seconds;
        p.report.seconds = std::min(p.report.seconds, report_seconds);
        p.base.seconds = std::min(p.base.seconds, base_seconds);
    }
    return p;
}

constexpr std::array<const char*, 4> Names{"monthly totals window", "monthly trial balance to CSV",
                                           "working trial balance", "working trial balance, JE and CR"};

struct SizeFigures {
    std::size_t lines = 0;
    std::array<Pair, 4> runs;
    std::array<Figures, 3> pdf{}; // the monthly, the working, the working with journals
};

bool sums_ok = true;

void compare(const std::string& what, std::size_t lines, const Sums& report, const Sums& floor) {
    if (report == floor) return;
    std::printf("SUMS DIFFER (%s, %zu lines): report %lld %lld %lld %lld, floor %lld %lld %lld %lld\n",
                what.c_str(), lines, report[0], report[1], report[2], report[3], floor[0], floor[1], floor[2],
                floor[3]);
    sums_ok = false;
}

SizeFigures run_size(std::size_t lines, const fs::path& work) {
    SizeFigures f;
    f.lines = lines;
    const fs::path data = kov::bench::ledger_data_folder(lines);
    const fs::path scratch = work / ("run-" + std::to_string(lines));
    for (int what = 0; what < 4; ++what) {
        f.runs[what] = measure(
            scratch, [&] { report_run(data, scratch, what, false); },
            [&] { floor_run(data, what, scratch / "floor.csv", scratch / "base-sums"); },
            [&] {
                // The floor keeps its connection from run to run, as the data library keeps its
                // files open: both run with their caches warm.
                sqlite3* db = open_ledger(data);
                report_run(data, scratch, what, false, [&] { floor_sums(db, what, scratch / "floor.csv"); });
                sqlite3_close(db);
            });
        if (what < 2) compare(Names[what], lines, f.runs[what].report_sums, f.runs[what].base_sums);
    }
    for (int what = 1; what < 4; ++what) {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        f.pdf[what - 1] = in_child([&] { report_run(data, scratch, what, true); });
        if (what >= 2)
            compare(std::string(Names[what]) + " (PDF totals)", lines, working_totals(scratch / "TB.PDF"),
                    f.runs[what].base_sums);
    }
    fs::remove_all(scratch);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    const auto [small, large] = kov::bench::ledger_sizes(argc, argv);
    const fs::path work = fs::current_path() / ("trial-balances-" + std::to_string(getpid()));
    std::array<SizeFigures, 2> sizes{run_size(small, work), run_size(large, work)};
    fs::remove_all(work);

    for (const SizeFigures& s : sizes) {
        std::printf(
            "%zu lines                                  report   peak            floor     peak   ratio\n",
            s.lines);
        for (int what = 0; what < 4; ++what) {
            const Pair& p = s.runs[what];
            std::printf("  %-36s %8.2f s %6.1f MB   %8.2f s %6.1f MB  %5.2fx\n", Names[what],
                        p.report.seconds, p.report.peak_mb, p.base.seconds, p.base.peak_mb, p.ratio());
        }
        for (int what = 1; what < 4; ++what)
            std::printf("  %-36s %8.2f s %6.1f MB   (to PDF)\n", Names[what], s.pdf[what - 1].seconds,
                        s.pdf[what - 1].peak_mb);
    }

    const SizeFigures &lo = sizes[0], &hi = sizes[1];
    kov::bench::Verdict verdict(sums_ok);
    // Memory: a run's growth from the small to the large size, beyond what the floor of the same
    // sums grew with the same page cache (a PDF run: the floor of its report, which reads the
    // same lines; the working trial balance with journals reads the fiscal year's lines).
    double growth = -1e9, raw = -1e9;
    auto floor_growth = [&](int what) { return hi.runs[what].base.peak_mb - lo.runs[what].base.peak_mb; };
    for (int what = 0; what < 4; ++what) {
        verdict.target(std::string(Names[what]) + "/floor", hi.runs[what].ratio(), Target, "x");
        const double mine = hi.runs[what].report.peak_mb - lo.runs[what].report.peak_mb;
        raw = std::max(raw, mine);
        growth = std::max(growth, mine - floor_growth(what));
    }
    for (int i = 0; i < 3; ++i) {
        raw = std::max(raw, hi.pdf[i].peak_mb - lo.pdf[i].peak_mb);
        growth = std::max(growth, hi.pdf[i].peak_mb - lo.pdf[i].peak_mb - floor_growth(i + 1));
    }
    std::printf(
        "memory growth from %zu to %zu lines, worst run: %.1f MB (the floors with the same page cache: "
        "%.1f MB)\n",
        lo.lines, hi.lines, raw, raw - growth);
    verdict.target("memory growth beyond the floor (worst run)", growth, MemoryGrowthMb, " MB");
    return verdict.print(hi.lines, lo.lines);
}
