// CriteriaForGeneratingPOFromReq: the menu window "Generate PO's From Requisitions". It asks for
// the location, one purchase order per vendor or per vendor and due date, and optional class,
// vendor and due-date ranges; Generate & Print asks for the message and print mode first, logs
// the run and generates (GeneratePOs.h), printing each purchase order to its own PDF file when
// PDF was chosen. The window stays open for further runs until Cancel.
#pragma once

namespace entry::generation {

void CriteriaForGeneratingPOFromReq();

} // namespace entry::generation
