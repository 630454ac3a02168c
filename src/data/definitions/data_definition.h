// The description of one attribute: where its value is stored, of what kind it is and who reads and writes it.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "data/values/value_kind.h"
#include "host/os/cstring.h"
#include "host/os/string_array.h"
#include "host/os/types.h"

namespace TevGis::Data {

class CDataBox;
class IDataReader;
class IDataWriter;

// The bits of a definition's entity kinds.
namespace EntityKindBit {
inline constexpr int kSectionNode = 1;
inline constexpr int kSection = 2;
inline constexpr int kPolygon = 16;
inline constexpr int kPolygonNode = 32;
inline constexpr int kPointNode = 64;
inline constexpr int kAssemblyScheme = 256;
inline constexpr int kAssemblySchemeElement = 512;
}  // namespace EntityKindBit

// One entry of an attribute's pick list: the text that the user sees and the value that is stored.
class CDataDefinitionPredefinedValue {
public:
    CDataDefinitionPredefinedValue(boost::shared_ptr<CDataBox> text, boost::shared_ptr<CDataBox> value)
        : m_text(std::move(text)), m_value(std::move(value)) {}
    CDataDefinitionPredefinedValue(std::wstring_view text, std::wstring_view value, int textKind, int valueKind);

    boost::shared_ptr<CDataBox> GetText() const { return m_text; }
    boost::shared_ptr<CDataBox> GetValue() const { return m_value; }

private:
    boost::shared_ptr<CDataBox> m_text;
    boost::shared_ptr<CDataBox> m_value;
};

class CDataDefinition {
public:
    using PredefinedValuePtr = boost::shared_ptr<CDataDefinitionPredefinedValue>;
    // Pairs of a topology type and a function id.
    using Topologies = std::vector<std::pair<int, int>>;

    CDataDefinition() = default;
    CDataDefinition(const CString& id, const CString& eedTag) : m_id(id), m_eedTag(eedTag) {}

    const CString& GetId() const { return m_id; }
    // The name under which the value is stored: a property's key, or the application of extended entity data.
    const CString& GetEedTag() const { return m_eedTag; }

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const CString& GetDescription() const { return m_description; }
    void SetDescription(const CString& description) { m_description = description; }
    const CString& GetGroup() const { return m_group; }
    void SetGroup(const CString& group) { m_group = group; }
    const CString& GetEditorId() const { return m_editorId; }
    void SetEditorId(const CString& editorId) { m_editorId = editorId; }

    int GetDataType() const { return m_dataType; }
    void SetDataType(int kind) { m_dataType = kind; }
    bool IsNumeric() const { return IsNumericKind(m_dataType); }
    int GetDataSize() const { return m_dataSize; }
    void SetDataSize(int size) { m_dataSize = size; }
    int GetSource() const { return m_source; }
    void SetSource(int source) { m_source = source; }

    BOOL GetImportable() const { return m_importable; }
    void SetImportable(BOOL on) { m_importable = on; }
    BOOL GetExportable() const { return m_exportable; }
    void SetExportable(BOOL on) { m_exportable = on; }
    BOOL GetUserCanChange() const { return m_userCanChange; }
    void SetUserCanChange(BOOL on) { m_userCanChange = on; }
    BOOL GetHidden() const { return m_hidden; }
    void SetHidden(BOOL on) { m_hidden = on; }
    BOOL GetAllowReset() const { return m_allowReset; }
    void SetAllowReset(BOOL on) { m_allowReset = on; }

    // Whether a reader that is asked to scale applies the factor and the offset.
    BOOL GetDoCalculation() const { return m_doCalculation; }
    void SetDoCalculation(BOOL on) { m_doCalculation = on; }
    double GetScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(double factor) { m_scaleFactor = factor; }
    double GetOffset() const { return m_offset; }
    void SetOffset(double offset) { m_offset = offset; }

    BOOL HasMin() const { return m_hasMin; }
    double GetMin() const { return m_min; }
    void SetMin(double min);
    void ClearMin() { m_hasMin = FALSE; }
    BOOL HasMax() const { return m_hasMax; }
    double GetMax() const { return m_max; }
    void SetMax(double max);
    void ClearMax() { m_hasMax = FALSE; }

    void SetEntityKinds(int mask) { m_entityKinds = mask; }
    bool AppliesToEntityKinds(int mask) const { return (m_entityKinds & mask) == mask; }

    const Topologies& GetTopologies() const { return m_topologies; }
    // Evaluates a filter such as "(line:0),(polygon:-1)" against the topology configuration; 0 for an unknown topology.
    int SetTopologies(std::wstring_view filter);
    bool HasTopology(int type) const;
    bool HasTopologyFunction(int type, int function) const;

    // The ids of other definitions, separated by ";".
    const CString& GetDependsOn() const { return m_dependsOn; }
    void SetDependsOn(const CString& ids) { m_dependsOn = ids; }
    // Leaves `ids` as it is when the definition depends on nothing.
    void GetDependsOnList(CStringArray& ids) const;

    const std::vector<PredefinedValuePtr>& GetPredefinedValues() const { return m_predefinedValues; }
    void AddPredefinedValue(const PredefinedValuePtr& value);
    // The last one added whose value shows as `key`; empty when there is none.
    void GetPredefinedValue(PredefinedValuePtr& value, std::wstring_view key) const;

    IDataReader* GetReader() const { return m_reader; }
    void SetReader(IDataReader* reader) { m_reader = reader; }
    IDataWriter* GetWriter() const { return m_writer; }
    void SetWriter(IDataWriter* writer) { m_writer = writer; }

private:
    CString m_id;
    CString m_eedTag;
    CString m_name;
    CString m_description;
    CString m_group;
    CString m_editorId;
    CString m_dependsOn;
    int m_dataType = kTextKind;
    int m_dataSize = 100;
    int m_source = 0;
    int m_entityKinds = 0;
    BOOL m_importable = FALSE;
    BOOL m_exportable = FALSE;
    BOOL m_userCanChange = FALSE;
    BOOL m_hidden = FALSE;
    BOOL m_allowReset = FALSE;
    BOOL m_doCalculation = FALSE;
    BOOL m_hasMin = FALSE;
    BOOL m_hasMax = FALSE;
    double m_scaleFactor = 1.0;
    double m_offset = 0.0;
    double m_min = 0.0;
    double m_max = 0.0;
    Topologies m_topologies;
    std::vector<PredefinedValuePtr> m_predefinedValues;
    std::map<CString, PredefinedValuePtr, std::less<>> m_predefinedValuesByText;
    IDataReader* m_reader = nullptr;  // both belong to the data configuration
    IDataWriter* m_writer = nullptr;
};

}  // namespace TevGis::Data
