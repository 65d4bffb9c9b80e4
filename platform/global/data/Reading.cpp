#include "platform/global/data/Reading.h"

#include "platform/global/data/Database.h"
#include "platform/global/data/FILEMANAGER.h"

namespace kov {

void Reading::begin(FILEMANAGER& file) {
    end();
    std::shared_ptr<Connection> c = file.shared_connection();
    // BEGIN takes no lock yet: the first read does, and the reading holds it until its end.
    if (c && !c->in_transaction() && c->exec("BEGIN") == 0) connection_ = std::move(c);
}

void Reading::end() {
    // A failed read may have ended the transaction already (the driver rolls back on some
    // failures); a reading writes nothing, so its end cannot fail.
    if (connection_ && connection_->in_transaction()) connection_->exec("COMMIT");
    connection_.reset();
}

} // namespace kov
