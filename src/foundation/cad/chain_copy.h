// Copies a chain of result buffers for a place that keeps each kind of value under one group code.
#pragma once

#include <initializer_list>

#include "host/database/resbuf.h"

// Each item goes under that one of `codes` which holds its kind. The common types of texts, points, reals and integers
// are listed, and `furtherTypes` with them; an item of any other type follows the item before it. An item whose value
// is not of the kind that it would be stored as is left out.
ResbufChain CopyUnderCodes(const resbuf* chain, std::initializer_list<int> codes,
                           std::initializer_list<int> furtherTypes = {});
