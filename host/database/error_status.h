// The statuses that the host's calls answer, and the modes in which objects are opened.
#pragma once

#include <cstdint>

namespace Acad {

enum ErrorStatus : int32_t {
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eNullObjectPointer = 15,
    eNullObjectId = 16,
    eUnknownHandle = 17,
    eKeyNotFound = 22,
    eDuplicateKey = 23,
    eInvalidIndex = 24,
    eAlreadyInDb = 26,
    eNotThatKindOfClass = 34,
    eNotOpenForRead = 44,
    eNotOpenForWrite = 45,
    eWasErased = 80,
    ePermanentlyErased = 81,
    eWasOpenForRead = 82,
    eWasOpenForWrite = 83,

    // Callers never test these for their numbers.
    eHadMultipleReaders = 100,
    eCannotBeErasedByCaller,
    eNoDatabase,
    eWrongDatabase,
    eNoDocument,
    eNotLocked,
    eNoActiveTransactions,
    eDuplicateRecordName,
    eInvalidSymbolTableName,
    eRegappIdNotFound,
    eAlreadyInGroup,
    eNotInGroup,
    eInvalidExtents,
    eDegenerateGeometry,
    eCannotScaleNonUniformly,
    eNonPlanarEntity,
    ePointNotOnEntity,
    eCannotExplodeEntity,
    eSelfReference,
    eFileNotFound,
    eFileAccessErr,
    eUnsupportedFileFormat,
    eBadDxfFile,
};

}  // namespace Acad

namespace AcDb {

enum OpenMode : int32_t { kForRead = 0, kForWrite = 1, kForNotify = 2 };

}  // namespace AcDb
