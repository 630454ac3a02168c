// The user's regional settings.
#pragma once

// That of the environment's locale until another is set.
wchar_t GetUserDecimalSeparator();
void SetUserDecimalSeparator(wchar_t separator);
