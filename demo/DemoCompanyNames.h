// The names the demo company is reached by: the parts that build it and the host that opens it
// share them.
#pragma once

namespace kov::demo {

// The demo's data folder and company code, as the system writes them (GLO.DATADRV,
// GLO.CURRENTCODE).
inline constexpr const char* DemoDataFolder = "K:\\KOVT7DAT\\";
inline constexpr const char* DemoCompanyCode = "01";
// The demo's stand-in for a desktop mail client ([Mail] Compose of its settings): each message the
// suite hands over goes into a folder of its own under DIR/outbox/, with its attachments.
inline constexpr const char* DemoMailScript = "outbox-mail";

} // namespace kov::demo
