// Result-buffer chains as text, to be compared in one line.
#pragma once

#include <string>

#include "host/database/resbuf.h"

// Such as "1001=APP 1070=7 1010=(1,2,3)"; ids show as handles. Takes the chain over.
std::string ChainText(resbuf* chain);
