// FENWORK's look-ups.
#pragma once

// The SMTP settings by code; the choice is left in SMTP. The password is never listed.
void BROWSESMTP01SETTINGS();
