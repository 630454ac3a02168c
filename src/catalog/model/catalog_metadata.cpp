#include "catalog/model/catalog_metadata.h"

namespace TevGis::Data {

CCatalogMetadata::CCatalogMetadata(const CString& reference, const CString& libraryFile, const CString& dictionaryName,
                                   const CString& entryName, const CString& displayName, const CString& typeKey,
                                   int option4, int option5, int option1, int storedInDrawing,
                                   ImportUtilityPtr importUtility, int option2, int option3)
    : m_kind{.reference = reference,
             .libraryFile = libraryFile,
             .dictionaryName = dictionaryName,
             .entryName = entryName,
             .displayName = displayName,
             .typeKey = typeKey,
             .storedInDrawing = storedInDrawing,
             .importUtility = std::move(importUtility),
             .option1 = option1,
             .option2 = option2,
             .option3 = option3,
             .option4 = option4,
             .option5 = option5} {}

CCatalogMetadata& CCatalogMetadata::operator=(const CCatalogMetadata& other) {
    m_kind = other.m_kind;
    return *this;
}

CCatalogMetadata::~CCatalogMetadata() = default;

}  // namespace TevGis::Data
