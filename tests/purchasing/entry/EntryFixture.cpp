/*
 * Runs the order form for one request by setting GLOBALREQUEST, calling UpdatePO03PurOrders, and
 * returning the GLOBALRESPONSE the form leaves behind; callers load the header into the buffer
 * first.
 */
#include "tests/purchasing/entry/EntryFixture.h"

#include "purchasing/entry/UpdatePO03PurOrders.h"

namespace entry::test {

std::int32_t EntryTest::run_form(std::int32_t request) {
    GLOBALREQUEST = request;
    UpdatePO03PurOrders();
    return GLOBALRESPONSE;
}

} // namespace entry::test
