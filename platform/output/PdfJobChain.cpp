/*
 * Reads just enough of a PDF to chain print jobs into one file. read_job splits a job's bytes into
 * objects using its last classic cross-reference table, and rewrite_references copies object text
 * while renumbering every "N G R" reference. part_for returns the first job unchanged and records
 * its catalog, page tree and pages. For each later job it collects the objects reachable from the
 * job's pages, gives them fresh numbers, and emits them with a new version of the file's page
 * tree, a cross-reference section and a trailer whose /Prev links back. pending_ holds what
 * part_for computed and becomes current_ only through take().
 */
#include "platform/output/PdfJobChain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace kov {
namespace {

[[noreturn]] void unreadable(const std::string& what) {
    throw std::runtime_error("the printed job is not a PDF file the print file can take: " + what);
}

// These are PDF white-space characters, NUL included; a token ends at one of them, at a delimiter,
// or at the end of the text (ends_token).
bool is_space(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}
bool is_delimiter(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}
bool ends_token(std::string_view s, std::size_t i) {
    return i >= s.size() || is_space(s[i]) || is_delimiter(s[i]);
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skip_space(std::string_view s, std::size_t i) {
    while (i < s.size() && is_space(s[i]))
        ++i;
    return i;
}

// The whole number at `i` standing alone as a token, and where it ends.
std::optional<std::pair<long long, std::size_t>> whole_number(std::string_view s, std::size_t i) {
    std::size_t end = i;
    while (end < s.size() && is_digit(s[end]))
        ++end;
    // Rejects an empty run, digits glued to other text ("12.5" stops at '.', which is not a
    // delimiter), and more than 15 digits, which keeps atoll inside long long. At "12 0 R" with i
    // = 0 it answers {12, 2}.
    if (end == i || !ends_token(s, end) || end - i > 15) return std::nullopt;
    return std::pair{std::atoll(std::string(s.substr(i, end - i)).c_str()), end};
}

// Copies the object text `s` (a dictionary, an array or a plain value, up to a stream's data) with
// every reference "N G R" rewritten by `map` (answering the new number), and calls `seen` for each
// number referred to. Strings, names and comments are copied as they are. Stops after the keyword
// "stream" and its end of line: the stream's data and what follows are copied unread.
template <class Map>
std::string rewrite_references(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size() + 16);
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '(') { // a literal string: balanced parentheses, backslash escapes
            std::size_t j = i + 1;
            for (int depth = 1; j < s.size() && depth > 0; ++j) {
                // The extra ++j steps over the escaped character, so "\)" does not close the
                // string; an unbalanced string runs to the end of the text.
                if (s[j] == '\\')
                    ++j;
                else if (s[j] == '(')
                    ++depth;
                else if (s[j] == ')')
                    --depth;
            }
            out.append(s.substr(i, j - i));
            i = j;
        } else if (s.substr(i, 2) == "<<" || s.substr(i, 2) == ">>") { // a dictionary's bounds
            out.append(s.substr(i, 2));
            i += 2;
        } else if (c == '<') { // a hex string
            // With no closing '>', find gives npos, min turns that into the last index, and the
            // rest of the text is copied.
            const std::size_t j = std::min(s.find('>', i), s.size() - 1) + 1;
            out.append(s.substr(i, j - i));
            i = j;
        } else if (c == '%' || c == '/') { // a comment to its line's end, or a name
            std::size_t j = i + 1;
            if (c == '%')
                while (j < s.size() && s[j] != '\n' && s[j] != '\r')
                    ++j;
            else
                while (!ends_token(s, j))
                    ++j;
            out.append(s.substr(i, j - i));
            i = j;
        } else if (is_digit(c) && (i == 0 || is_space(s[i - 1]) || is_delimiter(s[i - 1]))) {
            auto number = whole_number(s, i);
            std::optional<std::pair<long long, std::size_t>> generation;
            std::size_t r = 0;
            if (number) {
                generation = whole_number(s, skip_space(s, number->second));
                if (generation) r = skip_space(s, generation->second);
            }
            // A reference needs a number, a generation, at least one space, then an R that ends
            // its token. With 7 mapped to 42, "/Font 7 0 R" becomes "/Font 42 0 R"; the generation
            // is always written as 0.
            if (generation && generation->second < r && r < s.size() && s[r] == 'R' && ends_token(s, r + 1)) {
                out += std::to_string(map(static_cast<int>(number->first))) + " 0 R";
                i = r + 1;
            } else {
                // This is not a reference, so only this number's token is copied and the next
                // number is tried afresh; "[0 0 612 792]" comes out unchanged.
                std::size_t j = i;
                while (!ends_token(s, j))
                    ++j;
                out.append(s.substr(i, j - i));
                i = j;
            }
        } else if (s.substr(i, 6) == "stream" && (i == 0 || is_space(s[i - 1]) || s[i - 1] == '>') &&
                   (i + 6 >= s.size() || s[i + 6] == '\n' || s[i + 6] == '\r')) {
            // Stream data may hold any bytes, so it and everything after it are appended without
            // scanning.
            out.append(s.substr(i));
            break;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// The numbers a text refers to, as rewrite_references finds them.
std::vector<int> references_in(std::string_view s) {
    std::vector<int> found;
    // An identity map: the rewritten text is dropped and only the numbers met along the way are
    // kept.
    rewrite_references(s, [&](int n) {
        found.push_back(n);
        return n;
    });
    return found;
}

// The reference that follows `/Key` in a dictionary text, or 0.
int reference_after(std::string_view dict, std::string_view key) {
    const std::size_t at = dict.find(key);
    if (at == std::string_view::npos || !ends_token(dict, at + key.size())) return 0;
    // Only the 40 characters after the first occurrence of the key are searched, which is room for
    // one reference.
    auto refs = references_in(dict.substr(at + key.size(), 40));
    return refs.empty() ? 0 : refs.front();
}

// The whole number that follows `/Key` in a dictionary text, or -1.
long long number_after(std::string_view dict, std::string_view key) {
    const std::size_t at = dict.find(key);
    if (at == std::string_view::npos || !ends_token(dict, at + key.size())) return -1;
    auto n = whole_number(dict, skip_space(dict, at + key.size()));
    return n ? n->first : -1;
}

// The text of a job's PDF, object by object.
struct JobFile {
    // These are views into the job's bytes, so the job text must outlive the JobFile.
    std::map<int, std::string_view> objects; // number -> "N G obj ... endobj"
    std::string_view trailer;
    long long xref = 0; // where the cross-reference table starts
};

JobFile read_job(std::string_view pdf) {
    if (!pdf.starts_with("%PDF-")) unreadable("it has no PDF header");
    // The last startxref points at the newest section of an incrementally updated file; only that
    // one table is read.
    const std::size_t startxref = pdf.rfind("startxref");
    if (startxref == std::string_view::npos) unreadable("it has no cross-reference table");
    auto xref_at = whole_number(pdf, skip_space(pdf, startxref + 9));
    // The offset must lie before startxref and point at the keyword "xref", so a file indexed by a
    // cross-reference stream is refused here.
    if (!xref_at || xref_at->first >= static_cast<long long>(startxref) ||
        pdf.substr(static_cast<std::size_t>(xref_at->first), 4) != "xref")
        unreadable("its cross-reference table is not where the file says");
    const std::size_t xref = static_cast<std::size_t>(xref_at->first);
    const std::size_t trailer = pdf.find("trailer", xref);
    if (trailer == std::string_view::npos || trailer > startxref) unreadable("it has no trailer");

    // The table: subsections of "first count", each entry "offset generation n|f".
    std::map<std::size_t, int> by_offset;
    std::size_t i = skip_space(pdf, xref + 4);
    while (i < trailer) {
        auto first = whole_number(pdf, i);
        auto count = first ? whole_number(pdf, skip_space(pdf, first->second)) : std::nullopt;
        if (!count) unreadable("its cross-reference table cannot be read");
        i = skip_space(pdf, count->second);
        for (long long n = 0; n < count->first; ++n) {
            auto offset = whole_number(pdf, i);
            auto generation = offset ? whole_number(pdf, skip_space(pdf, offset->second)) : std::nullopt;
            // When either number is missing, kind becomes pdf.size(), which the next check turns
            // into an error.
            const std::size_t kind = generation ? skip_space(pdf, generation->second) : pdf.size();
            if (kind >= trailer) unreadable("its cross-reference table is cut short");
            // Only in-use entries ('n') become objects; free entries ('f') are skipped.
            if (pdf[kind] == 'n') {
                if (offset->first <= 0 || offset->first >= static_cast<long long>(xref))
                    unreadable("an object lies outside the file");
                // Entry n of the subsection "first count" is object first + n, so "5 3" gives
                // objects 5, 6 and 7.
                by_offset[static_cast<std::size_t>(offset->first)] = static_cast<int>(first->first + n);
            }
            i = skip_space(pdf, kind + 1);
        }
    }
    JobFile job;
    for (auto it = by_offset.begin(); it != by_offset.end(); ++it) {
        // An object's text runs up to the next in-use object or the table, so any trailing white
        // space comes with it.
        const std::size_t end = std::next(it) == by_offset.end() ? xref : std::next(it)->first;
        std::string_view text = pdf.substr(it->first, end - it->first);
        auto number = whole_number(text, 0);
        // The text at the offset must start with the object's own number, which catches a table
        // pointing at the wrong bytes.
        if (!number || number->first != it->second)
            unreadable("object " + std::to_string(it->second) + " is not where the table says");
        job.objects[it->second] = text;
    }
    job.trailer = pdf.substr(trailer, startxref - trailer);
    job.xref = xref_at->first;
    return job;
}

// An object's text after its "N G obj" (the value, up to "endobj" included).
std::string_view body_of(std::string_view object) {
    const std::size_t obj = object.find("obj");
    if (obj == std::string_view::npos) unreadable("an object has no header");
    return object.substr(obj + 3);
}

std::string xref_entry(long long offset) {
    char line[24];
    // Each entry is exactly 20 bytes, as PDF requires: offset 1234 gives "0000001234 00000 n "
    // followed by a line feed.
    std::snprintf(line, sizeof line, "%010lld 00000 n \n", offset);
    return line;
}

std::string page_tree(const std::vector<int>& kids) {
    std::string tree = "<<\n/Type /Pages\n/Kids [";
    for (int kid : kids)
        tree += "\n" + std::to_string(kid) + " 0 R";
    // Only the dictionary is built here; the caller wraps it in "N 0 obj" and "endobj".
    return tree + "\n]\n/Count " + std::to_string(kids.size()) + "\n>>\n";
}

} // namespace

std::string PdfJobChain::part_for(std::string_view pdf) {
    const JobFile job = read_job(pdf);
    auto object = [&](int number) {
        auto it = job.objects.find(number);
        if (it == job.objects.end()) unreadable("object " + std::to_string(number) + " is missing");
        return it->second;
    };
    const int catalog = reference_after(job.trailer, "/Root");
    const int info = reference_after(job.trailer, "/Info");
    const int tree = reference_after(body_of(object(catalog)), "/Pages");
    const std::string_view tree_text = body_of(object(tree));
    std::vector<int> kids;
    if (const std::size_t at = tree_text.find("/Kids"); at != std::string_view::npos) {
        const std::size_t close = tree_text.find(']', at);
        kids =
            references_in(tree_text.substr(at + 5, close == std::string_view::npos ? close : close - at - 5));
    }
    // A flat tree lists every page in /Kids and its /Count matches. [3 0 R 5 0 R] with /Count 2
    // passes, while two intermediate nodes of ten pages each give 2 kids against /Count 20 and are
    // refused.
    if (kids.empty() || number_after(tree_text, "/Count") != static_cast<long long>(kids.size()))
        unreadable("its page tree is not a plain list of pages");

    // pending_ starts from current_, so an answer that is never taken leaves the chain as it was,
    // and the next call starts again from current_.
    pending_ = current_;
    // Nothing has been taken yet, so the job's bytes are the file, and its catalog, page tree and
    // pages become the chain's.
    if (current_.size == 0) { // the first job is the file as it stands
        const long long size = number_after(job.trailer, "/Size");
        pending_.size = static_cast<long long>(pdf.size());
        pending_.xref = job.xref;
        // The next free number comes from /Size, or is the highest object number plus one when the
        // trailer gives no size.
        pending_.next_object = static_cast<int>(size > 0 ? size : job.objects.rbegin()->first + 1);
        pending_.catalog = catalog;
        pending_.info = info;
        pending_.page_tree = tree;
        pending_.kids = kids;
        return std::string(pdf);
    }

    // The objects the job's pages use, found from the pages; the job's page tree is the file's.
    std::set<int> used;
    // Breadth-first from the pages over every reference. The job's page tree is not entered, since
    // each page's /Parent points to it, and the used set stops cycles. Objects reached only
    // through the catalog or /Info are not collected.
    std::deque<int> waiting(kids.begin(), kids.end());
    while (!waiting.empty()) {
        const int number = waiting.front();
        waiting.pop_front();
        if (number == tree || !used.insert(number).second) continue;
        for (int n : references_in(body_of(object(number))))
            waiting.push_back(n);
    }
    std::map<int, int> renumbered; // in the job's own order
    // std::set iterates in ascending order, so the new numbers keep the job's order: used {4, 5,
    // 9} with next_object 20 become 20, 21 and 22, leaving next_object at 23.
    for (int number : used)
        renumbered[number] = pending_.next_object++;
    auto map = [&](int n) {
        // The job's page tree stands for the file's, so each page's /Parent lands on the file's
        // tree.
        if (n == tree) return current_.page_tree;
        auto it = renumbered.find(n);
        if (it == renumbered.end())
            unreadable("a page refers to object " + std::to_string(n) + ", not in the file");
        return it->second;
    };

    // A leading line feed keeps the first object off the file's last line. Offsets are absolute:
    // the file's size plus the position within the part.
    std::string part = "\n";
    std::vector<long long> offsets;
    // Visiting objects in ascending number keeps offsets in the order of their consecutive new
    // numbers, so the section below can list them as one subsection starting at
    // current_.next_object.
    for (const auto& [number, text] : job.objects) {
        if (!used.count(number)) continue;
        offsets.push_back(current_.size + static_cast<long long>(part.size()));
        part += std::to_string(map(number)) + " 0 obj" + rewrite_references(body_of(text), map);
        if (!part.ends_with('\n')) part += '\n';
    }
    for (int kid : kids)
        pending_.kids.push_back(map(kid));
    const long long tree_at = current_.size + static_cast<long long>(part.size());
    // The file's page tree is written again under its own number, now listing the earlier and the
    // new pages; its entry below makes this version replace the older one.
    part += std::to_string(current_.page_tree) + " 0 obj\n" + page_tree(pending_.kids) + "endobj\n";

    pending_.xref = current_.size + static_cast<long long>(part.size());
    // There are two subsections: one entry for the page tree, then one entry per new object.
    part += "xref\n" + std::to_string(current_.page_tree) + " 1\n" + xref_entry(tree_at);
    part += std::to_string(current_.next_object) + " " + std::to_string(offsets.size()) + "\n";
    for (long long offset : offsets)
        part += xref_entry(offset);
    // The trailer keeps the file's catalog and /Info and links to the previous section through
    // /Prev, so readers find the earlier jobs' objects in the older tables.
    part += "trailer\n<<\n/Size " + std::to_string(pending_.next_object) + "\n/Root " +
            std::to_string(current_.catalog) + " 0 R\n";
    if (current_.info) part += "/Info " + std::to_string(current_.info) + " 0 R\n";
    part += "/Prev " + std::to_string(current_.xref) + "\n>>\nstartxref\n" + std::to_string(pending_.xref) +
            "\n%%EOF\n";
    // This is what size() reports once take() commits pending_.
    pending_.size = current_.size + static_cast<long long>(part.size());
    return part;
}

void PdfJobChain::take() {
    // There is no check here: take() copies pending_ as it stands, so calling it twice after one
    // part_for changes nothing more.
    current_ = pending_;
}

} // namespace kov
