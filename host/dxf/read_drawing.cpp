/*
 * Reads a drawing into a temporary database and swaps the contents in only once reading has
 * succeeded. On a DxfError the present contents stay, and m_readError keeps the path and the
 * message.
 */
#include <optional>

#include "host/database/database.h"
#include "host/database/object_store.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/dxf_scanner.h"
#include "host/os/files.h"
#include "host/os/format.h"
#include "host/os/unicode.h"

namespace {

struct DrawingFile {
    CString path;
    std::optional<std::string> bytes;
};

// Symbol drawings are asked for as NAME.dwg, which users have exported as NAME.dxf.
DrawingFile ReadDrawingFile(const CString& path) {
    constexpr std::wstring_view kDwgSuffix = L".dwg";
    constexpr int kSuffixLength = kDwgSuffix.size();
    DrawingFile file{path, ReadFileBytes(path)};
    // An export is looked for only when a name ending in .dwg cannot be read or really holds a
    // DWG; a DXF file under that name is taken as it is. For DOOR.dwg the loop tries DOOR.dxf,
    // then DOOR.DXF.
    if ((file.bytes && !IsDwg(*file.bytes)) || !EqualNoCase(path.Right(kSuffixLength), kDwgSuffix)) return file;

    for (const wchar_t* suffix : {L".dxf", L".DXF"}) {
        const CString exportPath = path.Left(path.GetLength() - kSuffixLength) + suffix;
        if (auto bytes = ReadFileBytes(exportPath)) return {exportPath, std::move(bytes)};
    }
    // Without an export the error names the path that was asked for.
    return file;
}

std::vector<CString> Load(const DrawingFile& file, AcDbDatabase& database) {
    if (file.bytes) return ReadDxf(*file.bytes, database);
    if (GetFileAttributesW(file.path) == INVALID_FILE_ATTRIBUTES) throw DxfError(Acad::eFileNotFound, "no such file");
    throw DxfError(Acad::eFileAccessErr, "the file cannot be read");
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::readDwgFile(std::wstring_view path, int, bool, const wchar_t*) {
    const DrawingFile file = ReadDrawingFile(path);
    AcDbDatabase loaded(false);
    std::vector<CString> warnings;
    try {
        warnings = Load(file, loaded);
    } catch (const DxfError& error) {
        m_readError = FormatText(L"%s: %s", file.path, FromUtf8(error.what()));
        return error.Status();
    }
    std::swap(m_store, loaded.m_store);
    std::swap(m_header, loaded.m_header);
    // The store was filled for the temporary database, which ends with this function, so it must
    // be pointed at this one.
    m_store->SetDatabase(*this);
    m_readError.Empty();
    m_readWarnings.clear();
    // The path is that of the file actually read, which may be the export.
    for (const CString& warning : warnings) m_readWarnings.push_back(FormatText(L"%s: %s", file.path, warning));
    return Acad::eOk;
}
