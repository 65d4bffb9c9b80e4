// What differs between the two libraries that compile common/, said in this one place: their
// name, their own INI file, the name their settings object gets, whether they own a mail sender,
// the sibling libraries they initialise, in the order INIT and KILL call them (ARBELT, whose
// procedures TAMBRILL calls, is never initialised), the data files whose managers INIT binds to
// the error handler in use (in that order), how the report progress bar measures the process
// file, and the folder word of the "PDF Done" note.
#pragma once

#include "platform/global/data/DataFileList.h"
#include "platform/runtime/Exports.h"
#include "platform/siblings/Siblings.h"

#include <array>
#include <string_view>

namespace module {

using SiblingTable = const kov::ExportTable* (*)();
enum class ProgressMeasure { Bytes, Records };

#if defined(KOV_MODULE_TAMBRILL)
inline constexpr std::string_view Name = "TAMBRILL";
inline constexpr std::string_view OwnIniFile = ".\\tambrill.INI";
inline constexpr std::string_view SettingsName = "tambrill";
inline constexpr bool HasMailSender = true;
inline const std::array<SiblingTable, 5> InitialisedSiblings{&kov_exports_CORMAST, &kov_exports_DELVIN,
                                                             &kov_exports_GORLITH, &kov_exports_ESKARD,
                                                             &kov_exports_FENWORK};
inline constexpr const auto& BoundFiles = kov::TAMBRILL_FILES;
inline constexpr ProgressMeasure ReportProgressMeasure = ProgressMeasure::Bytes;
inline constexpr std::string_view ReportFolderWord = "PO";
#elif defined(KOV_MODULE_VORNEX)
inline constexpr std::string_view Name = "VORNEX";
inline constexpr std::string_view OwnIniFile = ".\\VORNEX.INI";
inline constexpr std::string_view SettingsName = "VORNEX";
inline constexpr bool HasMailSender = false;
inline const std::array<SiblingTable, 2> InitialisedSiblings{&kov_exports_HASKET, &kov_exports_JOSTRA};
inline constexpr const auto& BoundFiles = kov::VORNEX_FILES;
inline constexpr ProgressMeasure ReportProgressMeasure = ProgressMeasure::Records;
inline constexpr std::string_view ReportFolderWord = "GL";
#else
#error "common/ is compiled only into a module library"
#endif

} // namespace module
