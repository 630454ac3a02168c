/*
 * Implements a variant whose setters put the value into the number, the text or the extras and
 * then mark its kind through Become. Getters check for null first, then return, convert or throw
 * according to the kind. The bulkier values and display options live in extras that are allocated
 * on first edit. Comparisons and sums check that both boxes are null or neither is, then go by
 * kind. Reals are shown through a format and separator that the box may override.
 */
#include "data/values/data_box.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <boost/smart_ptr/make_shared.hpp>

#include "data/definitions/data_configuration.h"
#include "data/values/data_box_extras.h"
#include "foundation/text/string_lists.h"
#include "host/os/format.h"
#include "host/os/numbers.h"
#include "host/os/user_locale.h"
#include "kestil/exceptions.h"

namespace TevGis::Data {
namespace {

constexpr const wchar_t* kNullValue = L"Null value";
constexpr const wchar_t* kInvalidOperation = L"Invalid operation";
constexpr const wchar_t* kUnsupportedOperation = L"Unsupported operation";
constexpr const wchar_t* kInvalidSource = L"Conversion error, invalid source";
constexpr const wchar_t* kInvalidComparison = L"Invalid comparison";

// Set while all reals are shown with the user's separator.
std::optional<wchar_t> globalDecimalSeparator;

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int32_t SaturatedLong(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

// Rarely used state belongs in Extras, which costs a box one pointer however much it holds.
static_assert(sizeof(CDataBox) <= 32, "every property of a network holds a box");

// Defined here because Extras is an incomplete type in the header, where deleting it would not run
// its destructor.
void CDataBox::ExtrasPtr::Deleter::operator()(Extras* extras) const {
    delete extras;
}

CDataBox::Extras* CDataBox::ExtrasPtr::Clone(const Extras& extras) {
    return new Extras(extras);
}

// All boxes without extras share one set of defaults, so reading allocates nothing.
const CDataBox::Extras& CDataBox::ExtrasPtr::Read() const {
    static const Extras kDefaults{};
    return m_extras ? *m_extras : kDefaults;
}

CDataBox::Extras& CDataBox::ExtrasPtr::Edit() {
    if (!m_extras) m_extras.reset(new Extras());
    return *m_extras;
}

// A long has 64 bits on some platforms, hence the clamping.
CDataBox::CDataBox(long value) {
    SetLong(SaturatedLong(value));
}

// Slots of former kinds are not cleared: a text box given a long still holds its text, and the
// kind decides what is read.
void CDataBox::Become(int kind) {
    m_kind = kind;
    m_isNull = false;
}

void CDataBox::SetDouble(double value) {
    m_real = value;
    Become(kRealKind);
}

// Kept at the full width of an int; nothing narrows it to 16 bits.
void CDataBox::SetShort(int value) {
    m_integer = value;
    Become(kShortKind);
}

void CDataBox::SetLong(int32_t value) {
    m_integer = value;
    Become(kLongKind);
}

void CDataBox::SetInt64(int64_t value) {
    m_integer = value;
    Become(kInt64Kind);
    DropBoxList();
}

void CDataBox::SetString(const CString& text) {
    m_text = text;
    Become(kTextKind);
}

void CDataBox::SetPoint(const AcGePoint3d& point) {
    m_extras.Edit().point = point;
    Become(kPointKind);
}

void CDataBox::SetStringArray(const CStringArray& items) {
    m_extras.Edit().strings = items;
    Become(kStringListKind);
}

void CDataBox::SetPointList(const AcGePoint3dArray& points) {
    m_extras.Edit().points = points;
    Become(kPointListKind);
}

void CDataBox::SetColor(const AcCmColor& color) {
    m_extras.Edit().color = color;
    Become(kColorKind);
    DropBoxList();
}

// mktime reads the fields as local time and also normalises them in the caller's struct, so 32
// January becomes 1 February there.
void CDataBox::SetDate(std::tm* date) {
    SetLong(static_cast<int32_t>(std::mktime(date)));
    DropBoxList();
}

void CDataBox::SetBoxList(const std::vector<CDataBox>& boxes) {
    if (boxes.empty()) {
        // Kind, value and any former list stay; the flag alone changes.
        m_isNull = true;
        return;
    }
    // Built aside, since `boxes` may be this box's own list.
    CDataBox list = boxes.front();
    list.m_extras.Edit().boxes = boxes;
    // The first box may be null, but a list that has boxes is not.
    list.m_isNull = false;
    *this = std::move(list);
}

void CDataBox::DropBoxList() {
    if (m_extras) m_extras.Edit().boxes.clear();
}

// Number format, colour and box list survive. The zero matters because ordering and adding two
// null boxes read what they still hold.
void CDataBox::SetNull() {
    m_kind = kLongKind;
    m_isNull = true;
    m_integer = 0;
    m_text.Empty();
    if (!m_extras) return;
    Extras& extras = m_extras.Edit();
    extras.point = AcGePoint3d();
    extras.strings.RemoveAll();
    extras.points.removeAll();
    extras.decimalSeparator.reset();
}

void CDataBox::RequireValue() const {
    if (m_isNull) throw new DataException(kNullValue);
}

// Null is reported before a wrong kind.
void CDataBox::RequireKind(int kind) const {
    RequireValue();
    if (m_kind != kind) throw new DataException(kInvalidOperation);
}

CString CDataBox::GetString() const {
    RequireValue();
    switch (m_kind) {
    case kTextKind: return m_text;
    case kRealKind: return RealDisplayText();
    case kShortKind:
    case kLongKind: return FormatText(L"%d", m_integer);
    case kStringListKind: return JoinStrings(m_extras.Read().strings, L';');
    default: return {};
    }
}

// Text goes through _wtoi, so "12 m" gives 12 and unreadable text gives 0 without throwing.
int32_t CDataBox::GetLong() const {
    RequireValue();
    switch (m_kind) {
    case kShortKind:
    case kLongKind: return static_cast<int32_t>(m_integer);
    case kRealKind: return SaturatingCast<int32_t>(m_real);
    case kTextKind: return _wtoi(m_text);
    default: throw new DataException(kInvalidSource);
    }
}

double CDataBox::GetDouble() const {
    RequireValue();
    switch (m_kind) {
    case kRealKind: return m_real;
    case kShortKind:
    case kLongKind: return static_cast<double>(m_integer);
    case kTextKind: return _wtof(m_text);
    default: throw new DataException(kInvalidSource);
    }
}

int64_t CDataBox::GetInt64() const {
    RequireKind(kInt64Kind);
    return m_integer;
}

AcGePoint3d CDataBox::GetPoint() const {
    RequireKind(kPointKind);
    return m_extras.Read().point;
}

const AcCmColor& CDataBox::GetColor() const {
    RequireKind(kColorKind);
    return m_extras.Read().color;
}

const std::vector<CDataBox>& CDataBox::GetBoxList() const {
    return m_extras.Read().boxes;
}

void CDataBox::GetStringArray(CStringArray& items) const {
    RequireValue();
    if (m_kind != kStringListKind) {
        items = {GetString()};
        return;
    }
    const CStringArray& own = m_extras.Read().strings;
    // The size is read once before the first Add, so the loop ends even if items is the box's own
    // list.
    for (int i = 0, count = own.GetSize(); i < count; ++i) items.Add(own[i]);
}

// Filling this list changes neither the kind nor the null flag; SetStringArray does both.
CStringArray& CDataBox::GetStringArrayRef() {
    return m_extras.Edit().strings;
}

const CStringArray& CDataBox::GetStringArrayRef() const {
    return m_extras.Read().strings;
}

void CDataBox::GetPointList(AcGePoint3dArray& points) const {
    points = GetPointListRef();
}

// The kind is checked first, so a box of another kind throws and gets no extras.
AcGePoint3dArray& CDataBox::GetPointListRef() {
    RequireKind(kPointListKind);
    return m_extras.Edit().points;
}

const AcGePoint3dArray& CDataBox::GetPointListRef() const {
    RequireKind(kPointListKind);
    return m_extras.Read().points;
}

void CDataBox::SetDecimalPlaces(int decimals) {
    // The doubled percent sign yields a single one: 3 decimals give "%10.3f". RealDisplayText
    // trims the padding to width 10.
    m_extras.Edit().realFormat = FormatText(L"%%10.%df", decimals);
}

void CDataBox::UseDefaultRealFormat() {
    if (m_extras) m_extras.Edit().realFormat.Empty();
}

// The separator is read now and kept, so later changes to the user's settings do not reach the
// box.
void CDataBox::UseLocaleDecimalSeparator(BOOL on) {
    if (on) {
        m_extras.Edit().decimalSeparator = GetUserDecimalSeparator();
    } else if (m_extras) {
        m_extras.Edit().decimalSeparator.reset();
    }
}

const CString& CDataBox::RealFormat() const {
    const CString& own = m_extras.Read().realFormat;
    return own.IsEmpty() ? CDataConfiguration::GetInstance()->GetRealFormat() : own;
}

// The box's separator wins over the global one, and a point is the fallback. With "%10.2f" and a
// comma, 1234.5 is padded, trimmed to "1234.50" and shown as "1234,50".
CString CDataBox::RealDisplayText() const {
    CString text = FormatText(RealFormat(), m_real);
    text.Trim();
    text.Replace(L'.', m_extras.Read().decimalSeparator.value_or(globalDecimalSeparator.value_or(L'.')));
    return text;
}

// Two null boxes are compared, and added, by what they still hold.
void CDataBox::RequireSameNullness(const CDataBox& other) const {
    if (m_isNull != other.m_isNull) throw new DataException(kNullValue);
}

bool CDataBox::operator==(const CDataBox& other) const {
    // Tested before the kinds, so two null point lists are equal rather than an error.
    if (m_isNull && other.m_isNull) return true;
    if (m_kind == kPointListKind || other.m_kind == kPointListKind) throw new DataException(kUnsupportedOperation);
    RequireSameNullness(other);
    // Unlike kinds compare by display text: long 5 equals text "5", but a real 5 shown with two
    // decimals is "5.00" and does not.
    return m_kind == other.m_kind ? HasSameValue(other) : EqualNoCase(GetString(), other.GetString());
}

// Expects equal kinds. Reals must match exactly, while points match within the geometry library's
// tolerance.
bool CDataBox::HasSameValue(const CDataBox& other) const {
    const Extras& mine = m_extras.Read();
    const Extras& theirs = other.m_extras.Read();
    switch (m_kind) {
    case kRealKind: return m_real == other.m_real;
    case kTextKind: return EqualNoCase(m_text, other.m_text);
    case kPointKind: return mine.point.isEqualTo(theirs.point);
    case kStringListKind: return std::ranges::equal(mine.strings, theirs.strings, EqualNoCase);
    case kColorKind: return mine.color == theirs.color;
    default: return m_integer == other.m_integer;
    }
}

// The ordering is partial because of reals: with a NaN every comparison made through it is false.
std::partial_ordering CDataBox::Order(const CDataBox& other) const {
    RequireSameNullness(other);
    if (m_kind != other.m_kind) throw new DataException(kInvalidComparison);
    switch (m_kind) {
    case kRealKind: return m_real <=> other.m_real;
    case kShortKind:
    case kLongKind: return m_integer <=> other.m_integer;
    case kTextKind: return m_text <=> other.m_text;
    default: throw new DataException(kInvalidComparison);
    }
}

// Long 3 > real 2.5 holds, while < throws for the same pair.
bool CDataBox::operator>(const CDataBox& other) const {
    RequireSameNullness(other);
    return m_kind == other.m_kind ? Order(other) > 0 : GetDouble() > other.GetDouble();
}

CDataBox& CDataBox::operator+=(const CDataBox& other) {
    RequireSameNullness(other);
    if (m_kind != other.m_kind || !IsNumeric()) throw new DataException(kInvalidOperation);
    if (m_kind == kRealKind) {
        m_real += other.m_real;
    } else {
        // Added in 64 bits before clamping, so long 2147483647 plus 1 stays 2147483647.
        m_integer = SaturatedLong(m_integer + other.m_integer);
    }
    return *this;
}

void CDataBox::Scale(double factor) {
    if (m_isNull || !IsNumeric()) return;
    if (m_kind == kRealKind) {
        m_real *= factor;
    } else {
        m_integer = SaturatingCast<int32_t>(static_cast<double>(m_integer) * factor);
    }
}

// Read once and kept until disabled or enabled again; a box with a separator of its own is not
// affected.
void EnableLocaleDecimalSeparator() {
    globalDecimalSeparator = GetUserDecimalSeparator();
}

void DisableLocaleDecimalSeparator() {
    globalDecimalSeparator.reset();
}

// Number text that cannot be read gives 0, not a null box. The pointer gets a new box, so other
// holders of the old one see no change.
void CreateDataBox(boost::shared_ptr<CDataBox>& box, std::wstring_view text, int kind) {
    CDataBox value;
    switch (kind) {
    case kRealKind: value.SetDouble(_wtof(text)); break;
    case kShortKind: value.SetShort(_wtoi(text)); break;
    case kLongKind: value.SetLong(_wtoi(text)); break;
    default: value.SetString(text);
    }
    box = boost::make_shared<CDataBox>(std::move(value));
}

}  // namespace TevGis::Data
