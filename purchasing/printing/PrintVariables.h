// What the purchase-order form reports, their criteria windows and the adjustment windows read
// and write. Each module that prints purchase orders (entry, inquiry) has its own MOD set built
// on this one, and hands its set to the printing procedures by reference, so the two modules
// never see each other's choices.
#pragma once

#include "platform/runtime/Str.h"

#include <array>
#include <cstdint>

namespace printing {

struct PrintVariables {
    kov::Str<4> LOCATION;                  // the PO to print: location ...
    kov::Str<8> POToPrint;                 // ... and number
    std::int16_t Preview = 0;              // non-zero: preview
    kov::Str<1> PDF;                       // "Y": write a PDF file
    kov::Str<60> PDFFileName;              // the PDF file's name
    std::array<kov::Str<20>, 4> CopyLabel; // CopyLabel[0] is the system's MOD:CopyLabel1
    kov::Str<60> POMSG;                    // message printed on the PO
    kov::Str<1> PrintPO;                   // "Y": a print or PDF run completed
    kov::Str<1> EMAILPDF;                  // "Y": the PDF is mailed after it is written
    kov::Str<100> EMAILADDRESS;            // where the PDF is mailed
    std::int16_t COLLEFT = 0;              // form position adjustments (characters, half lines)
    std::int16_t LINEUP = 0;
    kov::Str<36> logo_path; // the form A logo's path, blank at load
};

} // namespace printing
