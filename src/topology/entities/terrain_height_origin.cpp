#include "topology/entities/terrain_height_origin.h"

#include "foundation/text/string_lists.h"
#include "host/os/format.h"
#include "host/os/numbers.h"

namespace TevGis::Topology {

namespace {

constexpr wchar_t kSeparator = L'\u00A9';

// Stored and read back, but never given by the editor.
constexpr int kReservedKind = 8;

// The pieces of the stored text.
enum Piece { kId, kKind, kFirstText, kSecondText };

bool IsKindWithoutTexts(int kind) {
    return kind == CTerrainHeightOrigin::kSpreadAlongChain || kind == kReservedKind;
}

}  // namespace

CString CTerrainHeightOrigin::ToText() const {
    const CString head = FormatText(L"%d%c%d", m_id, kSeparator, m_kind);
    if (m_kind == kKindWithTexts) return head + kSeparator + m_firstText + kSeparator + m_secondText;
    return IsKindWithoutTexts(m_kind) ? head : CString();
}

int CTerrainHeightOrigin::FromText(std::wstring_view text) {
    const CStringArray pieces = SplitString(text, kSeparator);
    Reset();
    if (pieces.GetSize() <= kKind) return 0;

    m_kind = _wtoi(pieces[kKind]);
    if (m_kind == kKindWithTexts && pieces.GetSize() > kSecondText) {
        m_firstText = pieces[kFirstText];
        m_secondText = pieces[kSecondText];
    } else if (!IsKindWithoutTexts(m_kind)) {
        return 0;
    }
    m_id = _wtoi(pieces[kId]);
    return 1;
}

}  // namespace TevGis::Topology
