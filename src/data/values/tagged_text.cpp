// The stored text of a data box: four digits for the kind, then the value.
#include <array>
#include <optional>

#include "data/definitions/data_configuration.h"
#include "data/values/data_box_extras.h"
#include "foundation/text/base64.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_lists.h"
#include "host/os/format.h"
#include "host/os/numbers.h"

namespace TevGis::Data {
namespace {

// Kinds are written with %d and no padding, so a kind outside 1000 to 9999 would shift the place
// where the value starts.
constexpr size_t kTagLength = 4;
// Shorter than a tag, so TagOf reads it as 0, no case of FromTaggedString matches and the box
// stays null.
constexpr const wchar_t* kNullText = L"0";
constexpr wchar_t kCoordinateSeparator = L'\u2030';
constexpr wchar_t kItemSeparator = L'\u00AE';

// Tags that are read but never become a box's kind.
constexpr int kBoxListTag = 7001;
// These two carry the same sort of value as kRealKind and kPointKind, but their reals go through
// _wtof instead of ParseLocaleDouble.
constexpr int kPlainRealTag = 8001;
constexpr int kPlainPointTag = 8005;

// A colour is its method's digit, a colon and the method's argument.
enum ColorDigit { kRgbDigit, kIndexDigit, kByLayerDigit, kByBlockDigit, kByPenDigit };
constexpr size_t kColorArgumentStart = 2;

// As _wtoi reads the first four characters, without its detour for the four plain digits that nearly every tag is.
int TagOf(std::wstring_view text) {
    constexpr int kDecimal = 10;
    if (text.size() < kTagLength) return _wtoi(text);
    int tag = 0;
    for (const wchar_t digit : text.substr(0, kTagLength)) {
        if (digit < L'0' || digit > L'9') return _wtoi(text.substr(0, kTagLength));
        tag = tag * kDecimal + (digit - L'0');
    }
    return tag;
}

// A start behind the end gives an empty view where substr alone would throw; npos, from a search
// without a hit, is such a start.
std::wstring_view From(std::wstring_view text, size_t start) {
    return text.substr(std::min(start, text.size()));
}

// Nothing unless there are exactly three pieces that are not empty.
std::optional<std::array<std::wstring_view, 3>> SplitInThree(std::wstring_view text, wchar_t separator) {
    std::array<std::wstring_view, 3> pieces;
    size_t count = 0;
    ForEachPiece(text, separator, [&](std::wstring_view piece) {
        if (count < pieces.size()) pieces[count] = piece;
        // Counting goes on behind the third piece, so that a fourth makes the text invalid instead
        // of being dropped.
        ++count;
    });
    if (count != pieces.size()) return std::nullopt;
    return pieces;
}

std::optional<AcGePoint3d> ReadPoint(std::wstring_view text, double (*readReal)(std::wstring_view)) {
    const auto pieces = SplitInThree(text, kCoordinateSeparator);
    if (!pieces) return std::nullopt;
    const auto& [x, y, z] = *pieces;
    return AcGePoint3d(readReal(x), readReal(y), readReal(z));
}

AcGePoint3dArray ReadPoints(std::wstring_view text) {
    AcGePoint3dArray points;
    ForEachPiece(text, kItemSeparator, [&](std::wstring_view piece) {
        // A piece that is no point is left out, so the array can be shorter than the stored list.
        if (const auto point = ReadPoint(piece, ParseLocaleDouble)) points.append(*point);
    });
    return points;
}

AcCmColor ReadColor(std::wstring_view text) {
    const std::wstring_view argument = From(text, kColorArgumentStart);
    AcCmColor color;
    // The text 1:3 has the digit 1 and the argument 3, so it gives colour index 3. Empty text
    // reads as digit 0, finds no three pieces and, like a digit without a case, leaves the colour
    // as constructed.
    switch (_wtoi(text.substr(0, 1))) {
    case kRgbDigit:
        if (const auto pieces = SplitInThree(argument, L',')) {
            int32_t rgb = 0;
            // The cast keeps eight bits, so that a number above 255 cannot spill into its
            // neighbour. 255,128,0 builds up as 255, 65408, 16744448.
            for (const std::wstring_view piece : *pieces) rgb = rgb << 8 | static_cast<uint8_t>(_wtoi(piece));
            color.setRGB(rgb);
        }
        break;
    case kIndexDigit: color.setColorIndex(_wtoi(argument)); break;
    case kByBlockDigit: color.setColorIndex(AcCmColor::kByBlock); break;
    case kByPenDigit: color.setByPen(); break;
    }
    return color;
}

// Whatever stands before the first separator belongs to the tag; each piece behind it is a tagged text in base64.
std::vector<CDataBox> ReadBoxes(std::wstring_view text) {
    std::vector<CDataBox> boxes;
    ForEachPiece(From(text, text.find(kItemSeparator)), kItemSeparator, [&](std::wstring_view piece) {
        CString decoded;
        // The box is added before its text is read, so a piece with an unknown tag still holds its
        // place as a null box. A decoded text may itself be a box list, which leads back here.
        boxes.emplace_back().FromTaggedString(Base64DecodeText(decoded, piece));
    });
    return boxes;
}

void AppendPoint(CString& text, const AcGePoint3d& point, std::wstring_view format) {
    AppendFormat(text, format, point.x);
    text += kCoordinateSeparator;
    AppendFormat(text, format, point.y);
    text += kCoordinateSeparator;
    AppendFormat(text, format, point.z);
}

void AppendPoints(CString& text, const AcGePoint3dArray& points, std::wstring_view format) {
    for (int i = 0; i < points.length(); ++i) {
        if (i > 0) text += kItemSeparator;
        AppendPoint(text, points[i], format);
    }
}

CString ColorText(const AcCmColor& color) {
    if (color.isByLayer()) return FormatText(L"%d:", kByLayerDigit);
    if (color.isByBlock()) return FormatText(L"%d:", kByBlockDigit);
    if (color.isByPen()) return FormatText(L"%d:", kByPenDigit);
    // The three methods without an argument have been dealt with by now, so whatever is not a true
    // colour is written by its index.
    if (!color.isByColor()) return FormatText(L"%d:%d", kIndexDigit, color.colorIndex());
    const int32_t rgb = color.rgb();
    return FormatText(L"%d:%d,%d,%d", kRgbDigit, rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
}

}  // namespace

CString CDataBox::ToTaggedString() const {
    if (m_isNull) return kNullText;
    const Extras& extras = m_extras.Read();
    CString text = FormatText(L"%d", m_kind);
    switch (m_kind) {
    case kRealKind: AppendFormat(text, RealFormat(), m_real); break;
    case kShortKind:
    case kLongKind:
    case kInt64Kind: AppendFormat(text, L"%lld", m_integer); break;
    case kTextKind: text += m_text; break;
    case kPointKind: AppendPoint(text, extras.point, RealFormat()); break;
    case kPointListKind: AppendPoints(text, extras.points, RealFormat()); break;
    case kColorKind: text += ColorText(extras.color); break;
    case kStringListKind:
        // The separator also follows the last item, unlike in a point list: a and b become
        // 5023a®b®.
        for (const CString& item : extras.strings) (text += item) += kItemSeparator;
        break;
    }
    return text;
}

CString CDataBox::PointToTaggedString() const {
    if (m_isNull || m_kind != kPointKind) return kNullText;
    CString text = FormatText(L"%d", kPointKind);
    // The point gets the configuration's point format here, where ToTaggedString uses the box's
    // RealFormat.
    AppendPoint(text, m_extras.Read().point, CDataConfiguration::GetInstance()->GetPointFormat());
    return text;
}

std::optional<AcGePoint3d> CDataBox::PointOfTaggedString(std::wstring_view text) {
    const int tag = TagOf(text);
    if (tag != kPointKind && tag != kPlainPointTag) return std::nullopt;
    return ReadPoint(From(text, kTagLength), tag == kPointKind ? ParseLocaleDouble : _wtof);
}

void CDataBox::FromTaggedString(std::wstring_view text, const CString& (*share)(std::wstring_view)) {
    // The view may point into this box's own text.
    const CString keptText = m_text;
    // Unknown tags and points that cannot be read set nothing further down, so this is what makes
    // them null.
    SetNull();
    const int tag = TagOf(text);
    const std::wstring_view value = From(text, kTagLength);
    switch (tag) {
    case kRealKind: SetDouble(ParseLocaleDouble(value)); break;
    case kPlainRealTag: SetDouble(_wtof(value)); break;
    case kShortKind: SetShort(_wtoi(value)); break;
    case kLongKind: SetLong(_wtoi(value)); break;
    case kInt64Kind: SetInt64(_wtoi64(value)); break;
    case kTextKind: SetString(share ? share(value) : CString(value)); break;
    case kPointKind:
    case kPlainPointTag:
        // The whole text goes in, not the value, because the tag decides how the coordinates are
        // read.
        if (const auto point = PointOfTaggedString(text)) SetPoint(*point);
        break;
    case kStringListKind:
        // The pieces go straight into the box's own array, so no setter sees them and the kind has
        // to be set afterwards.
        SplitString(value, GetStringArrayRef(), kItemSeparator);
        Become(kStringListKind);
        break;
    case kPointListKind: SetPointList(ReadPoints(value)); break;
    case kColorKind: SetColor(ReadColor(value)); break;
    case kBoxListTag: SetBoxList(ReadBoxes(value)); break;
    }
}

}  // namespace TevGis::Data
