/*
 * Brings a block into the working drawing from a drawing file, either the whole file as one block
 * or a single block defined in it. Both ways share Import, which answers an existing block of the
 * target name at once and reads the file only otherwise. The two differ in what they insert and in
 * whether a failure is reported on the command line.
 */
#include "foundation/cad/block_import.h"

#include "host/database/block_table.h"
#include "host/database/database.h"
#include "host/editor/command_line.h"

namespace {

// Unless the block exists, reads the file into a side database and lets `define` make the block from that.
template <class Define>
Acad::ErrorStatus Import(AcDbObjectId& blockId, std::wstring_view blockName, std::wstring_view path, Define define) {
    AcDbDatabase* database = acdbCurDwg();
    if (!database) return Acad::eNoDatabase;
    blockId = database->symbolId<AcDbBlockTable>(blockName);
    if (!blockId.isNull()) return Acad::eOk;

    // Made without the default contents, as readDwgFile needs an empty database.
    AcDbDatabase source(false);
    const Acad::ErrorStatus status = source.readDwgFile(path, AcDbDatabase::kShareDenyWrite);
    return status == Acad::eOk ? define(*database, source) : status;
}

}  // namespace

AcDbObjectId ImportBlockFromDrawing(std::wstring_view blockName, std::wstring_view path) {
    AcDbObjectId blockId;
    const Acad::ErrorStatus status = Import(blockId, blockName, path, [&](AcDbDatabase& target, AcDbDatabase& source) {
        // The insertion may use up the source's objects, since Import drops that database right
        // afterwards.
        return target.insert(blockId, blockName, &source, false);
    });
    if (status != Acad::eOk) {
        acutPrintf(L"\nError inserting\n Block name: %s\n File name: %s\n ErrorStatus: %d", blockName, path, status);
    }
    return blockId;
}

AcDbObjectId ImportNamedBlockFromDrawing(std::wstring_view blockName, std::wstring_view sourceBlockName,
                                         std::wstring_view path) {
    AcDbObjectId blockId;
    // The status is dropped here, so a null id is all that the caller learns of a failure.
    Import(blockId, blockName, path, [&](AcDbDatabase& target, AcDbDatabase& source) {
        return target.insert(blockId, sourceBlockName, blockName, &source, true);
    });
    return blockId;
}
