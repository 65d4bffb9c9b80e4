// The double-check windows of receiving: they answer through receipts::MOD.CloseChoice ('C' close,
// 'P' partial receipt, 'R' return to the purchase order; 'R' whenever the window is left without
// OK). The close window is what Full Close opens when lines are received short; the partial one
// is exported for the host.
#pragma once

namespace receipts {

void CriteriaForDoubleCheckAClose();
void CriteriaForDoubleCheckAPartial();

} // namespace receipts
