// One PDF file that grows job by job, each job's pages after the earlier jobs' pages, as the sheets
// of a print run lie on the printer's tray.
//
//   PdfJobChain chain;
//   std::string part = chain.part_for(first_job);   // the first job's PDF as it is
//   publish(part); chain.take();                    // the file so far: the parts taken, in order
//   part = chain.part_for(next_job);                // only what the next job adds ...
//   publish(file_so_far + part); chain.take();      // ... as an incremental update of the file
//
// Each job is a whole PDF of its own, as the PDF engine wrote it (a cross-reference table, no
// object streams). A later job's objects are carried after the file's end under new numbers, its
// pages hung under the file's own page tree, with a cross-reference section pointing back to the
// previous one: the earlier jobs' bytes are never read or written again, so a run's cost grows
// with its pages, not with their square. What the job's pages do not use (its catalog, its page
// tree, its document information) is left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kov {

class PdfJobChain {
public:
    // The bytes that, appended to the parts taken so far, make the file whole again with this
    // job's pages after the earlier ones. Throws std::runtime_error when the job is no PDF this
    // chain can read. Changes nothing until take().
    std::string part_for(std::string_view job);
    // The last part_for() answer reached the file: the file so far now ends with it.
    void take();
    // The file's size so far: the parts taken.
    long long size() const { return current_.size; }

private:
    struct State {
        long long size = 0;  // bytes of the file so far
        long long xref = 0;  // where its last cross-reference section starts
        int next_object = 0; // the first free object number
        int catalog = 0;     // the file's catalog, document information and page tree
        int info = 0;
        int page_tree = 0;
        std::vector<int> kids; // the file's pages, in order
    };
    State current_; // the file as the parts taken make it
    State pending_; // the file once the last part_for() answer is taken
};

} // namespace kov
