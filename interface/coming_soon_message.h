#pragma once

// Tells the player that the Time Limit mode is not playable yet, in the current language.
void ShowTimeLimitComingSoon();
