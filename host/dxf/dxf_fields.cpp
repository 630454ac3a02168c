/*
 * Turns the text of DXF groups into typed values. DxfGroup parses a single value, and its readers
 * of numbers, object handles and bytes throw a DxfError with the line when the text does not fit.
 * DxfFields searches a span of groups without copying them and hands names, pointers and encoded
 * text to the loader. A fallback serves for a missing group only, so a malformed number still
 * throws. ToGroupList walks the groups in file order instead and lets each code decide the type.
 */
#include "host/dxf/dxf_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "host/dxf/dxf_file.h"
#include "host/dxf/dxf_loader.h"
#include "host/geometry/angle.h"
#include "host/os/numbers.h"
#include "host/os/unicode.h"

namespace {

// Succeeds only when the number takes up the whole text: 12 passes, while 12a, an empty text and
// an overflowing number fail.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& number, Base... base) {
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && last == text.data() + text.size();
}

// The point that starts at the group, which is left on its last coordinate.
AcGePoint3d TakePoint(const DxfGroup*& group, const DxfGroup* end) {
    AcGePoint3d point(group->Real(), 0.0, 0.0);
    // With the codes 10, 20 and 30 each step compares with the group just taken, so 10, 20, 10
    // ends after y, leaves z at 0 and keeps the second 10 for the next point.
    for (unsigned axis = 1; axis < 3 && group + 1 != end && group[1].code == group->code + kDxfNextAxis; ++axis) {
        point[axis] = (++group)->Real();
    }
    return point;
}

}  // namespace

std::string_view DxfGroup::Word() const {
    const auto isBlank = [](char character) { return character == ' ' || character == '\t'; };
    std::string_view word = value;
    while (!word.empty() && isBlank(word.front())) word.remove_prefix(1);
    while (!word.empty() && isBlank(word.back())) word.remove_suffix(1);
    return word;
}

double DxfGroup::Real() const {
    std::string_view text = Word();
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0.0;
    // from_chars also reads inf and nan, which must not get into the drawing.
    if (Parse(text, number) && std::isfinite(number)) return number;
    throw DxfError(line, "a number was expected for group " + std::to_string(code));
}

// Some programs write whole numbers with a fraction.
int64_t DxfGroup::Int64() const {
    int64_t number = 0;
    // 3.0 fails as an integer, since the parse stops at the point, and comes through Real as 3.
    // Text that is no number at all throws there.
    return Parse(Word(), number) ? number : SaturatingCast<int64_t>(Real());
}

// Some programs write flags and colours without a sign.
int32_t DxfGroup::Int() const {
    // The cast keeps the low 32 bits, so 4294967295 becomes -1.
    return static_cast<int32_t>(Int64());
}

AcDbHandle DxfGroup::Handle() const {
    const AcDbHandle handle(Word());
    // Text that is no handle also parses to null, so null is believed only when it is spelled with
    // zeros alone or left blank.
    if (!handle.isNull() || IsNullHandle()) return handle;
    throw DxfError(line, "a handle was expected for group " + std::to_string(code));
}

bool DxfGroup::IsNullHandle() const {
    return Word().find_first_not_of('0') == value.npos;
}

AcDbHandle DxfGroup::Pointer() const {
    return AcDbHandle(Word());
}

// A compressed network is held in some fifty million hexadecimal digits, so each is looked up in a table.
std::string DxfGroup::Bytes() const {
    constexpr int kDigitBits = 4;
    const std::string_view digits = Word();
    const auto refuse = [this] {
        throw DxfError(line, "pairs of hexadecimal digits were expected for group " + std::to_string(code));
    };
    if (digits.size() % 2 != 0) refuse();
    std::string bytes(digits.size() / 2, '\0');
    for (size_t index = 0; index < bytes.size(); ++index) {
        const int high = HexDigitValue(digits[2 * index]);
        const int low = HexDigitValue(digits[2 * index + 1]);
        // A character that is no digit gives a negative value, and the OR keeps its sign bit, so
        // one test covers both digits. 4F gives 4 << 4 | 15, which is 79.
        if ((high | low) < 0) refuse();
        bytes[index] = static_cast<char>(high << kDigitBits | low);
    }
    return bytes;
}

