// The record of where one of a node's terrain elevations came from.
#pragma once

#include <string_view>

#include "host/os/cstring.h"

namespace TevGis::Topology {

class CTerrainHeightOrigin {
public:
    static constexpr int kSetDirectly = 1;
    // Derived from two nodes. The only kind whose two texts, which name them, are stored.
    static constexpr int kKindWithTexts = 2;
    static constexpr int kSpreadAlongChain = 4;

    CTerrainHeightOrigin() = default;
    CTerrainHeightOrigin(int kind, int id, const CString& first, const CString& second)
        : m_id(id), m_kind(kind), m_firstText(first), m_secondText(second) {}

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    CString GetFirstText() const { return m_firstText; }
    CString GetSecondText() const { return m_secondText; }
    void Reset() { *this = {}; }

    // Only the kinds 2, 4 and 8 have a stored text: the others write an empty one, and reading them answers 0.
    CString ToText() const;
    int FromText(std::wstring_view text);

private:
    int m_id = 1;
    int m_kind = 0;
    CString m_firstText;
    CString m_secondText;
};

}  // namespace TevGis::Topology
