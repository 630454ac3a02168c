/*
 * Keeps the limits, topology pairs and pick list of one attribute and answers questions about
 * them. Each pick list entry is held twice, in the order of addition and under the text of its
 * stored value.
 */
#include "data/definitions/data_definition.h"

#include <algorithm>

#include "data/values/data_box.h"
#include "foundation/store/shared_lookup.h"
#include "foundation/text/string_lists.h"

namespace TevGis::Data {

CDataDefinitionPredefinedValue::CDataDefinitionPredefinedValue(std::wstring_view text, std::wstring_view value,
                                                               int textKind, int valueKind) {
    CreateDataBox(m_text, text, textKind);
    CreateDataBox(m_value, value, valueKind);
}

// The flag tells a minimum of 0 from no minimum at all.
void CDataDefinition::SetMin(double min) {
    m_min = min;
    m_hasMin = TRUE;
}

void CDataDefinition::SetMax(double max) {
    m_max = max;
    m_hasMax = TRUE;
}

bool CDataDefinition::HasTopology(int type) const {
    return std::ranges::any_of(m_topologies, [type](const auto& pair) { return pair.first == type; });
}

// Both numbers must match, with no wildcard: if only (1, 0) is stored, (1, 5) is not found,
// although HasTopology(1) is true.
bool CDataDefinition::HasTopologyFunction(int type, int function) const {
    return std::ranges::find(m_topologies, std::pair(type, function)) != m_topologies.end();
}

void CDataDefinition::GetDependsOnList(CStringArray& ids) const {
    if (!m_dependsOn.IsEmpty()) SplitString(m_dependsOn, ids, L';');
}

void CDataDefinition::AddPredefinedValue(const PredefinedValuePtr& value) {
    // The entry and its value box must not be null. A repeated key replaces the entry here, while
    // the list below keeps both.
    m_predefinedValuesByText.insert_or_assign(value->GetValue()->GetString(), value);
    m_predefinedValues.push_back(value);
}

void CDataDefinition::GetPredefinedValue(PredefinedValuePtr& value, std::wstring_view key) const {
    value = FindShared(m_predefinedValuesByText, key);
}

}  // namespace TevGis::Data
