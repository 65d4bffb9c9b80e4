// The print file: the PDF file that printing goes to instead of a printer. Each job reaches it
// whole or not at all:
//
//   PrintFile file(target);
//   file.add(job_pdf);   // the target now holds the job (after the earlier ones added here)
//
// The file is written beside the target through a FileReplacement, flushed to disk and renamed
// over it: a failed job (a full disk, a file-size limit) throws and leaves the target as the last
// good job left it, and a link planted at the target's name is replaced, never followed. The jobs
// added to one PrintFile follow each other in the file: the file the last job made is kept open,
// and the next job's replacement copies its bytes (within the kernel) before its own pages
// (PdfJobChain). A job never draws the earlier jobs' pages again.
#pragma once

#include "platform/output/PdfJobChain.h"

#include <filesystem>
#include <string_view>

namespace kov {

class PrintFile {
public:
    explicit PrintFile(std::filesystem::path target);
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    const std::filesystem::path& target() const { return target_; }

    // Puts the job's pages (a whole PDF) after the earlier jobs' and replaces the target with the
    // whole file. Throws FileReplacementError ("cannot write <target>: <reason>") or
    // std::runtime_error; the target and this file's earlier jobs are then as they were.
    void add(std::string_view job);

private:
    std::filesystem::path target_;
    PdfJobChain chain_;
    int published_ = -1; // the file the last job made (chain_.size() bytes), open
};

} // namespace kov
