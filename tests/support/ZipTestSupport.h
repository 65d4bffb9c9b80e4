// Reading back the archives the kit writes, with libzip itself rather than the kit's own code.
// Header only: just the test programs that link libzip include it.
#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <string>

namespace kov::test {

// The archive's entries and their contents; a failure (and no entries) when it cannot be opened.
inline std::map<std::string, std::string> list_archive(const std::filesystem::path& path) {
    std::map<std::string, std::string> entries;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        ADD_FAILURE() << "cannot open " << path << " (libzip error " << error << ")";
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, i, 0, &st);
        std::string data(st.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        EXPECT_EQ(zip_fread(file, data.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(file);
        entries[st.name] = data;
    }
    zip_close(archive);
    return entries;
}

} // namespace kov::test
