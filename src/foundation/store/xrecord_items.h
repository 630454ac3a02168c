// The group codes under which the module keeps each kind of value in an xrecord.
#pragma once

#include "host/database/resbuf.h"

inline constexpr int kTextItem = AcDb::kDxfText;
inline constexpr int kPointItem = AcDb::kDxfNormalX;
inline constexpr int kRealItem = AcDb::kDxfElevation;
inline constexpr int kInt16Item = AcDb::kDxfVisibility;
inline constexpr int kInt32Item = AcDb::kDxfInt32;
inline constexpr int kBytesItem = AcDb::kDxfBinaryChunk;

// The chain with each item under the code of its kind. An item of a type that is not listed follows the item before
// it, and any item is left out when its value is not of the kind that it would be stored as.
ResbufChain ToXrecordItems(const resbuf* chain);
