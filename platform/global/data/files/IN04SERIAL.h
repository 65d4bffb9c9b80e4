// IN04SERIAL (prefix INSER): one serial number of an item at a location, 516 bytes. Receipt
// posting adds one for each serial number received; the inventory and order-entry modules own
// the fields it leaves unnamed (it writes them blank or 0), which are kept as they are.
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct IN04SERIALRecord {
    kov::Str<4> Location;
    kov::Str<25> ItemNumber;
    kov::Str<25> SerialNo;
    kov::Str<200> Description;
    kov::Str<1> Status; // "O" = on hand, as received
    kov::I32 unnamed_255;
    unsigned char unnamed_259[2]{}; // a copy of the item record's two bytes at 318
    kov::I32 unnamed_261;
    kov::Str<30> unnamed_265;
    kov::Str<30> unnamed_295;
    kov::Str<30> unnamed_325;
    kov::Str<20> unnamed_355;
    kov::Str<2> unnamed_375;
    kov::Str<10> unnamed_377;
    kov::Str<30> unnamed_387;
    kov::Str<8> unnamed_417;
    kov::PDec<13, 4> unnamed_425;
    kov::PDec<13, 4> Cost;
    kov::Str<9> unnamed_439;
    kov::Str<2> unnamed_448;
    kov::Str<25> unnamed_450;
    kov::Str<3> unnamed_475;
    kov::Str<25> unnamed_478;
    kov::PDec<13, 4> unnamed_503;
    kov::U16 unnamed_510;
    kov::I32 unnamed_512;

    // Not unique: the receipt form refuses a serial number already on file before it posts.
    static constexpr kov::Key AKLOCITEMSERIAL{"IN04SERIAL", "AKLOCITEMSERIAL"};
};

static_assert(sizeof(IN04SERIALRecord) == 516);
static_assert(offsetof(IN04SERIALRecord, ItemNumber) == 4);
static_assert(offsetof(IN04SERIALRecord, SerialNo) == 29);
static_assert(offsetof(IN04SERIALRecord, Description) == 54);
static_assert(offsetof(IN04SERIALRecord, Status) == 254);
static_assert(offsetof(IN04SERIALRecord, unnamed_255) == 255);
static_assert(offsetof(IN04SERIALRecord, unnamed_259) == 259);
static_assert(offsetof(IN04SERIALRecord, unnamed_261) == 261);
static_assert(offsetof(IN04SERIALRecord, unnamed_265) == 265);
static_assert(offsetof(IN04SERIALRecord, unnamed_295) == 295);
static_assert(offsetof(IN04SERIALRecord, unnamed_325) == 325);
static_assert(offsetof(IN04SERIALRecord, unnamed_355) == 355);
static_assert(offsetof(IN04SERIALRecord, unnamed_375) == 375);
static_assert(offsetof(IN04SERIALRecord, unnamed_377) == 377);
static_assert(offsetof(IN04SERIALRecord, unnamed_387) == 387);
static_assert(offsetof(IN04SERIALRecord, unnamed_417) == 417);
static_assert(offsetof(IN04SERIALRecord, unnamed_425) == 425);
static_assert(offsetof(IN04SERIALRecord, Cost) == 432);
static_assert(offsetof(IN04SERIALRecord, unnamed_439) == 439);
static_assert(offsetof(IN04SERIALRecord, unnamed_448) == 448);
static_assert(offsetof(IN04SERIALRecord, unnamed_450) == 450);
static_assert(offsetof(IN04SERIALRecord, unnamed_475) == 475);
static_assert(offsetof(IN04SERIALRecord, unnamed_478) == 478);
static_assert(offsetof(IN04SERIALRecord, unnamed_503) == 503);
static_assert(offsetof(IN04SERIALRecord, unnamed_510) == 510);
static_assert(offsetof(IN04SERIALRecord, unnamed_512) == 512);

extern thread_local IN04SERIALRecord INSER;

namespace kov::files {
const FileDecl& IN04SERIAL();
}
