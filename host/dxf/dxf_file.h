// Reads and writes whole drawings as text DXF.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/database/error_status.h"
#include "host/os/cstring.h"

class AcDbDatabase;

// Opens the groups by which an object names its extension dictionary.
inline constexpr std::string_view kExtensionBrace = "{ACAD_XDICTIONARY";

// Why a file is refused, as one line for the user.
class DxfError : public std::runtime_error {
public:
    DxfError(Acad::ErrorStatus status, const std::string& message) : std::runtime_error(message), m_status(status) {}

    // A malformed file.
    DxfError(size_t line, const std::string& message)
        : DxfError(Acad::eBadDxfFile, "line " + std::to_string(line) + ": " + message) {}

    Acad::ErrorStatus Status() const { return m_status; }

private:
    Acad::ErrorStatus m_status;
};

// Fills a database that was made without the default drawing from the bytes of an R12 to R2018 file. Throws DxfError.
// The answer tells, a line each, what the drawing lost of the file: the first few such lines, then how many more.
std::vector<CString> ReadDxf(std::string_view bytes, AcDbDatabase& database);

struct DxfWriteResult {
    Acad::ErrorStatus status = Acad::eOk;
    std::map<std::string, int> leftOut;  // what the file lacks, objects by their type, and how many of each
};

// Writes an R2018 file. The target is replaced only when all of it is written.
DxfWriteResult WriteDxfFile(const AcDbDatabase& database, std::wstring_view path);
