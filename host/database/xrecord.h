// An object that holds any chain of values for an application.
#pragma once

#include <functional>

#include "host/database/group_list.h"
#include "host/database/object.h"

class AcDbXrecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord);

    AcDbXrecord() = default;

    // A new chain that the caller releases; null for an empty record.
    Acad::ErrorStatus rbChain(resbuf** chain) const;

    // Takes DXF group codes from 1 to 998 only; the editor's result types (RTSTR ...) give eInvalidInput.
    Acad::ErrorStatus setFromRbChain(const resbuf& chain);

    // All text items, joined or one by one, without building the chain: a network has some 100 million characters.
    // One by one they come as the UTF-8 bytes they are kept in.
    CString joinedText() const;
    void forEachText(const std::function<void(std::string_view)>& take) const;

    // The byte chunks joined, and the record's content replaced by such chunks.
    std::string joinedBytes() const;
    Acad::ErrorStatus setFromBytes(std::string_view bytes);

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    GroupList m_items;
};
