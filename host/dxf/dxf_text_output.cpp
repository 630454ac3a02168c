/*
 * Turns typed values into text and appends each group to m_bytes as two lines, the code and the
 * value. All writing ends in Group; a value that a line cannot carry is replaced and reported
 * through m_onLoss.
 */
#include "host/dxf/dxf_text_output.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

#include <boost/algorithm/hex.hpp>
#include <boost/algorithm/string/replace.hpp>

#include "host/geometry/angle.h"

std::string DxfTextOutput::TakeBytes() {
    return std::exchange(m_bytes, {});
}

void DxfTextOutput::Handle(int code, AcDbHandle handle) {
    Text(code, handle.ascii());
}

// A value is one line. Other programs read "^J" and "^M" as line breaks; the host keeps every text as it stands.
void DxfTextOutput::Utf8(int code, std::string_view text) {
    if (text.find('\n') == text.npos && text.find('\r') == text.npos) return Group(code, text);
    std::string line(text);
    // "A\r\nB" becomes "A^M^JB", reported once however many breaks the text has.
    boost::replace_all(line, "\n", "^J");
    boost::replace_all(line, "\r", "^M");
    m_onLoss("line breaks of a text");
    Group(code, line);
}

void DxfTextOutput::Int(int code, int64_t number) {
    Group(code, std::to_string(number));
}

// With the fewest digits that read back as the same number.
void DxfTextOutput::Real(int code, double number) {
    // to_chars would write "inf" or "nan", which is no DXF number, so zero takes its place.
    if (!std::isfinite(number)) {
        m_onLoss("number that is not finite");
        number = 0.0;
    }
    char digits[32];
    Group(code, {digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void DxfTextOutput::Angle(int code, double radians) {
    Real(code, DegreesOf(radians));
}

void DxfTextOutput::Point(int code, const AcGePoint3d& point) {
    Point2d(code, InPlan(point));
    // In DXF the axes have codes of their own: a point under 10 has its y under 20 and its z under
    // 30.
    Real(code + 2 * kDxfNextAxis, point.z);
}

void DxfTextOutput::Point2d(int code, const AcGePoint2d& point) {
    Real(code, point.x);
    Real(code + kDxfNextAxis, point.y);
}

void DxfTextOutput::Bytes(int code, std::string_view bytes) {
    // Two hexadecimal digits for each byte.
    Group(code, boost::algorithm::hex(std::string(bytes)));
}

void DxfTextOutput::Id(int code, AcDbObjectId id) {
    Handle(code, Holds(id) ? id.handle() : AcDbHandle());
}

void DxfTextOutput::Group(int code, std::string_view value) {
    constexpr size_t kCodeWidth = 3;
    const std::string digits = std::to_string(code);
    // Codes are aligned right to three places: 0 becomes "  0", while 1071 stays as it is.
    if (digits.size() < kCodeWidth) m_bytes.append(kCodeWidth - digits.size(), ' ');
    m_bytes.append(digits).append(1, '\n').append(value).append(1, '\n');
}
