#include "platform/global/FileErrorBinding.h"

#include "platform/runtime/CallJournal.h"

namespace kov {

// Until the file managers are in place this only records the call: the files in order, and the
// handler they are bound to.
void bind_file_errors(std::span<const std::string_view> files, ERRORCLASS* errors) {
    std::string call = "SETERRORS";
    for (auto f : files)
        call += " " + std::string(f);
    journal_call(std::move(call), errors);
}

} // namespace kov
