/*
 * Reads a text DXF file with one group of lookahead. The constructor refuses other formats and
 * reads the first type; each Read hands out the type waiting in m_nextType, gathers groups until
 * the next type, and keeps that one for the following call. Nothing is copied: types and values
 * are views into the bytes passed in, which must outlive the records.
 */
#include "host/dxf/dxf_scanner.h"

#include <charconv>
#include <cstddef>

#include "host/dxf/dxf_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kSignatureLength = 21;

bool IsBinaryDxf(std::string_view bytes) {
    const std::string_view signature = bytes.substr(0, kSignatureLength);
    return signature.find("Binary DXF") != signature.npos;
}

}  // namespace

// A DWG starts with its version, such as "AC1032".
bool IsDwg(std::string_view bytes) {
    return bytes.starts_with("AC1") || bytes.starts_with("AC2");
}

DxfScanner::DxfScanner(std::string_view bytes) : m_rest(bytes) {
    if (IsDwg(bytes) || IsBinaryDxf(bytes)) {
        const std::string format = IsDwg(bytes) ? "a DWG" : "a binary DXF";
        throw DxfError(Acad::eUnsupportedFileFormat, format + " file cannot be read; export the drawing as a text DXF");
    }
    // Left in place, the mark would keep the first line from being read as a code.
    if (m_rest.starts_with(kByteOrderMark)) m_rest.remove_prefix(kByteOrderMark.size());
    m_nextType = ReadGroup();
    // m_line is at the value by now, so the code that is reported stands one line above.
    if (m_nextType.code != AcDb::kDxfStart) throw DxfError(m_line - 1, "this is not the start of a DXF file");
}

void DxfScanner::Read(DxfRecord& record) {
    record.type = m_nextType.Word();
    record.line = m_nextType.line;
    record.groups.clear();
    // Nothing is read beyond EOF, and m_nextType stays as it is, so a further call gives EOF
    // again.
    if (record.type == "EOF") return;
    for (m_nextType = ReadGroup(); m_nextType.code != AcDb::kDxfStart; m_nextType = ReadGroup()) {
        record.groups.push_back(m_nextType);
    }
}

DxfGroup DxfScanner::ReadGroup() {
    for (;;) {
        const int code = ReadCode();
        const std::string_view value = ReadLine();
        // Comments are dropped here, so neither Read nor the constructor sees one. The line kept
        // is that of the value.
        if (code != AcDb::kDxfComment) return {code, m_line, value};
    }
}

int DxfScanner::ReadCode() {
    // Nearly every code line is a few digits after blanks, read here in one pass; any other goes the long way.
    constexpr size_t kMostDigits = 4;  // so that the code always fits
    const char* const start = m_rest.data();
    const char* const end = start + m_rest.size();
    const char* at = start;
    while (at != end && (*at == ' ' || *at == '\t')) ++at;
    const char* const digits = at;
    int plain = 0;
    for (; at != end && *at >= '0' && *at <= '9' && at - digits < static_cast<ptrdiff_t>(kMostDigits); ++at) {
        plain = plain * 10 + (*at - '0');
    }
    if (at != digits && at != end && *at == '\r') ++at;
    // Bytes are consumed only when the whole line fits: "  70\r\n" gives 70. A fifth digit, a sign
    // or a trailing blank leaves m_rest untouched for the slower path.
    if (at != digits && at != end && *at == '\n') {
        ++m_line;
        m_rest.remove_prefix(static_cast<size_t>(at + 1 - start));
        return plain;
    }

    // The view outlives the temporary group because it points into the file's bytes.
    const std::string_view text = DxfGroup{.code = 0, .line = 0, .value = ReadLine()}.Word();
    int16_t code = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole word must be a number that fits 16 bits: -5 passes, while 40000 and 12x are
    // refused.
    if (error == std::errc() && last == text.data() + text.size()) return code;
    throw DxfError(m_line, m_rest.empty() && text.empty() ? "the file is cut off" : "a group code was expected");
}

std::string_view DxfScanner::ReadLine() {
    if (m_rest.empty()) throw DxfError(m_line + 1, "the file is cut off");
    ++m_line;
    std::string_view line = m_rest.substr(0, m_rest.find('\n'));
    // A last line without a line feed has none to skip.
    m_rest.remove_prefix(line.size() < m_rest.size() ? line.size() + 1 : line.size());
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}
