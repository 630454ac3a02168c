/*
 * Tells special entity types apart, keeps a message number and its text in step, and writes the
 * type as XML.
 */
#include "data/config/entity_type.h"

#include <algorithm>

#include "data/config/module_configuration.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis {

bool CEntityType::IsSpecialType() const {
    // Compared as whole numbers, not as bits: 12288, the sum of the first two, is not special.
    constexpr int kSpecialTypes[] = {4096, 8192, 16384};
    return std::ranges::count(kSpecialTypes, m_type) != 0;
}

void CEntityType::SetMsgName(int message) {
    m_msgName = message;
    m_nameText = MessageText(message);
}

void CEntityType::WriteXml(std::wostream& out) const {
    out << ToXml().View();
}

CString CEntityType::ToXml() const {
    return FormatText(L"<entityType type=\"%d\" msgName=\"%d\"/>", m_type, m_msgName);
}

}  // namespace TevGis
