#include "platform/global/data/FileErrorBinding.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/CallJournal.h"

namespace kov {

// Binds each listed file's manager of the calling thread, and records the call (the files in
// order and the handler) so the frame's tests can check what INIT bound.
void bind_file_errors(std::span<const std::string_view> files, ERRORCLASS* errors) {
    std::string call = "SETERRORS";
    for (auto f : files) {
        call += " " + std::string(f);
        if (FILEMANAGER* m = ACCESS.find(f)) m->SETERRORS(errors);
    }
    journal_call(std::move(call), errors);
}

} // namespace kov
