// The line detail form: edits the unit and the three description lines of the line in POD; OK
// leaves them in the buffer for the line list and writes nothing.
#pragma once

namespace entry {

void UpdatePO04DetailForm();

} // namespace entry
