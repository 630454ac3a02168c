// The variant value of every attribute, setting and property.
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "data/values/value_kind.h"
#include "host/geometry/point.h"
#include "host/os/cstring.h"
#include "host/os/string_array.h"
#include "host/os/types.h"
#include "kestil/export.h"

class AcCmColor;

namespace TevGis::Data {

// Holds one value of one kind, or none (null). Reading a null value, converting a kind that cannot be converted and
// comparing unlike kinds throw a DataException* and leave the box as it was.
class KESTIL_API CDataBox {
public:
    CDataBox() = default;
    explicit CDataBox(double value) { SetDouble(value); }
    // An int, and so an int32_t too, makes a short; CDataBox(7L) makes a long.
    explicit CDataBox(int value) { SetShort(value); }
    explicit CDataBox(long value);
    explicit CDataBox(const wchar_t* text) { SetString(text); }
    explicit CDataBox(const CString& text) { SetString(text); }
    explicit CDataBox(const AcGePoint3d& point) { SetPoint(point); }
    explicit CDataBox(const CStringArray& items) { SetStringArray(items); }
    explicit CDataBox(const AcGePoint3dArray& points) { SetPointList(points); }

    int GetType() const { return m_kind; }
    BOOL IsNull() const { return m_isNull; }
    BOOL HasValue() const { return !m_isNull; }
    bool IsNumeric() const { return IsNumericKind(m_kind); }

    void SetDouble(double value);
    void SetShort(int value);
    void SetLong(int32_t value);
    void SetInt64(int64_t value);
    void SetString(const CString& text);
    void SetPoint(const AcGePoint3d& point);
    void SetStringArray(const CStringArray& items);
    void SetPointList(const AcGePoint3dArray& points);
    void SetColor(const AcCmColor& color);
    // A long: the calendar time of a local date, cut to 32 bits.
    void SetDate(std::tm* date);
    // Takes the value of the first box and keeps them all; no boxes make it null.
    void SetBoxList(const std::vector<CDataBox>& boxes);
    // Back to a null long.
    void SetNull();
    // Marks the value as missing or present and touches nothing else.
    void SetNullFlag(bool isNull) { m_isNull = isNull; }

    // The display text; empty for points, colours and 64-bit integers.
    CString GetString() const;
    int GetShort() const { return GetLong(); }
    int32_t GetLong() const;
    double GetDouble() const;
    int64_t GetInt64() const;
    AcGePoint3d GetPoint() const;
    const AcCmColor& GetColor() const;
    const std::vector<CDataBox>& GetBoxList() const;
    // A string list appends its items; any other kind replaces `items` by its display text.
    void GetStringArray(CStringArray& items) const;
    // The box's own string list, whatever its kind.
    CStringArray& GetStringArrayRef();
    const CStringArray& GetStringArrayRef() const;
    void GetPointList(AcGePoint3dArray& points) const;
    AcGePoint3dArray& GetPointListRef();
    const AcGePoint3dArray& GetPointListRef() const;

    // Formats reals with this many decimals in place of the data configuration's format.
    void SetDecimalPlaces(int decimals);
    void UseDefaultRealFormat();
    // Shows this box's real with the user's decimal separator.
    void UseLocaleDecimalSeparator(BOOL on);

    // Texts, and values of different kinds, are equal without regard to case.
    bool operator==(const CDataBox& other) const;
    bool operator<(const CDataBox& other) const { return Order(other) < 0; }
    bool operator<=(const CDataBox& other) const { return Order(other) <= 0; }
    bool operator>=(const CDataBox& other) const { return Order(other) >= 0; }
    // Unlike the other three, compares values of different kinds as reals.
    bool operator>(const CDataBox& other) const;
    CDataBox& operator+=(const CDataBox& other);
    // Multiplies a number; integers are cut toward zero.
    void Scale(double factor);

    // The stored text: the kind's four digits and the value, or "0" for a null box.
    CString ToTaggedString() const;
    // The same for a point, always in the data configuration's point format; "0" for anything else.
    CString PointToTaggedString() const;
    // Never throws: what cannot be read leaves a null box. With `share`, a text value is the one that it answers for
    // the text, so that equal texts may share one.
    void FromTaggedString(std::wstring_view text, const CString& (*share)(std::wstring_view) = nullptr);
    // The point that FromTaggedString reads from the text, without a box; nothing where it reads no point.
    static std::optional<AcGePoint3d> PointOfTaggedString(std::wstring_view text);

private:
    // What few boxes need. A large network holds over a million boxes, so it stays out of line until it is used.
    struct Extras;
    class ExtrasPtr {
    public:
        ExtrasPtr() = default;
        ExtrasPtr(const ExtrasPtr& other) : m_extras(other.m_extras ? Clone(*other.m_extras) : nullptr) {}
        ExtrasPtr(ExtrasPtr&&) noexcept = default;
        ExtrasPtr& operator=(const ExtrasPtr& other) { return *this = ExtrasPtr(other); }
        ExtrasPtr& operator=(ExtrasPtr&&) noexcept = default;

        explicit operator bool() const { return m_extras != nullptr; }
        // The defaults while nothing has been edited.
        const Extras& Read() const;
        Extras& Edit();

    private:
        struct Deleter {
            void operator()(Extras* extras) const;
        };
        static Extras* Clone(const Extras& extras);

        std::unique_ptr<Extras, Deleter> m_extras;
    };

    void Become(int kind);
    void DropBoxList();
    void RequireValue() const;
    void RequireKind(int kind) const;
    void RequireSameNullness(const CDataBox& other) const;
    bool HasSameValue(const CDataBox& other) const;
    std::partial_ordering Order(const CDataBox& other) const;
    const CString& RealFormat() const;
    CString RealDisplayText() const;

    union {
        int64_t m_integer = 0;  // short, long and 64-bit integer
        double m_real;
    };
    CString m_text;
    ExtrasPtr m_extras;
    int32_t m_kind = kLongKind;
    bool m_isNull = true;
};

// Shows every real with the user's decimal separator, or with a point again.
void EnableLocaleDecimalSeparator();
void DisableLocaleDecimalSeparator();

// A new box from plain text: a real, short or long for those kinds, a text for any other.
void CreateDataBox(boost::shared_ptr<CDataBox>& box, std::wstring_view text, int kind);

}  // namespace TevGis::Data
