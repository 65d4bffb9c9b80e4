/*
 * Finds a label's access key: the upper-cased character after its first undoubled '&'.
 */
#include "platform/runtime/Keys.h"

#include "platform/runtime/Str.h"

namespace kov {

char access_character(const char* label, unsigned long length) {
    // Stopping at length - 1 means a lone trailing '&' yields 0.
    for (unsigned long i = 0; i + 1 < length; ++i) {
        if (label[i] != '&') continue;
        if (label[i + 1] == '&') {
            ++i; // "&&" is a literal ampersand
            continue;
        }
        return upper_char(label[i + 1]);
    }
    return 0;
}

} // namespace kov