DxfFields DxfFields::Subclass(std::string_view marker) const {
    const DxfGroup* found = std::find_if(begin(), end(), [&](const DxfGroup& group) {
        return group.code == AcDb::kDxfSubclass && group.Word() == marker;
    });
    if (found == end()) return *this;
    // The slice leaves out both markers, and for the last subclass it runs to the end.
    return Slice(found + 1, std::ranges::find(found + 1, end(), int{AcDb::kDxfSubclass}, &DxfGroup::code));
}

const DxfGroup* DxfFields::Find(int code) const {
    const DxfGroup* found = std::ranges::find(begin(), end(), code, &DxfGroup::code);
    return found == end() ? nullptr : found;
}

double DxfFields::Real(int code, double fallback) const {
    const DxfGroup* group = Find(code);
    return group ? group->Real() : fallback;
}

int32_t DxfFields::Int(int code, int32_t fallback) const {
    const DxfGroup* group = Find(code);
    return group ? group->Int() : fallback;
}

double DxfFields::Angle(int code, double fallback) const {
    const DxfGroup* group = Find(code);
    return group ? RadiansOf(group->Real()) : fallback;
}

CString DxfFields::Text(int code) const {
    const DxfGroup* group = Find(code);
    return group ? Text(*group) : CString();
}

CString DxfFields::Text(const DxfGroup& group) const {
    std::string buffer;
    return FromUtf8(m_loader->Encoding().Utf8Of(group, buffer));
}

AcGePoint3d DxfFields::Point(int code, const AcGePoint3d& fallback) const {
    // Each coordinate falls back by itself: a flat point with the codes 10 and 20 keeps the
    // fallback's z.
    return {Real(code, fallback.x), Real(code + kDxfNextAxis, fallback.y), Real(code + 2 * kDxfNextAxis, fallback.z)};
}

AcGeVector3d DxfFields::Vector(int code, const AcGeVector3d& fallback) const {
    return Point(code, {fallback.x, fallback.y, fallback.z}).asVector();
}

AcDbObjectId DxfFields::Id(int code) const {
    const DxfGroup* group = Find(code);
    return group ? Id(*group) : AcDbObjectId();
}

AcDbObjectId DxfFields::Id(const DxfGroup& group) const {
    return m_loader->IdOf(group.Pointer());
}

AcDbObjectId DxfFields::EntryId(const AcDbDictionary& dictionary, const DxfGroup& key, const DxfGroup& pointer) const {
    return m_loader->EntryIdOf(dictionary, key, pointer);
}

AcDbObjectId DxfFields::Symbol(const AcRxClass* tableClass, int code) const {
    const DxfGroup* group = Find(code);
    return group ? m_loader->RecordNamedBy(tableClass, *group) : AcDbObjectId();
}

GroupList DxfFields::ToGroupList() const {
    // The file's text of a value is seldom shorter than the value.
    size_t bytes = 0;
    for (const DxfGroup& group : *this) bytes += std::max(group.value.size(), sizeof(double));
    GroupList list;
    list.Reserve(m_groups.size(), bytes);

    std::string buffer;
    // TakePoint moves the pointer on, so this cannot be a range-based loop.
    for (const DxfGroup* group = begin(); group != end(); ++group) {
        const int code = group->code;
        // Codes above the last extended-data code are dropped before their kind is asked for.
        switch (code <= AcDb::kDxfXdInteger32 ? KindOfGroup(code) : GroupKind::None) {
        case GroupKind::None: break;
        case GroupKind::Text: list.Append({code, m_loader->Encoding().Utf8Of(*group, buffer)}); break;
        case GroupKind::Bytes: list.Append({code, group->Bytes()}); break;
        case GroupKind::Point: list.AppendValue(code, TakePoint(group, end())); break;
        case GroupKind::Real: list.AppendValue(code, group->Real()); break;
        // An unsigned 65535 becomes -1 here before it is widened.
        case GroupKind::Int16: list.AppendValue(code, int64_t{static_cast<int16_t>(group->Int())}); break;
        case GroupKind::Int32: list.AppendValue(code, int64_t{group->Int()}); break;
        case GroupKind::Int64: list.AppendValue(code, group->Int64()); break;
        case GroupKind::Name: list.AppendValue(code, Id(*group)); break;
        }
    }
    return list;
}
