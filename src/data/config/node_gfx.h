// How the nodes of one kind are drawn: their symbol blocks, the scale and the label.
#pragma once

#include <iosfwd>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/xml/xml_element.h"
#include "host/os/cstring.h"

namespace TevGis {

class CNodeGfx final {
public:
    // Keys with their values; a key may repeat.
    using AttributeList = std::vector<std::pair<CString, CString>>;

    CNodeGfx() = default;
    // Neither takes the block folder or the attribute lists.
    CNodeGfx(const CNodeGfx& other) : m_fields(other.m_fields) {}
    CNodeGfx& operator=(const CNodeGfx& other);
    // Takes the attribute lists too, but not the block folder.
    void CopyTo(CNodeGfx& target) const;

    // For the graphics of an auxiliary node, the id is the node type.
    int GetId() const { return m_fields.id; }
    void SetId(int value) { m_fields.id = value; }
    bool HasZeroId() const { return m_fields.id == 0; }
    const CString& GetName() const { return m_fields.name; }
    void SetName(const CString& text) { m_fields.name = text; }
    const CString& GetMsgName() const { return m_fields.msgName; }
    void SetMsgName(const CString& text) { m_fields.msgName = text; }

    // The blocks of the two variants (M and P), and the one that replaces both for a connection node (CN).
    const CString& GetBlockNameM() const { return m_fields.blockNameM; }
    void SetBlockNameM(const CString& text) { m_fields.blockNameM = text; }
    const CString& GetBlockNameP() const { return m_fields.blockNameP; }
    void SetBlockNameP(const CString& text) { m_fields.blockNameP = text; }
    const CString& GetBlockNameCN() const { return m_fields.blockNameCN; }
    void SetBlockNameCN(const CString& text) { m_fields.blockNameCN = text; }
    int IsConnNode() const { return m_fields.connNode; }
    void SetConnNode(int value) { m_fields.connNode = value; }
    // Where the blocks' drawings lie: ends in a backslash, or is empty.
    const CString& GetBlockFolder() const { return m_blockFolder; }
    void SetBlockFolder(const CString& text) { m_blockFolder = text; }
    double GetScale() const { return m_fields.scale; }
    void SetScale(double value) { m_fields.scale = value; }

    // The terrain height label: whether it is written, its template and the tags of the attributes that take it.
    int GetWriteTH() const { return m_fields.writeTH; }
    void SetWriteTH(int value) { m_fields.writeTH = value; }
    const CString& GetThFrmt() const { return m_fields.thFrmt; }
    void SetThFrmt(const CString& text) { m_fields.thFrmt = text; }
    const CString& GetThAttM() const { return m_fields.thAttM; }
    void SetThAttM(const CString& text) { m_fields.thAttM = text; }
    const CString& GetThAttP() const { return m_fields.thAttP; }
    void SetThAttP(const CString& text) { m_fields.thAttP = text; }

    int GetWriteAtt() const { return m_fields.writeAtt; }
    void SetWriteAtt(int value) { m_fields.writeAtt = value; }
    int IsUserDefined() const { return m_fields.userDefined; }
    void SetUserDefined(int value) { m_fields.userDefined = value; }
    const CString& GetLsEquId() const { return m_fields.lsEquId; }
    void SetLsEquId(const CString& text) { m_fields.lsEquId = text; }

    // The text form is "key:value;" for each pair.
    static void ParseAttributeList(AttributeList& list, std::wstring_view text);
    static CString FormatAttributeList(const AttributeList& list);

    // The "nodeGfx" element. All attributes are written; which of them are read depends on where the element stands.
    void WriteXml(std::wostream& out) const;
    CString ToXml() const;
    void ReadAuxNodeXml(XmlElement element);
    void ReadFunctionNodeXml(XmlElement element);

private:
    void ReadSymbol(XmlElement element);

    // What a plain copy takes.
    struct Fields {
        int id = 0;
        CString name;
        CString msgName;
        CString blockNameM;
        CString blockNameP;
        CString blockNameCN;
        int connNode = 0;
        double scale = 1.0;
        int writeTH = 1;
        CString thFrmt;
        CString thAttM;
        CString thAttP;
        int writeAtt = 0;
        int userDefined = 0;
        CString lsEquId;
    };

    Fields m_fields;
    CString m_blockFolder;
    AttributeList m_attM;
    AttributeList m_attP;
};

}  // namespace TevGis
