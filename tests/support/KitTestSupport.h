// Helpers of the kit tests: reading mail back as a mail reader does, capture scripts on the PATH.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kov::test {

// A message as Python's mail parser reads it.
struct ParsedMail {
    struct Attachment {
        std::string content_type;
        std::string filename;
        std::string data; // decoded
    };
    std::vector<std::pair<std::string, std::string>> headers; // decoded, in order
    int defects = -1;
    std::string body_type;
    std::string body; // decoded text
    std::vector<Attachment> attachments;

    // The value of the one header of that name; "<missing>" or "<repeated>" otherwise.
    std::string header(const std::string& name) const;
    std::vector<std::string> header_names() const;
};

ParsedMail parse_mail(const std::filesystem::path& message, const std::filesystem::path& work);

// Writes an executable shell script.
void write_script(const std::filesystem::path& path, const std::string& text);

// A stand-in for a program the kit starts (sendmail, xdg-email): it writes its arguments
// (NUL-separated) to "<script>.args" and its input to "<script>.stdin" beside itself, and ends with
// the status found in "<script>.status" (0 when there is none).
inline constexpr const char* capture_script = R"(#!/bin/sh
me="$0"
printf '%s\0' "$@" > "$me.args"
cat > "$me.stdin"
exit $(cat "$me.status" 2>/dev/null || echo 0)
)";

// Puts a folder first on the PATH for the object's life.
class ScopedPathPrefix {
public:
    explicit ScopedPathPrefix(const std::filesystem::path& folder);
    ~ScopedPathPrefix();
    ScopedPathPrefix(const ScopedPathPrefix&) = delete;
    ScopedPathPrefix& operator=(const ScopedPathPrefix&) = delete;

private:
    std::string old_;
};

// The NUL-separated words a capture script wrote (printf '%s\0' "$@").
std::vector<std::string> split_nul(const std::string& text);

// Some bytes that exercise every base64 path: all 256 values, odd lengths.
std::string binary_sample(std::size_t size, unsigned seed);

std::filesystem::path support_file(const std::string& name);

} // namespace kov::test
