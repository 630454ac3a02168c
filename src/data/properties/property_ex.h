// One setting of a catalog item, a system or a settings set, with what an editor needs to show it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>

#include <boost/shared_ptr.hpp>

#include "data/properties/constraints.h"
#include "data/properties/order.h"
#include "data/values/data_box.h"
#include "foundation/xml/xml_element.h"
#include "host/os/cstring.h"
#include "host/os/string_array.h"
#include "kestil/export.h"

namespace TevGis::Data {

// A copy shares the pick list with its source; CopyTo does not.
class KESTIL_API CPropertyEx final {
public:
    // The key by which categories and sets find the property.
    const CString& GetName() const { return m_key; }
    void SetName(const CString& key) { m_key = key; }
    // A second name, which stands in for the key when it is not empty.
    const CString& GetPOrName() const { return m_p.IsEmpty() ? m_key : m_p; }
    void SetP(const CString& text) { m_p = text; }

    const CDataBox& GetValue() const { return m_value; }
    void SetValue(const CDataBox& value) { m_value = value; }
    const CDataBox& GetDefaultValue() const { return m_defaultValue; }
    void SetDefaultValue(const CDataBox& value) { m_defaultValue = value; }
    const CDataBox& GetHiddenValue() const { return m_hiddenValue; }
    void SetHiddenValue(const CDataBox& value) { m_hiddenValue = value; }
    const CDataBox& GetDefaultHiddenValue() const { return m_defaultHiddenValue; }
    void SetDefaultHiddenValue(const CDataBox& value) { m_defaultHiddenValue = value; }

    // Setting a message number sets its text too.
    int GetNameMessageId() const { return m_nameMessageId; }
    void SetNameMessageId(int id);
    const CString& GetDisplayName() const { return m_nameText; }
    void SetNameText(const CString& text) { m_nameText = text; }
    int GetDescriptionMessageId() const { return m_descriptionMessageId; }
    void SetDescriptionMessageId(int id);
    const CString& GetDescriptionText() const { return m_descriptionText; }

    int GetOrder() const { return m_order; }
    void SetOrder(int value) { m_order = value; }
    int GetRequired() const { return m_required; }
    void SetRequired(int value) { m_required = value; }
    int IsRequirementMet() const { return m_required == 0 || m_value.HasValue(); }

    // A caller's marker; never stored.
    int64_t GetTag() const { return m_tag; }
    void SetTag(int64_t tag) { m_tag = tag; }

    // The pick list; empty when the property has none.
    boost::shared_ptr<CConstraints> GetConstraints() const { return m_constraints; }
    void SetConstraints(boost::shared_ptr<CConstraints> constraints) { m_constraints = std::move(constraints); }

    // The catalog item pick: the catalog's reference (c), how it is looked up (d) and the keys of the items (r).
    const CString& GetCIPc() const { return m_catalogReference; }
    void SetCIPc(const CString& text) { m_catalogReference = text; }
    int GetCIPd() const { return m_catalogLookupMode; }
    void SetCIPd(int value) { m_catalogLookupMode = value; }
    CStringArray& GetCIPr() { return m_pickedItems; }
    const CStringArray& GetCIPr() const { return m_pickedItems; }
    // What an editor shows for the pick. Defined with the catalogs.
    CString& GetCatalogSelectionText(CString& out) const;

    // The rest is kept for the editors of other modules and means nothing here.
    int GetReadOnly() const { return m_readOnly; }
    void SetReadOnly(int value) { m_readOnly = value; }
    int GetHidden() const { return m_hidden; }
    void SetHidden(int value) { m_hidden = value; }
    int GetEditorType() const { return m_editorType; }
    void SetEditorType(int value) { m_editorType = value; }
    int GetFc() const { return m_fc; }
    void SetFc(int value) { m_fc = value; }
    int GetLy() const { return m_ly; }
    void SetLy(int value) { m_ly = value; }
    int GetDpd() const { return m_dpd; }
    void SetDpd(int value) { m_dpd = value; }
    int GetDpe() const { return m_dpe; }
    void SetDpe(int value) { m_dpe = value; }
    int GetDpo() const { return m_dpo; }
    void SetDpo(int value) { m_dpo = value; }
    int GetDpt() const { return m_dpt; }
    void SetDpt(int value) { m_dpt = value; }
    const std::set<int>& GetDps() const { return m_dps; }
    void SetDps(const std::set<int>& value) { m_dps = value; }
    std::set<int>& GetDps() { return m_dps; }
    const CString& GetCtrl() const { return m_ctrl; }
    void SetCtrl(const CString& text) { m_ctrl = text; }
    const CString& GetBsp() const { return m_bsp; }
    void SetBsp(const CString& text) { m_bsp = text; }
    const CString& GetIm() const { return m_im; }
    void SetIm(const CString& text) { m_im = text; }
    const CString& GetRxv() const { return m_rxv; }
    void SetRxv(const CString& text) { m_rxv = text; }
    const CString& GetDep() const { return m_dep; }
    void SetDep(const CString& text) { m_dep = text; }
    int GetCIPs() const { return m_cIPs; }
    void SetCIPs(int value) { m_cIPs = value; }
    int GetCIPg() const { return m_cIPg; }
    void SetCIPg(int value) { m_cIPg = value; }
    std::set<CString>& GetCIPa() { return m_cIPa; }
    const std::set<CString>& GetCIPa() const { return m_cIPa; }

    // Gives the target a pick list of its own; the target keeps the one it has when this property has none.
    void CopyTo(CPropertyEx& target) const;

    // The "pEx" element.
    void WriteXml(std::wostream& out) const;
    void ReadXml(XmlElement element);

private:
    void ReadEditorSettings(XmlElement element);

    CString m_key;
    CString m_p;
    CDataBox m_value;
    CDataBox m_defaultValue;
    CDataBox m_hiddenValue;
    CDataBox m_defaultHiddenValue;
    int m_nameMessageId = 0;
    int m_descriptionMessageId = 0;
    CString m_nameText;
    CString m_descriptionText;
    int m_order = kNoOrder;
    int m_required = 0;
    int64_t m_tag = 0;
    boost::shared_ptr<CConstraints> m_constraints;

    CString m_catalogReference;
    int m_catalogLookupMode = 1;
    CStringArray m_pickedItems;

    int m_readOnly = 0;
    int m_hidden = 0;
    int m_editorType = 0;
    int m_fc = 0;
    int m_ly = 0;
    int m_dpd = 0;
    int m_dpe = 0;
    int m_dpo = 0;
    int m_dpt = 0;
    std::set<int> m_dps;
    CString m_ctrl;
    CString m_bsp;
    CString m_im;
    CString m_rxv;
    CString m_dep;
    int m_cIPs = 1;
    int m_cIPg = 0;
    std::set<CString> m_cIPa;
};

}  // namespace TevGis::Data
