// What differs between the two libraries that compile common/: their name, their own INI file,
// the name their settings object gets, whether they own a mail sender, and the sibling libraries
// they initialise, in the order INIT and KILL call them. (ARBELT, whose procedures TAMBRILL
// calls, is never initialised.)
#pragma once

#include "platform/runtime/Exports.h"
#include "platform/siblings/Siblings.h"

#include <array>
#include <string_view>

namespace module {

using SiblingTable = const kov::ExportTable* (*)();

#if defined(KOV_MODULE_TAMBRILL)
inline constexpr std::string_view Name = "TAMBRILL";
inline constexpr std::string_view OwnIniFile = ".\\tambrill.INI";
inline constexpr std::string_view SettingsName = "tambrill";
inline constexpr bool HasMailSender = true;
inline const std::array<SiblingTable, 5> InitialisedSiblings{&kov_exports_CORMAST, &kov_exports_DELVIN,
                                                             &kov_exports_GORLITH, &kov_exports_ESKARD,
                                                             &kov_exports_FENWORK};
#elif defined(KOV_MODULE_VORNEX)
inline constexpr std::string_view Name = "VORNEX";
inline constexpr std::string_view OwnIniFile = ".\\VORNEX.INI";
inline constexpr std::string_view SettingsName = "VORNEX";
inline constexpr bool HasMailSender = false;
inline const std::array<SiblingTable, 2> InitialisedSiblings{&kov_exports_HASKET, &kov_exports_JOSTRA};
#else
#error "common/ is compiled only into a module library"
#endif

} // namespace module
