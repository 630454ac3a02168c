/*
 * Stores a box under a key in an entity's extension dictionary, as its tagged text in ANSI bytes,
 * and reads it back. Both directions must keep the same text form and encoding.
 */
#include "foundation/cad/binary_data_value.h"

#include "data/values/data_box.h"
#include "host/database/dictionary.h"
#include "host/database/object_pointer.h"
#include "host/os/code_page.h"

using TevGis::Data::CDataBox;

BOOL WriteBinaryDataValue(std::wstring_view key, const CEntityPtr<AcDbEntity>& entity, const CDataBox& value) {
    if (!entity.IsOpenForWrite()) return FALSE;
    // The result is not looked at; whether the dictionary opens below decides.
    entity->createExtensionDictionary();
    const AcDbObjectPointer<AcDbDictionary> dictionary(entity->extensionDictionary(), AcDb::kForWrite);
    return dictionary && dictionary->setBinaryData(key, AnsiCodePage().Encode(value.ToTaggedString())) == Acad::eOk;
}

BOOL ReadBinaryDataValue(std::wstring_view key, const CEntityPtr<AcDbEntity>& entity, CDataBox& value) {
    if (!entity || entity.GetOpenMode() == AcDb::kForNotify) return FALSE;
    const AcDbObjectPointer<AcDbDictionary> dictionary(entity->extensionDictionary());
    if (!dictionary) return FALSE;
    std::string bytes;
    // A missing key leaves the value as it was and still answers TRUE.
    if (dictionary->getBinaryData(key, bytes) == Acad::eOk) value.FromTaggedString(AnsiCodePage().Decode(bytes));
    return TRUE;
}
