// The entry windows' small company, for the inquiry windows: the inquiry's own MOD set starts
// empty in every test.
#pragma once

#include "purchasing/inquiry/ModuleVariables.h"
#include "tests/purchasing/entry/EntryFixture.h"

namespace inquiry::test {

class InquiryTest : public entry::test::EntryTest {
protected:
    InquiryTest() { inquiry::MOD = inquiry::ModuleVariables(); }
};

} // namespace inquiry::test
